/*
 * Turns the text items of a draw list into SDL textures and copies them to the renderer. A pixel
 * size is chosen first, either the item's own or the largest that fits its box; the text is then
 * split or wrapped into lines, and each line is rendered once in white and cached by size and
 * text. Drawing and layout queries share one walk over the lines, so both see the same rectangles.
 * EndFrame advances the frame counter by which unused lines age out, so it belongs once after each
 * frame's drawing.
 */
#include "platform/sdl/SdlTextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/ui/TextLines.h"

namespace platform {

namespace {

constexpr uint64_t kKeepFrames = 120;
constexpr int kMaxPixels = 512;

uint8_t TintByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// A static inside a function is built on first use, so the path can be set or read while other
// globals are still being constructed.
std::string& GameFont() {
    static std::string path;
    return path;
}

}  // namespace

// A renderer copies the path when it is constructed, so this affects only renderers made
// afterwards. Naming a missing file also forgets a font named earlier.
void UseGameFont(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        GameFont() = path.string();
    } else {
        Debug::LogWarning("the game's font " + path.string() + " is missing; texts use " + SdlTextRenderer::kSystemFont);
        GameFont().clear();
    }
}

std::string GameFontPath() { return GameFont().empty() ? std::string(SdlTextRenderer::kSystemFont) : GameFont(); }

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    // On failure ttfUp_ stays false: Font then gives null for each size and the destructor leaves
    // out TTF_Quit.
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("SDL_ttf: ") + TTF_GetError());
        return;
    }
    ttfUp_ = true;
}

