// DrawList: the canvases of the running engine flattened into what a back end draws, in order, in
// screen pixels.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"

namespace platform {

struct UIVertex {
    // Screen pixels, origin bottom-left.
    Vector2 position{0, 0};
    // Texture space of the sprite, 0 to 1, origin bottom-left.
    Vector2 uv{0, 0};
};

struct DrawItem {
    enum class Kind { Mesh, Text };

    Kind kind = Kind::Mesh;
    // The object it came from, for logs and tests.
    std::string objectName;
    // Final colour: the graphic's colour, its selectable tint and the canvas groups' alpha.
    Color color = Color::White();
    // What to draw: a render texture, else a sprite, else a plain coloured shape.
    SpritePtr sprite;
    RenderTexturePtr renderTexture;
    // Triangles (three indices each) over the vertices; fills are already cut to their share.
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
    // The graphic's whole rectangle: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> corners{};
    // Nothing outside this screen rectangle may be drawn.
    std::optional<Rect> clip;
    // The graphic of a button that takes taps (its rectangle is where a tap lands).
    bool button = false;
    // The object it came from, for checks of what a screen shows (null for an overlay's own items).
    Ref<GameObject> object;

    // Text only.
    std::string text;
    float fontPixels = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bestFit = false;
    float minFontPixels = 0;
    float maxFontPixels = 0;
    float lineSpacing = 1;
    bool wrap = false;

    // Screen pixels covered by the triangles (before clipping).
    float Area() const;
    // The axis-aligned screen bounds of the corners.
    Rect Bounds() const;
};

struct DrawList {
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<DrawItem> items;

    // The first item drawn for an object of that name, or null.
    const DrawItem* Find(const std::string& objectName) const;
};

class UIDrawList {
public:
    // Walks every active root canvas, bottom canvas first, parents before children, siblings in
    // order. Items that would draw nothing (alpha 0, empty fill, empty text) are left out.
    static DrawList Build();
};

}  // namespace platform
