#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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

}  // namespace

SdlRenderer::SdlRenderer(SdlWindow& window)
    : window_(window),
      area_(window.gameArea()),
      sprites_(std::make_unique<SdlSpriteTextures>(window.renderer())),
      text_(std::make_unique<SdlTextRenderer>(window.renderer())),
      scene_(std::make_unique<SdlSceneRenderer>()),
      sceneStep_([this](SDL_Renderer* r, int width, int height) { scene_->Draw(r, width, height); }) {}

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
    area_ = window_.gameArea();
    Input::SetScreenSize(area_.width, area_.height);
    Clear();
    DrawScene();
    DrawUI(UIDrawList::Build());
    if (overlay) overlay(*this);
    SDL_RenderSetViewport(window_.renderer(), nullptr);
    window_.Present();
    WritePendingScreenshots();
    sprites_->EndFrame();
    text_->EndFrame();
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
    SDL_Texture* texture = nullptr;
    Color color = item.color;
    if (item.renderTexture) {
        texture = sprites_->Get(item.renderTexture);
    } else if (item.sprite) {
        texture = sprites_->Get(item.sprite);
        const Color& t = item.sprite->tint;
        color = Color{color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
    }
    SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    std::vector<SDL_Vertex> verts;
    verts.reserve(item.vertices.size());
    for (const UIVertex& v : item.vertices) {
        // Our screen and texture spaces start at the bottom; SDL's start at the top.
        verts.push_back(SDL_Vertex{SDL_FPoint{v.position.x, static_cast<float>(targetHeight) - v.position.y}, c,
                                   SDL_FPoint{v.uv.x, 1 - v.uv.y}});
    }
    if (SDL_RenderGeometry(window_.renderer(), texture, verts.data(), static_cast<int>(verts.size()), item.indices.data(),
                           static_cast<int>(item.indices.size())) != 0) {
        Debug::LogError(std::string("SDL_RenderGeometry: ") + SDL_GetError());
    }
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
