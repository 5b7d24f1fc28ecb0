#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <optional>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/render/ScreenCapture.h"
#include "platform/sdl/SdlSceneRenderer.h"
#include "platform/sdl/SdlSpriteTextures.h"
#include "platform/sdl/SdlTextRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

namespace {

// Clamping comes first because a cast of 1.2 * 255 would not fit a byte; 0.5 gives 127.5, which
// rounds to 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

bool SameVertices(const std::vector<UIVertex>& a, const std::vector<UIVertex>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const UIVertex& x, const UIVertex& y) { return x.position == y.position && x.uv == y.uv; });
}

// Whether two items put the same pixels on the screen. The shown frame holds its sprites, so a new
// sprite never shares an old one's address; a render texture's pixels may change under it.
bool SameItem(const DrawItem& a, const DrawItem& b) {
    if (a.renderTexture || b.renderTexture) return false;
    return a.kind == b.kind && a.color == b.color && a.sprite == b.sprite && a.indices == b.indices &&
           a.clip == b.clip && a.corners == b.corners && SameVertices(a.vertices, b.vertices) && a.text == b.text &&
           a.fontPixels == b.fontPixels && a.alignment == b.alignment && a.bestFit == b.bestFit &&
           a.minFontPixels == b.minFontPixels && a.maxFontPixels == b.maxFontPixels &&
           a.lineSpacing == b.lineSpacing && a.wrap == b.wrap;
}

bool SameList(const DrawList& a, const DrawList& b) {
    return std::equal(a.items.begin(), a.items.end(), b.items.begin(), b.items.end(), SameItem);
}

// Pictures at least this large are kept at the size they show at, and copied one to one.
constexpr int kSizedPictureArea = 0;

