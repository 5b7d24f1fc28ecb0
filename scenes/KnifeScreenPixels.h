// KnifeScreenPixels: the knife game screens' pictures, painted from the look table's ScreenLook:
// raised buttons, cards, the one coin, keys and their sockets, chests shut and open, locked cells
// and the countdown ring. Each returns w x h RGBA pixels, top row first, the same for the same
// arguments.
#pragma once

#include <cstdint>
#include <vector>

#include "scenes/KnifeLook.h"

namespace scenes {

// What a settings row is about, drawn on the tile at its left.
enum class SettingIcon { Sound, Vibration, Analytics };

class KnifeScreenPixels {
public:
    // A settings row's switch: this wide and tall, this far in from the row's right end, centred
    // on the row's face (canvas units, the row drawn at its own size).
    static constexpr float kSwitchWidth = 210;
    static constexpr float kSwitchHeight = 96;
    static constexpr float kSwitchMargin = 30;

    // A rounded button face over its darker lip, the face lit from above with a soft band of light.
    static std::vector<uint8_t> Button(const ButtonLook& look, int w, int h);
    // How far up a caption moves to sit on the face of a button this tall (canvas units).
    static float CaptionLift(float height);
    // A card of the look's face standing on its lower edge in the look's lip colour.
    static std::vector<uint8_t> Card(const ButtonLook& look, int w, int h);
    // A pill of one colour, its ends half circles.
    static std::vector<uint8_t> Pill(platform::Color colour, int w, int h);
    // A round face standing on its lip, lit from above.
    static std::vector<uint8_t> Disc(const ButtonLook& look, int side);
    // A banner of the button's colours with forked tails behind its ends.
    static std::vector<uint8_t> Banner(const ButtonLook& look, int w, int h);
    // The coin: a gold rim, a lit face, a star struck in its middle and a glint.
    static std::vector<uint8_t> Coin(int side);
    // A gold key lying from its bow (lower left) to its bit (upper right).
    static std::vector<uint8_t> Key(int side);
    // The dark round socket a key not yet won leaves, with the key's shape pressed into it.
    static std::vector<uint8_t> KeySocket(int side);
    // A chest on its tile: shut with its lock plate, or open with light out of it.
    static std::vector<uint8_t> Chest(int side, bool open);
    // A locked cell: the picture (pw x ph RGBA) as a dark silhouette under a padlock; the picture
    // fills `share` of the cell's height, centred.
    static std::vector<uint8_t> Locked(const std::vector<uint8_t>& picture, int pw, int ph, float share, int w,
                                       int h);
    // A settings row: a raised row with the icon on a tile at its left (coloured when on, grey when
    // off) and the switch at its right end, the knob right on a green track when on, left on a grey
    // one when off.
    static std::vector<uint8_t> SettingRow(SettingIcon icon, bool on, int w, int h);
    // The backdrop of the shop, the album and the boxes: a deep gradient, a soft light from above
    // and faint wide diagonal bands; opaque.
    static std::vector<uint8_t> Backdrop(int w, int h);
    // A rounded tray sunk into the backdrop: shaded under its upper rim, lit along its lower one.
    static std::vector<uint8_t> Tray(int w, int h);
    // The countdown: the ring that fills, or the disc it runs over with its light face.
    static std::vector<uint8_t> CountdownRing(int side);
    static std::vector<uint8_t> CountdownFace(int side);
};

}  // namespace scenes
