// The investigation game's look: ink, paper and the evening colours of its screens, and the one
// table of colours, shapes and light its painted menus, cards, buttons and popups are made from.
#pragma once

#include "platform/core/Math.h"

namespace scenes {

inline constexpr platform::Color kInvInk{0.16f, 0.13f, 0.11f, 1};
inline constexpr platform::Color kInvPaper{0.96f, 0.92f, 0.82f, 1};
inline constexpr platform::Color kInvNight{0.11f, 0.14f, 0.22f, 1};
inline constexpr platform::Color kInvDusk{0.22f, 0.17f, 0.26f, 1};
inline constexpr platform::Color kInvDesk{0.30f, 0.21f, 0.15f, 1};
inline constexpr platform::Color kInvBrass{0.86f, 0.66f, 0.30f, 1};

// The placeholder sprites several screens share (registered by the scene and the coin counters).
inline constexpr const char* kPanelSprite = "Investigation/panel";
inline constexpr const char* kButtonSprite = "Investigation/button";
inline constexpr const char* kCoinSprite = "Investigation/coin";
inline constexpr const char* kHeartSprite = "Investigation/heart";
inline constexpr const char* kSpinnerSprite = "Investigation/spinner";

// A raised face: its colour at the top and the bottom, the darker lip under it, the outline round
// it and the colour of the words on it.
struct InvFaceLook {
    platform::Color top;
    platform::Color bottom;
    platform::Color lip;
    platform::Color outline;
    platform::Color caption;
};

// The light falls from above: every raised thing shows a soft highlight on its upper part and its
// lip below, and casts a shadow downwards.
struct InvLightLook {
    float highlight = 0.34f;  // alpha of the white sheen on a face's upper part
    float sheenShare = 0.46f;  // how far down the face the sheen reaches
    float lipShare = 0.11f;  // the lip's depth as a share of a button's height
    float shadow = 0.28f;  // alpha of the shadow a card or a panel casts
};

struct InvShapeLook {
    float buttonRadius = 0.32f;  // corner radius of a button as a share of its height
    float panelRadius = 44;  // corner radius of a popup, in canvas units
    float panelRim = 14;  // the popup's wooden rim
    float cardRadius = 26;  // corner radius of a case card or a chapter card
    float closeSide = 116;  // a popup's round close button, inside its top-right corner
    float closeInset = 86;  // from the panel's corner to the close button's centre
    // Painted art has this many pixels per canvas unit: the 540 x 960 window the game opens in
    // copies it one to one.
    float artScale = 0.5f;
};

struct InvestigationLookTable {
    // Buttons: the main action in brass, the quieter ones in paper, a go-ahead in green.
    InvFaceLook brass{{0.98f, 0.80f, 0.42f, 1}, {0.86f, 0.58f, 0.22f, 1}, {0.55f, 0.33f, 0.12f, 1},
                      {0.28f, 0.17f, 0.08f, 1}, {0.24f, 0.14f, 0.06f, 1}};
    InvFaceLook paper{{0.99f, 0.96f, 0.88f, 1}, {0.88f, 0.82f, 0.68f, 1}, {0.58f, 0.48f, 0.34f, 1},
                      {0.30f, 0.22f, 0.14f, 1}, {0.20f, 0.15f, 0.11f, 1}};
    InvFaceLook green{{0.55f, 0.78f, 0.44f, 1}, {0.30f, 0.56f, 0.28f, 1}, {0.16f, 0.33f, 0.15f, 1},
                      {0.09f, 0.18f, 0.08f, 1}, {1.00f, 0.99f, 0.94f, 1}};
    // The popups' paper and the rim round it.
    platform::Color panelPaperTop{0.99f, 0.96f, 0.88f, 1};
    platform::Color panelPaperBottom{0.93f, 0.87f, 0.73f, 1};
    platform::Color panelRim{0.45f, 0.29f, 0.16f, 1};
    platform::Color panelRimLight{0.66f, 0.46f, 0.26f, 1};
    platform::Color panelRule{0.78f, 0.66f, 0.46f, 1};
    // The title plaque: dark wood framed in brass, its words in paper.
    platform::Color plaqueTop{0.36f, 0.22f, 0.13f, 1};
    platform::Color plaqueBottom{0.22f, 0.13f, 0.08f, 1};
    platform::Color plaqueRim{0.90f, 0.70f, 0.34f, 1};
    platform::Color plaqueText{0.99f, 0.93f, 0.78f, 1};
    // The room: the panelled wall, the desk's wood, the cork board and the night outside.
    platform::Color wallTop{0.42f, 0.31f, 0.22f, 1};
    platform::Color wallBottom{0.24f, 0.17f, 0.12f, 1};
    platform::Color woodLight{0.63f, 0.43f, 0.25f, 1};
    platform::Color woodDark{0.36f, 0.23f, 0.13f, 1};
    platform::Color woodGrain{0.30f, 0.18f, 0.09f, 1};
    platform::Color cork{0.76f, 0.58f, 0.38f, 1};
    platform::Color corkDark{0.58f, 0.41f, 0.24f, 1};
    platform::Color nightSky{0.06f, 0.10f, 0.22f, 1};
    platform::Color nightGlow{0.18f, 0.26f, 0.42f, 1};
    platform::Color lampLight{1.00f, 0.91f, 0.63f, 1};
    platform::Color thread{0.75f, 0.20f, 0.16f, 1};
    platform::Color blotterTop{0.20f, 0.36f, 0.28f, 1};
    platform::Color blotterBottom{0.11f, 0.22f, 0.17f, 1};
    // Case cards: a manila folder with its tab, the green stamp of a solved case, a locked case
    // greyed under its seal.
    platform::Color manilaTop{0.98f, 0.90f, 0.70f, 1};
    platform::Color manilaBottom{0.90f, 0.77f, 0.52f, 1};
    platform::Color manilaEdge{0.62f, 0.47f, 0.26f, 1};
    platform::Color solvedStamp{0.20f, 0.52f, 0.26f, 1};
    platform::Color lockedWash{0.34f, 0.32f, 0.36f, 0.62f};
    platform::Color padlock{0.20f, 0.15f, 0.10f, 1};
    platform::Color moon{0.97f, 0.94f, 0.76f, 1};
    platform::Color loadingVeil{0.08f, 0.06f, 0.12f, 0.72f};
    InvLightLook light;
    InvShapeLook shape;
};

inline constexpr InvestigationLookTable kInvLook{};

// The sizes of the popups' buttons: one across the panel, or two side by side.
inline constexpr platform::Vector2 kWideButton{560, 140};
inline constexpr platform::Vector2 kHalfButton{390, 140};

}  // namespace scenes