// The corners of an item that is an axis-aligned rectangle (four corners, two triangles covering
// them), in our coordinates (y up): x0, y0, x1, y1.
std::optional<std::array<float, 4>> AxisRectangle(const DrawItem& item) {
    if (item.vertices.size() != 4 || item.indices.size() != 6) return std::nullopt;
    float x0 = item.vertices[0].position.x, x1 = x0, y0 = item.vertices[0].position.y, y1 = y0;
    for (const UIVertex& v : item.vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    if (!(x1 - x0 >= 1) || !(y1 - y0 >= 1)) return std::nullopt;
    int corners = 0;
    for (const UIVertex& v : item.vertices) {
        const bool right = v.position.x == x1, top = v.position.y == y1;
        if ((!right && v.position.x != x0) || (!top && v.position.y != y0)) return std::nullopt;
        corners |= 1 << ((right ? 1 : 0) + (top ? 2 : 0));
    }
    if (corners != 15) return std::nullopt;
    // Two triangles of half the rectangle each, not the same one twice, cover it.
    double area = 0;
    for (int t = 0; t < 2; ++t) {
        int a = item.indices[t * 3], b = item.indices[t * 3 + 1], c = item.indices[t * 3 + 2];
        if (a < 0 || b < 0 || c < 0 || a > 3 || b > 3 || c > 3 || a == b || b == c || a == c) return std::nullopt;
        const Vector2 &pa = item.vertices[a].position, &pb = item.vertices[b].position, &pc = item.vertices[c].position;
        area += std::fabs(static_cast<double>((pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y))) / 2;
    }
    const int missing0 = 6 - (item.indices[0] + item.indices[1] + item.indices[2]);
    const int missing1 = 6 - (item.indices[3] + item.indices[4] + item.indices[5]);
    const double rect = static_cast<double>(x1 - x0) * static_cast<double>(y1 - y0);
    if (missing0 == missing1 || std::fabs(area - rect) > 0.5) return std::nullopt;
    return std::array<float, 4>{x0, y0, x1, y1};
}

// The pixels (SDL rows, from the top, in the game area) of an item that shows its whole sprite
// upright on an axis-aligned rectangle: those SDL's software renderer gives such a quad, which it
// copies as a rectangle whose corner and size it truncates, in window pixels, one by one.
std::optional<SDL_Rect> UprightWhole(const DrawItem& item, int targetHeight, const Letterbox& area) {
    const std::optional<std::array<float, 4>> box = AxisRectangle(item);
    if (!box) return std::nullopt;
    const auto [x0, y0, x1, y1] = *box;
    for (const UIVertex& v : item.vertices) {
        const bool right = v.position.x == x1, top = v.position.y == y1;
        if (v.uv.x != (right ? 1.0f : 0.0f) || v.uv.y != (top ? 1.0f : 0.0f)) return std::nullopt;
    }
    // As the vertices are handed to SDL: rows counted from the top.
    const float height = static_cast<float>(targetHeight);
    const float top = height - y1, bottom = height - y0;
    const int left = static_cast<int>(static_cast<float>(area.x) + x0) - area.x;
    const int row = static_cast<int>(static_cast<float>(area.y) + top) - area.y;
    const int w = static_cast<int>(x1 - x0), h = static_cast<int>(bottom - top);
    if (w < 1 || h < 1) return std::nullopt;
    return SDL_Rect{left, row, w, h};
}

// A rectangle of pixels (SDL rows, from the top, in the game area).
struct PixelBox {
    int x0, y0, x1, y1;  // x1 and y1 past the end
    bool Holds(const PixelBox& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
};

PixelBox Intersect(const PixelBox& a, const PixelBox& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The clip rectangle as SetClip gives it to SDL.
PixelBox ClipBox(const Rect& c, int targetHeight) {
    return {static_cast<int>(std::floor(c.x)), targetHeight - static_cast<int>(std::ceil(c.yMax())),
            static_cast<int>(std::ceil(c.xMax())), targetHeight - static_cast<int>(std::floor(c.y))};
}

void AddTints(const DrawList& list, std::vector<Color>& tints) {
    for (const DrawItem& item : list.items) tints.push_back(item.sprite ? item.sprite->tint : Color::White());
}

}  // namespace

SdlRenderer::SdlRenderer(SdlWindow& window)
    : window_(window),
      area_(window.gameArea()),
      sprites_(std::make_unique<SdlSpriteTextures>(window.renderer())),
      text_(std::make_unique<SdlTextRenderer>(window.renderer())),
      scene_(std::make_unique<SdlSceneRenderer>()),
      sceneStep_([this](SDL_Renderer* r, int width, int height) { scene_->DrawPrepared(r, width, height); }) {}

void SdlRenderer::SetSceneStep(SceneStep step) {
    sceneStep_ = std::move(step);
    ownSceneStep_ = false;
    invalid_ = true;
    DropKeptScene();
}

SdlRenderer::~SdlRenderer() {
    for (BarTexture& bar : barTextures_) {
        if (bar.texture) SDL_DestroyTexture(bar.texture);
    }
    if (keptScene_) SDL_DestroyTexture(keptScene_);
    if (captureInstalled_ && Engine::TryCurrent()) ScreenCapture::SetHandler({});
}

void SdlRenderer::InstallScreenCapture() {
    ScreenCapture::SetHandler([this](const std::string& path) { pendingShots_.push_back(path); });
    captureInstalled_ = true;
}

void SdlRenderer::Clear(bool areaShows) {
    SDL_Renderer* r = window_.renderer();
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    const bool bars = !area_.FillsWindow(window_.pixelWidth(), window_.pixelHeight());
    const Color& all = bars ? barColor : clearColor;
    SDL_SetRenderDrawColor(r, Channel(all.r), Channel(all.g), Channel(all.b), Channel(all.a));
    // Where the game area fills the window and something opaque covers it all, nothing of the
    // clear would show.
    if (bars || areaShows) SDL_RenderClear(r);
    const SDL_Rect game{area_.x, area_.y, area_.width, area_.height};
    // From here on everything is drawn in the game area, in its own pixels.
    SDL_RenderSetViewport(r, &game);
    if (bars && areaShows) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, Channel(clearColor.r), Channel(clearColor.g), Channel(clearColor.b), Channel(clearColor.a));
        SDL_RenderFillRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    }
}

void SdlRenderer::DropKeptScene() { sceneKept_ = false; }

