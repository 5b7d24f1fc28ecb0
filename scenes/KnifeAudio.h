// The knife game's sound object: its music and cue sources and the KnifeSounds service, wired to
// every button of the panels for the click.
#pragma once

namespace platform {
class GameObject;
}

namespace scenes {

// Builds "KnifeSounds" under the panel manager's object, so it lives across the reloads that
// follow each won level and goes with the panels when the other game opens: a child "Music"
// (looping, half volume, playing the "music" clip from the start) and a child "Sound" for the cues,
// with every clip loaded from its path in the resources. Every button under `panels` at that
// moment plays the click when clicked.
void BuildKnifeAudio(platform::GameObject& panels);

}  // namespace scenes
