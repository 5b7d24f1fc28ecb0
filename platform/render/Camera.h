// Camera: a view the back end renders, looking along the object's forward (+z) with +y up; and the
// per-camera image effects (components with OnRenderImage) run over what it rendered.
// Screen points are pixels with the origin at the bottom left; z is the distance in front of the camera.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RenderTexture.h"

namespace platform {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public ComponentOf<Camera> {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height, in world units
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Cameras draw in increasing depth; a later one draws over an earlier one.
    float depth = 0.0f;
    // Renders into this texture instead of the screen when set.
    RenderTexturePtr targetTexture;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, by increasing depth (ties in the order they were enabled).
    static std::vector<Camera*> allCameras();

    // The target texture's size, or else the screen's (Input::SetScreenSize).
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToScreenPoint(const Vector3& world, int screenWidth, int screenHeight) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const { return WorldToScreenPoint(world, pixelWidth(), pixelHeight()); }
    Vector3 ScreenToWorldPoint(const Vector3& screen, int screenWidth, int screenHeight) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const { return ScreenToWorldPoint(screen, pixelWidth(), pixelHeight()); }
    // Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right.
    Vector3 WorldToViewportPoint(const Vector3& world, float aspect) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport, float aspect) const;

    // The enabled components on this object whose OnRenderImage does work, in component order.
    std::vector<Component*> ImageEffects() const;
    // Runs the image effects over src, the first reading src and the last writing dest, through
    // temporary textures between them; copies src to dest when there are none.
    void ApplyImageEffects(RenderTexture& src, RenderTexture& dest) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