void SdlRenderer::DrawScene() {
    if (!sceneStep_) return;
    SDL_Renderer* r = window_.renderer();
    SDL_RenderSetClipRect(r, nullptr);
    // Only the scene's own cameras are compared; a step of its own may draw anything.
    const bool still = ownSceneStep_ && !sceneChanged_;
    if (!still) {
        sceneKept_ = false;
        sceneStep_(r, area_.width, area_.height);
    } else {
        const int w = area_.width, h = area_.height;
        if (!sceneKept_) {
            if (!keptScene_ || keptWidth_ != w || keptHeight_ != h) {
                if (keptScene_) SDL_DestroyTexture(keptScene_);
                // In the screen's own format, so copying it back changes no pixel.
                keptScene_ = SDL_CreateTexture(r, window_.pixelFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
                keptWidth_ = w;
                keptHeight_ = h;
                if (keptScene_) SDL_SetTextureBlendMode(keptScene_, SDL_BLENDMODE_NONE);
            }
            // The clear and the scene, drawn once into the kept picture as they would be on screen.
            if (keptScene_ && SDL_SetRenderTarget(r, keptScene_) == 0) {
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(r, Channel(clearColor.r), Channel(clearColor.g), Channel(clearColor.b),
                                       Channel(clearColor.a));
                SDL_RenderClear(r);
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                sceneStep_(r, w, h);
                SDL_SetRenderTarget(r, nullptr);
                sceneKept_ = true;
            }
            // Back on the window: the target's change reset the viewport to all of it.
            const SDL_Rect game{area_.x, area_.y, w, h};
            SDL_RenderSetViewport(r, &game);
        }
        if (sceneKept_) {
            SDL_RenderSetClipRect(r, nullptr);
            if (SDL_RenderCopy(r, keptScene_, nullptr, nullptr) != 0) {
                Debug::LogError(std::string("SDL_RenderCopy of the kept scene: ") + SDL_GetError());
                sceneKept_ = false;
            }
        } else {
            sceneStep_(r, w, h);
        }
    }
    // Whatever the scene left set must not leak into the canvases.
    SDL_SetRenderDrawBlendMode(window_.renderer(), SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(window_.renderer(), nullptr);
}

void SdlRenderer::DrawFrame() {
    if (!window_.ok()) return;
    Prepare();
    Render();
}

bool SdlRenderer::DrawFrameIfChanged() {
    if (!window_.ok()) return false;
    if (!Prepare()) return false;
    Render();
    return true;
}

bool SdlRenderer::Prepare() {
    area_ = window_.gameArea();
    Input::SetScreenSize(area_.width, area_.height);
    next_.area = area_;
    next_.pixelWidth = window_.pixelWidth();
    next_.pixelHeight = window_.pixelHeight();
    next_.clear = clearColor;
    next_.bar = barColor;
    next_.ui = UIDrawList::Build();
    next_.overlays = overlay ? overlay(area_) : std::vector<DrawList>{};
    next_.tints.clear();
    AddTints(next_.ui, next_.tints);
    for (const DrawList& list : next_.overlays) AddTints(list, next_.tints);
    // The scene is collected in any case: a frame that is drawn draws what was collected.
    const bool sceneChanged = ownSceneStep_ ? scene_->Prepare(area_.width, area_.height) : static_cast<bool>(sceneStep_);
    // A window uncovered or resized may have lost what was kept; the kept picture holds the clear.
    sceneChanged_ = sceneChanged || invalid_ || !(clearColor == shown_.clear);
    const Shown& s = shown_;
    const Shown& n = next_;
    const bool same = !invalid_ && pendingShots_.empty() && !sceneChanged && n.area.x == s.area.x &&
                      n.area.y == s.area.y && n.area.width == s.area.width && n.area.height == s.area.height &&
                      n.pixelWidth == s.pixelWidth && n.pixelHeight == s.pixelHeight && n.clear == s.clear &&
                      n.bar == s.bar && n.tints == s.tints && SameList(n.ui, s.ui) &&
                      std::equal(n.overlays.begin(), n.overlays.end(), s.overlays.begin(), s.overlays.end(), SameList);
    return !same;
}

std::optional<SdlRenderer::Cover> SdlRenderer::OpaqueCover(const DrawItem& item, int targetHeight) {
    if (item.kind != DrawItem::Kind::Mesh || item.renderTexture) return std::nullopt;
    Color color = item.color;
    if (item.sprite) {
        const Color& t = item.sprite->tint;
        color.a *= t.a;
    }
    if (Channel(color.a) != 255) return std::nullopt;
    const std::optional<std::array<float, 4>> box = AxisRectangle(item);
    if (!box) return std::nullopt;
    // A sprite without a texture draws as a plain rectangle of its colour.
    if (item.sprite && sprites_->Textured(item.sprite) && !sprites_->Opaque(item.sprite)) return std::nullopt;
    const auto [x0, y0, x1, y1] = *box;
    // Only the pixels whose centres lie inside, which any way of drawing it covers.
    PixelBox covered{static_cast<int>(std::ceil(x0)), targetHeight - static_cast<int>(std::floor(y1)),
                     static_cast<int>(std::floor(x1)), targetHeight - static_cast<int>(std::ceil(y0))};
    if (item.clip) covered = Intersect(covered, ClipBox(*item.clip, targetHeight));
    if (covered.x1 <= covered.x0 || covered.y1 <= covered.y0) return std::nullopt;
    return Cover{covered.x0, covered.y0, covered.x1, covered.y1};
}

void SdlRenderer::FindHidden() {
    // Draw order: the scene, the canvases, then each overlay.
    std::vector<const DrawList*> lists{&next_.ui};
    for (const DrawList& list : next_.overlays) lists.push_back(&list);
    const int height = area_.height;
    const PixelBox screen{0, 0, area_.width, height};
    struct Later {
        size_t order;
        PixelBox box;
    };
    std::vector<Later> covers;
    size_t order = 0;
    // The bars are read from the frame under the overlays, so nothing there may be left out for
    // an overlay covering it.
    const bool barsRead = barArt && !area_.FillsWindow(window_.pixelWidth(), window_.pixelHeight());
    for (const DrawList* list : lists) {
        const bool overlaid = list != &next_.ui;
        for (const DrawItem& item : list->items) {
            if (overlaid && barsRead) {
                ++order;
                continue;
            }
            if (std::optional<Cover> c = OpaqueCover(item, height)) covers.push_back({order, {c->x0, c->y0, c->x1, c->y1}});
            ++order;
        }
    }
    hidden_.assign(order, false);
    sceneHidden_ = false;
    if (covers.empty()) return;
    sceneHidden_ = std::any_of(covers.begin(), covers.end(), [&](const Later& c) { return c.box.Holds(screen); });
    order = 0;
    for (const DrawList* list : lists) {
        for (const DrawItem& item : list->items) {
            // What the item may touch: its corners' pixels (one more each way) or, for a text, the
            // whole area; within its clip.
            PixelBox reach = screen;
            if (item.kind == DrawItem::Kind::Mesh) {
                const Rect b = item.Bounds();
                reach = Intersect(reach, {static_cast<int>(std::floor(b.x)) - 1, height - static_cast<int>(std::ceil(b.yMax())) - 1,
                                          static_cast<int>(std::ceil(b.xMax())) + 1, height - static_cast<int>(std::floor(b.y)) + 1});
            }
            if (item.clip) reach = Intersect(reach, ClipBox(*item.clip, height));
            const size_t at = order++;
            hidden_[at] = std::any_of(covers.begin(), covers.end(),
                                      [&](const Later& c) { return c.order > at && c.box.Holds(reach); });
        }
    }
}

void SdlRenderer::Render() {
    // What a later opaque item covers entirely is not drawn: the software rasteriser would spend
    // its time on pixels nobody sees (a screen's backdrop under a full-screen panel, say).
    FindHidden();
    Clear(!sceneHidden_);
    if (!sceneHidden_) DrawScene();
    size_t first = 0;
    DrawUI(next_.ui, first);
    first += next_.ui.items.size();
    // The bars take the game as it is under the overlays: an ad or a flash stays in the game area.
    if (barArt && !area_.FillsWindow(window_.pixelWidth(), window_.pixelHeight())) DrawBarArt();
    for (const DrawList& list : next_.overlays) {
        DrawUI(list, first);
        first += list.items.size();
    }
    SDL_RenderSetViewport(window_.renderer(), nullptr);
    window_.Present();
    WritePendingScreenshots();
    sprites_->EndFrame();
    text_->EndFrame();
    std::swap(shown_, next_);
    invalid_ = false;
}

namespace {

// The index of a cell `k` steps from a row's start, the row mirrored at both ends: a picture of n
// cells laid again and again, every other copy reversed.
int Mirrored(int k, int n) {
    const int period = 2 * n;
    int m = k % period;
    if (m < 0) m += period;
    return m < n ? m : period - 1 - m;
}

// Three passes of a 3 x 3 box blur over w x h RGB cells, the edges held.
void BlurCells(std::vector<float>& cells, int w, int h) {
    std::vector<float> out(cells.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                float sum[3] = {0, 0, 0};
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int sx = std::clamp(x + dx, 0, w - 1), sy = std::clamp(y + dy, 0, h - 1);
                        const float* c = &cells[(static_cast<size_t>(sy) * static_cast<size_t>(w) + static_cast<size_t>(sx)) * 3];
                        for (int k = 0; k < 3; ++k) sum[k] += c[k];
                    }
                }
                float* o = &out[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3];
                for (int k = 0; k < 3; ++k) o[k] = sum[k] / 9;
            }
        }
        cells.swap(out);
    }
}

}  // namespace

