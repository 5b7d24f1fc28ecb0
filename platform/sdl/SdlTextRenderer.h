// SdlTextRenderer: draws the texts of a draw list with SDL_ttf, keeping fonts per pixel size and
// the textures of lines drawn recently.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// The font every text is drawn in: the one the game ships in its resources once it was named here,
// else the system's copy of the same font (a source tree without its resources, say).
void UseGameFont(const std::filesystem::path& path);
std::string GameFontPath();

class SdlTextRenderer {
public:
    static constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit SdlTextRenderer(SDL_Renderer* renderer, std::string fontPath = GameFontPath());
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    // Where a text item's lines land: the pixel size it is drawn at and each line's rectangle in
    // screen pixels (origin bottom-left, as the draw list's), the glyphs' advance and line height.
    struct Layout {
        int pixels = 0;
        std::vector<Rect> lines;
    };
    Layout LayOut(const DrawItem& item);
    // Whether the text fits a box of boxW x boxH at px pixels, wrapped to the box when asked, as
    // Draw lays it out. Measuring needs no renderer: a renderer made with none only measures.
    bool Fits(const std::string& text, bool wrap, int px, float boxW, float boxH, float spacing);
    // Lines split at line feeds, aligned inside the item's screen bounds; targetHeight is the
    // drawing surface's height (its y axis runs down).
    void Draw(const DrawItem& item, int targetHeight);
    // Forgets line textures not drawn for a while.
    void EndFrame();

private:
    struct Line {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    TTF_Font* Font(int pixels);
    Line* LineTexture(int pixels, const std::string& text);
    // The largest size from max down to min whose lines fit the box.
    // The lines a text is drawn in at a pixel size: its own lines, wrapped to boxW when asked.
    std::vector<std::string> Lines(const std::string& text, int px, bool wrap, float boxW);
    int FitSize(const std::string& text, bool wrap, int minPx, int maxPx, float boxW, float boxH, float spacing);
    int DrawnSize(const DrawItem& item);
    // Calls each(line, rect) for every drawn line of the item at px.
    template <class Each>
    void ForEachLine(const DrawItem& item, int px, Each&& each);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    bool ttfUp_ = false;
    bool fontMissingLogged_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Line> lines_;
    uint64_t frame_ = 0;
};

}  // namespace platform
