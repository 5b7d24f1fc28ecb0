/*
 * Reads and writes two flags held by the current engine's RenderSystem, so a change affects that
 * engine alone and a new engine starts with both true.
 */
#include "platform/render/SystemInfo.h"

#include "platform/render/RenderSystem.h"

namespace platform {

bool SystemInfo::supportsImageEffects() { return RenderSystem::Current().supportsImageEffects; }
void SystemInfo::supportsImageEffects(bool value) { RenderSystem::Current().supportsImageEffects = value; }
bool SystemInfo::supportsRenderTextures() { return RenderSystem::Current().supportsRenderTextures; }
void SystemInfo::supportsRenderTextures(bool value) { RenderSystem::Current().supportsRenderTextures = value; }

}  // namespace platform