void SdlRenderer::DrawBarArt() {
    SDL_Renderer* r = window_.renderer();
    const int w = area_.width, h = area_.height;
    if (w < 2 || h < 2) return;
    SDL_RenderSetViewport(r, nullptr);
    barPixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    const SDL_Rect game{area_.x, area_.y, w, h};
    if (SDL_RenderReadPixels(r, &game, SDL_PIXELFORMAT_RGBA32, barPixels_.data(), w * 4) != 0) return;
    // The frame in cells of about a twenty-fourth of the game's width, averaged and blurred: the
    // bars show its colours and shapes softly, never a hard edge pulled across them.
    const int cell = std::max(2, std::min(w, h) / 24);
    const int cw = std::max(1, w / cell), ch = std::max(1, h / cell);
    barCells_.assign(static_cast<size_t>(cw) * static_cast<size_t>(ch) * 3, 0.0f);
    for (int cy = 0; cy < ch; ++cy) {
        for (int cx = 0; cx < cw; ++cx) {
            float* c = &barCells_[(static_cast<size_t>(cy) * static_cast<size_t>(cw) + static_cast<size_t>(cx)) * 3];
            const int y0 = cy * h / ch, y1 = (cy + 1) * h / ch, x0 = cx * w / cw, x1 = (cx + 1) * w / cw;
            for (int y = y0; y < y1; ++y) {
                const uint8_t* p = &barPixels_[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x0)) * 4];
                for (int x = x0; x < x1; ++x, p += 4) {
                    c[0] += p[0];
                    c[1] += p[1];
                    c[2] += p[2];
                }
            }
            const float n = static_cast<float>((y1 - y0) * (x1 - x0));
            for (int k = 0; k < 3; ++k) c[k] /= n;
        }
    }
    BlurCells(barCells_, cw, ch);
    // Beside the game the rows of cells, above or below it the columns: each bar fades, away from
    // the edge, into the mean colour of each line's fifth nearest it (where a screen's background
    // shows, its buttons kept to the middle), so a sky stays a sky beside the game and its ground
    // a ground.
    const bool beside = area_.width < window_.pixelWidth();
    const int lines = beside ? ch : cw, along = beside ? cw : ch;
    const int edgeCells = std::max(1, along / 5);
    const float fade = static_cast<float>(edgeCells);
    // Each bar is the frame mirrored across the game area's edge beside it, cell for cell, so what
    // lies along the edge continues into the bar, then fades into the lines' colours.
    const float cellW = static_cast<float>(w) / static_cast<float>(cw), cellH = static_cast<float>(h) / static_cast<float>(ch);
    const int winW = window_.pixelWidth(), winH = window_.pixelHeight();
    struct Bar {
        int extent;   // pixels from the game's edge to the window's
        bool before;  // left of (or above) the game area
    };
    const Bar bars[2] = {{beside ? area_.x : area_.y, true},
                         {beside ? winW - area_.x - w : winH - area_.y - h, false}};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (int b = 0; b < 2; ++b) {
        const Bar& bar = bars[b];
        if (bar.extent <= 0) continue;
        const int across = static_cast<int>(std::ceil(static_cast<float>(bar.extent) / (beside ? cellW : cellH)));
        const int tw = beside ? across : cw, th = beside ? ch : across;
        BarTexture& t = barTextures_[b];
        if (!t.texture || t.width != tw || t.height != th) {
            if (t.texture) SDL_DestroyTexture(t.texture);
            t = {SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, tw, th), tw, th};
            if (!t.texture) continue;
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
        }
        barLines_.assign(static_cast<size_t>(lines) * 3, 0.0f);
        for (int i = 0; i < lines; ++i) {
            for (int j = 0; j < edgeCells; ++j) {
                const int in = bar.before ? j : along - 1 - j;
                const int x = beside ? in : i, y = beside ? i : in;
                const float* c = &barCells_[(static_cast<size_t>(y) * static_cast<size_t>(cw) + static_cast<size_t>(x)) * 3];
                for (int k = 0; k < 3; ++k) barLines_[static_cast<size_t>(i) * 3 + static_cast<size_t>(k)] += c[k] / fade;
            }
        }
        barSmall_.resize(static_cast<size_t>(tw) * static_cast<size_t>(th) * 4);
        for (int y = 0; y < th; ++y) {
            for (int x = 0; x < tw; ++x) {
                // Steps out from the edge: the cell next to the edge is the edge's own.
                const int out = beside ? (bar.before ? tw - 1 - x : x) : (bar.before ? th - 1 - y : y);
                const int sx = beside ? Mirrored(bar.before ? out : cw - 1 - out, cw) : x;
                const int sy = beside ? y : Mirrored(bar.before ? out : ch - 1 - out, ch);
                const float* c = &barCells_[(static_cast<size_t>(sy) * static_cast<size_t>(cw) + static_cast<size_t>(sx)) * 3];
                const float* line = &barLines_[static_cast<size_t>(beside ? y : x) * 3];
                const float f = std::min(1.0f, static_cast<float>(out) / fade), mix = f * f * (3 - 2 * f);
                uint8_t* o = &barSmall_[(static_cast<size_t>(y) * static_cast<size_t>(tw) + static_cast<size_t>(x)) * 4];
                for (int k = 0; k < 3; ++k) {
                    o[k] = static_cast<uint8_t>(std::lround(std::clamp(c[k] + (line[k] - c[k]) * mix, 0.0f, 255.0f)));
                }
                o[3] = 255;
            }
        }
        if (SDL_UpdateTexture(t.texture, nullptr, barSmall_.data(), tw * 4) != 0) continue;
        const int spanW = beside ? static_cast<int>(std::lround(static_cast<float>(tw) * cellW)) : w;
        const int spanH = beside ? h : static_cast<int>(std::lround(static_cast<float>(th) * cellH));
        SDL_Rect dst = beside ? SDL_Rect{bar.before ? area_.x - spanW : area_.x + w, area_.y, spanW, spanH}
                              : SDL_Rect{area_.x, bar.before ? area_.y - spanH : area_.y + h, spanW, spanH};
        const SDL_Rect shown = beside ? SDL_Rect{bar.before ? 0 : area_.x + w, area_.y, bar.extent, h}
                                      : SDL_Rect{area_.x, bar.before ? 0 : area_.y + h, w, bar.extent};
        SDL_RenderSetClipRect(r, &shown);
        SDL_RenderCopy(r, t.texture, nullptr, &dst);
        SDL_SetRenderDrawColor(r, Channel(barColor.r), Channel(barColor.g), Channel(barColor.b), Channel(barShade));
        SDL_RenderFillRect(r, &shown);
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderSetViewport(r, &game);
}