// The line textures belong to renderer_, so the renderer must still exist here. Fonts have to be
// closed before TTF_Quit shuts the library down.
SdlTextRenderer::~SdlTextRenderer() {
    for (auto& [key, line] : lines_) SDL_DestroyTexture(line.texture);
    for (auto& [size, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (ttfUp_) TTF_Quit();
}

// Opens a font on the first request for its size. A failed open is stored as null too, so that
// size is not tried again on every frame, and the error is logged once for all sizes.
TTF_Font* SdlTextRenderer::Font(int pixels) {
    pixels = std::clamp(pixels, 1, kMaxPixels);
    auto it = fonts_.find(pixels);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = ttfUp_ ? TTF_OpenFont(fontPath_.c_str(), pixels) : nullptr;
    if (!f && !fontMissingLogged_) {
        Debug::LogError("font " + fontPath_ + " could not be opened (" + TTF_GetError() + "); texts are not drawn");
        fontMissingLogged_ = true;
    }
    fonts_[pixels] = f;
    return f;
}

// The returned pointer stays good while other lines are added, as an unordered_map does not move
// its elements, but EndFrame may erase the line. Failures are not cached and are tried again on
// the next call.
SdlTextRenderer::Line* SdlTextRenderer::LineTexture(int pixels, const std::string& text) {
    // The separator keeps size and text apart: without it, size 1 with text "23" and size 12 with
    // text "3" would share the key "123".
    std::string key = std::to_string(pixels) + '\x1f' + text;
    auto it = lines_.find(key);
    if (it != lines_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(pixels);
    // An empty string gives no surface: callers skip empty lines.
    if (!font || text.empty()) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    Line line{t, s->w, s->h, frame_};
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return &(lines_[key] = line);
}

std::vector<std::string> SdlTextRenderer::Lines(const std::string& text, int px, bool wrap, float boxW) {
    TTF_Font* f = wrap ? Font(px) : nullptr;
    if (!f) return TextLines::Split(text);
    return TextLines::Wrap(text, boxW, [f](std::string_view piece) {
        // SDL_ttf wants a terminated string, which a string_view does not promise, hence the copy.
        const std::string s(piece);
        int w = 0, h = 0;
        return !s.empty() && TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0 ? static_cast<float>(w) : 0.0f;
    });
}

bool SdlTextRenderer::Fits(const std::string& text, bool wrap, int px, float boxW, float boxH, float spacing) {
    TTF_Font* f = Font(px);
    // With no font there is nothing to measure; answering true lets FitSize stop at its first
    // probe.
    if (!f) return true;
    const std::vector<std::string> lines = Lines(text, px, wrap, boxW);
    float height = static_cast<float>(TTF_FontLineSkip(f)) * spacing * static_cast<float>(lines.size());
    if (height > boxH) return false;
    for (const auto& l : lines) {
        int w = 0, h = 0;
        if (!l.empty() && TTF_SizeUTF8(f, l.c_str(), &w, &h) == 0 && static_cast<float>(w) > boxW) return false;
    }
    return true;
}

// Binary search for the largest fitting size, which assumes that a text fitting at one size also
// fits at smaller ones. With sizes 10 to 20 and 13 the largest that fits, 20 fails, then 15 fails,
// 12 fits, 13 fits and 14 fails, leaving 13.
int SdlTextRenderer::FitSize(const std::string& text, bool wrap, int minPx, int maxPx, float boxW, float boxH,
                             float spacing) {
    auto fits = [&](int px) { return Fits(text, wrap, px, boxW, boxH, spacing); };
    int lo = std::max(1, minPx), hi = std::max(lo, maxPx);
    if (fits(hi)) return hi;
    while (lo < hi) {
        // Rounds up so that the range always shrinks: with lo 10 and hi 11, rounding down would
        // probe 10 and set lo to 10 again without end.
        int mid = (lo + hi + 1) / 2;
        if (fits(mid)) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    // When no size fits, this is the minimum size and the text may run over its box.
    return lo;
}

int SdlTextRenderer::DrawnSize(const DrawItem& item) {
    if (!item.bestFit) return static_cast<int>(std::lround(item.fontPixels));
    const Rect box = item.Bounds();
    return FitSize(item.text, item.wrap, static_cast<int>(std::lround(item.minFontPixels)),
                   static_cast<int>(std::lround(item.maxFontPixels)), box.width, box.height, item.lineSpacing);
}

template <class Each>
void SdlTextRenderer::ForEachLine(const DrawItem& item, int px, Each&& each) {
    TTF_Font* font = Font(px);
    if (!font || item.text.empty()) return;
    const Rect box = item.Bounds();
    const std::vector<std::string> lines = Lines(item.text, px, item.wrap, box.width);
    float lineHeight = static_cast<float>(TTF_FontLineSkip(font)) * item.lineSpacing;
    float total = lineHeight * static_cast<float>(lines.size());
    int a = static_cast<int>(item.alignment);
    // Alignments count row by row from the top left: 5 gives row 1 and column 2, the middle of the
    // right edge.
    int row = a / 3, column = a % 3;
    // Screen y runs up: the top of the text block.
    float top = row == 0 ? box.yMax() : row == 1 ? box.center().y + total / 2 : box.y + total;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Font clamps the size in the same way, so the cache key names the size really rendered.
        Line* line = LineTexture(std::clamp(px, 1, kMaxPixels), lines[i]);
        // An empty line has no texture, but its index still counts below, so it leaves a blank
        // row.
        if (!line) continue;
        float w = static_cast<float>(line->w);
        float x = column == 0 ? box.x : column == 1 ? box.center().x - w / 2 : box.xMax() - w;
        float lineTop = top - lineHeight * static_cast<float>(i);
        each(*line, Rect{x, lineTop - static_cast<float>(line->h), w, static_cast<float>(line->h)});
    }
}

// Empty lines add no rectangle, so an index into layout.lines need not be the line's index in the
// text.
SdlTextRenderer::Layout SdlTextRenderer::LayOut(const DrawItem& item) {
    Layout layout;
    layout.pixels = DrawnSize(item);
    ForEachLine(item, layout.pixels, [&](const Line&, const Rect& r) { layout.lines.push_back(r); });
    return layout;
}

void SdlTextRenderer::Draw(const DrawItem& item, int targetHeight) {
    if (item.text.empty()) return;
    ForEachLine(item, DrawnSize(item), [&](const Line& line, const Rect& r) {
        // On whole pixels: a line at a fractional place is drawn a column wider or narrower than
        // its texture, and the column doubled or dropped shows as a ghost beside a stroke.
        SDL_FRect dst{std::round(r.x), std::round(static_cast<float>(targetHeight) - r.yMax()), r.width, r.height};
        // The cached texture is white and shared by items of different colours, so the tint and
        // alpha have to be set before each copy.
        SDL_SetTextureColorMod(line.texture, TintByte(item.color.r), TintByte(item.color.g), TintByte(item.color.b));
        SDL_SetTextureAlphaMod(line.texture, TintByte(item.color.a));
        SDL_RenderCopyF(renderer_, line.texture, nullptr, &dst);
    });
}

void SdlTextRenderer::EndFrame() {
    ++frame_;
    for (auto it = lines_.begin(); it != lines_.end();) {
        // A line last used at frame 10 survives while frame_ is up to 130 and is destroyed when it
        // reaches 131.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = lines_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
