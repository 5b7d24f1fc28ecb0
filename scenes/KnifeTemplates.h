// The knife game's object templates ("Fruits/..." and "effectgold"), registered with the resources,
// and the knife skins' looks in the hand.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "scenes/KnifeMeshes.h"

namespace scenes {

// Registers every template the knife game loads, once per engine (a reload finds them there).
void RegisterKnifeTemplates();

// The body of a fruit's template ("fruit_3", "bullion"; the gold bar's for a name it does not know).
FruitBody KnifeFruitBody(const std::string& name);

// Dresses knife skin `id` on `skin`, whose own renderer is the blade: the blade, its broken copy
// (the first child, thrown off by a failure), the guard, the handle and the pommel.
void BuildKnifeSkinLook(platform::GameObject& skin, int id);

}  // namespace scenes