void SdlRenderer::SetClip(const DrawItem& item, int targetHeight) {
    SDL_Renderer* r = window_.renderer();
    if (!item.clip) {
        SDL_RenderSetClipRect(r, nullptr);
        return;
    }
    const Rect& c = *item.clip;
    // Edges round outwards so that partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to
    // 21, a width of 11.
    int x0 = static_cast<int>(std::floor(c.x)), x1 = static_cast<int>(std::ceil(c.xMax()));
    // The flip swaps top and bottom: with a height of 100, a clip from y 10 to 30 becomes rows 70
    // to 90.
    int y0 = targetHeight - static_cast<int>(std::ceil(c.yMax())), y1 = targetHeight - static_cast<int>(std::floor(c.y));
    SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(r, &rect);
}

void SdlRenderer::DrawMesh(const DrawItem& item, int targetHeight) {
    if (item.vertices.empty() || item.indices.empty()) return;
    SDL_Renderer* r = window_.renderer();
    SDL_Texture* texture = nullptr;
    Color color = item.color;
    bool opaqueTexture = true;
    bool textured = false;
    if (item.renderTexture) {
        texture = sprites_->Get(item.renderTexture);
        textured = texture != nullptr;
        opaqueTexture = false;
    } else if (item.sprite) {
        textured = sprites_->Textured(item.sprite);
        opaqueTexture = !textured || sprites_->Opaque(item.sprite);
        const Color& t = item.sprite->tint;
        color = Color{color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
    }
    SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    // What covers its pixels entirely goes without blending: the software rasteriser blends through
    // a scratch image, several times the cost of a plain fill or copy, for the same pixels.
    const SDL_BlendMode blend = c.a == 255 && opaqueTexture ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (textured && item.sprite && item.sprite->width * item.sprite->height >= kSizedPictureArea) {
        if (std::optional<SDL_Rect> rect = UprightWhole(item, targetHeight, area_)) {
            if (SDL_Texture* sized = sprites_->AtSize(item.sprite, rect->w, rect->h)) {
                SDL_SetTextureBlendMode(sized, blend);
                SDL_SetTextureColorMod(sized, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(sized, c.a);
                if (SDL_RenderCopy(r, sized, nullptr, &*rect) != 0) {
                    Debug::LogError(std::string("SDL_RenderCopy: ") + SDL_GetError());
                }
                return;
            }
        }
    }
    if (item.sprite && !item.renderTexture) texture = sprites_->Get(item.sprite);
    if (!texture && !item.renderTexture) {
        // A plain rectangle is a rectangle fill, not two triangles: the same pixels at a fraction of
        // the rasteriser's cost (blended, a tenth of it: the rasteriser blends each triangle through
        // a scratch image of its bounds). The pixels are those SDL's software rasteriser gives the
        // two triangles, which truncates each corner to whole pixels, as the vertices are handed
        // to it (rows from the top); a full-screen dimmer above the banner's band at 59.4 pixels
        // so fills the rows it filled as triangles.
        if (std::optional<std::array<float, 4>> box = AxisRectangle(item)) {
            const auto [x0, y0, x1, y1] = *box;
            const float height = static_cast<float>(targetHeight);
            auto reachable = [](float v) { return std::fabs(v) < 1e6f; };
            if (reachable(x0) && reachable(y0) && reachable(x1) && reachable(y1)) {
                const int left = static_cast<int>(x0), right = static_cast<int>(x1);
                const int top = static_cast<int>(height - y1), bottom = static_cast<int>(height - y0);
                if (right > left && bottom > top) {
                    const SDL_Rect rect{left, top, right - left, bottom - top};
                    SDL_SetRenderDrawBlendMode(r, blend);
                    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
                    SDL_RenderFillRect(r, &rect);
                    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                }
                return;
            }
        }
    }
    if (texture) SDL_SetTextureBlendMode(texture, blend);
    SDL_SetRenderDrawBlendMode(r, blend);
    std::vector<SDL_Vertex> verts;
    verts.reserve(item.vertices.size());
    for (const UIVertex& v : item.vertices) {
        // Our screen and texture spaces start at the bottom; SDL's start at the top.
        verts.push_back(SDL_Vertex{SDL_FPoint{v.position.x, static_cast<float>(targetHeight) - v.position.y}, c,
                                   SDL_FPoint{v.uv.x, 1 - v.uv.y}});
    }
    if (SDL_RenderGeometry(r, texture, verts.data(), static_cast<int>(verts.size()), item.indices.data(),
                           static_cast<int>(item.indices.size())) != 0) {
        Debug::LogError(std::string("SDL_RenderGeometry: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawUI(const DrawList& list) {
    hidden_.clear();
    DrawUI(list, 0);
}

void SdlRenderer::DrawUI(const DrawList& list, size_t first) {
    if (!window_.ok()) return;
    int height = area_.height;
    size_t at = first;
    for (const DrawItem& item : list.items) {
        const size_t i = at++;
        if (i < hidden_.size() && hidden_[i]) continue;
        SetClip(item, height);
        if (item.kind == DrawItem::Kind::Text) {
            text_->Draw(item, height);
        } else {
            DrawMesh(item, height);
        }
    }
    SDL_RenderSetClipRect(window_.renderer(), nullptr);
}

void SdlRenderer::WritePendingScreenshots() {
    std::vector<std::string> shots = std::move(pendingShots_);
    pendingShots_.clear();
    for (const std::string& path : shots) {
        const bool written = window_.SavePng(path);
        if (written) Debug::Log("screenshot written: " + path);
        ScreenCapture::Report(path, written);
    }
}

}  // namespace platform
