// The knife game's object templates ("Fruits/..." and "effectgold"), registered with the resources.
#pragma once

namespace scenes {

// Registers every template the knife game loads, once per engine (a reload finds them there).
void RegisterKnifeTemplates();

}  // namespace scenes
