#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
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
constexpr int kSizedPictureArea = 256 * 256;

// The screen rectangle (SDL rows, from the top) of an item that shows its whole sprite upright on an
// axis-aligned rectangle of whole pixels: four corners, two triangles covering them.
std::optional<SDL_Rect> UprightWhole(const DrawItem& item, int targetHeight) {
    if (item.vertices.size() != 4 || item.indices.size() != 6) return std::nullopt;
    float x0 = item.vertices[0].position.x, x1 = x0, y0 = item.vertices[0].position.y, y1 = y0;
    for (const UIVertex& v : item.vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    if (!(x1 - x0 >= 1) || !(y1 - y0 >= 1)) return std::nullopt;
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    if (!whole(x0) || !whole(x1) || !whole(y0) || !whole(y1)) return std::nullopt;
    int corners = 0;
    for (const UIVertex& v : item.vertices) {
        const bool right = v.position.x == x1, top = v.position.y == y1;
        if ((!right && v.position.x != x0) || (!top && v.position.y != y0)) return std::nullopt;
        if (v.uv.x != (right ? 1.0f : 0.0f) || v.uv.y != (top ? 1.0f : 0.0f)) return std::nullopt;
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
    const int left = static_cast<int>(std::lround(x0)), bottom = static_cast<int>(std::lround(y0));
    const int w = static_cast<int>(std::lround(x1)) - left, h = static_cast<int>(std::lround(y1)) - bottom;
    return SDL_Rect{left, targetHeight - bottom - h, w, h};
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
}

SdlRenderer::~SdlRenderer() {
    if (captureInstalled_ && Engine::TryCurrent()) ScreenCapture::SetHandler({});
}

void SdlRenderer::InstallScreenCapture() {
    ScreenCapture::SetHandler([this](const std::string& path) { pendingShots_.push_back(path); });
    captureInstalled_ = true;
}

void SdlRenderer::Clear() {
    SDL_Renderer* r = window_.renderer();
    SDL_RenderSetViewport(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    const bool bars = !area_.FillsWindow(window_.pixelWidth(), window_.pixelHeight());
    const Color& all = bars ? barColor : clearColor;
    SDL_SetRenderDrawColor(r, Channel(all.r), Channel(all.g), Channel(all.b), Channel(all.a));
    SDL_RenderClear(r);
    const SDL_Rect game{area_.x, area_.y, area_.width, area_.height};
    // From here on everything is drawn in the game area, in its own pixels.
    SDL_RenderSetViewport(r, &game);
    if (bars) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, Channel(clearColor.r), Channel(clearColor.g), Channel(clearColor.b), Channel(clearColor.a));
        SDL_RenderFillRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    }
}

void SdlRenderer::DrawScene() {
    if (!sceneStep_) return;
    SDL_RenderSetClipRect(window_.renderer(), nullptr);
    sceneStep_(window_.renderer(), area_.width, area_.height);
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
    const Shown& s = shown_;
    const Shown& n = next_;
    const bool same = !invalid_ && pendingShots_.empty() && !sceneChanged && n.area.x == s.area.x &&
                      n.area.y == s.area.y && n.area.width == s.area.width && n.area.height == s.area.height &&
                      n.pixelWidth == s.pixelWidth && n.pixelHeight == s.pixelHeight && n.clear == s.clear &&
                      n.bar == s.bar && n.tints == s.tints && SameList(n.ui, s.ui) &&
                      std::equal(n.overlays.begin(), n.overlays.end(), s.overlays.begin(), s.overlays.end(), SameList);
    return !same;
}

void SdlRenderer::Render() {
    Clear();
    DrawScene();
    DrawUI(next_.ui);
    for (const DrawList& list : next_.overlays) DrawUI(list);
    SDL_RenderSetViewport(window_.renderer(), nullptr);
    window_.Present();
    WritePendingScreenshots();
    sprites_->EndFrame();
    text_->EndFrame();
    std::swap(shown_, next_);
    invalid_ = false;
}

void SdlRenderer::SetClip(const DrawItem& item, int targetHeight) {
    SDL_Renderer* r = window_.renderer();
    if (!item.clip) {
        SDL_RenderSetClipRect(r, nullptr);
        return;
    }
    const Rect& c = *item.clip;
    int x0 = static_cast<int>(std::floor(c.x)), x1 = static_cast<int>(std::ceil(c.xMax()));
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
    if (item.renderTexture) {
        texture = sprites_->Get(item.renderTexture);
        opaqueTexture = false;
    } else if (item.sprite) {
        texture = sprites_->Get(item.sprite);
        opaqueTexture = !texture || sprites_->Opaque(item.sprite);
        const Color& t = item.sprite->tint;
        color = Color{color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
    }
    SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    // What covers its pixels entirely goes without blending: the software rasteriser blends through
    // a scratch image, several times the cost of a plain fill or copy, for the same pixels.
    const SDL_BlendMode blend = c.a == 255 && opaqueTexture ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (texture && item.sprite && item.sprite->width * item.sprite->height >= kSizedPictureArea) {
        if (std::optional<SDL_Rect> rect = UprightWhole(item, targetHeight)) {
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
    if (!window_.ok()) return;
    int height = area_.height;
    for (const DrawItem& item : list.items) {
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
