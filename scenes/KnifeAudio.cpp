/*
 * Builds the audio objects under the panels, fills the KnifeSounds service with its sources and
 * clips, then hooks the click cue to the buttons.
 */
#include "scenes/KnifeAudio.h"

#include <string>

#include "knife/KnifeSoundRecipes.h"
#include "knife/KnifeSounds.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace scenes {

using platform::GameObject;

namespace {

platform::AudioClipPtr KnifeClip(const std::string& name) {
    return platform::Resources::Load<platform::AudioClip>(knife::KnifeSoundPath(name));
}

}  // namespace

void BuildKnifeAudio(GameObject& panels) {
    GameObject& obj = GameObject::Create("KnifeSounds", panels.transform());
    auto& music = GameObject::Create("Music", obj.transform()).AddComponent<platform::AudioSource>();
    music.loop = true;
    music.volume = 0.5f;
    music.clip = KnifeClip("music");
    auto& sound = GameObject::Create("Sound", obj.transform()).AddComponent<platform::AudioSource>();
    // Cues sound only when asked for, so this source must not start by itself.
    sound.playOnAwake = false;

    auto& sounds = obj.AddComponent<knife::KnifeSounds>();
    sounds.music = &music;
    sounds.sound = &sound;
    // A clip's index is its cue's enum value, so the array follows the order of KnifeCue.
    for (int i = 0; i < knife::kKnifeCueCount; ++i)
        sounds.clips[i] = KnifeClip(knife::KnifeSounds::NameOf(knife::KnifeCue(i)));

    for (platform::Button* button : panels.GetComponentsInChildren<platform::Button>(true)) {
        // Captures nothing and goes through the static Play, so no button holds a pointer to these
        // objects.
        button->onClick.Add([] { knife::KnifeSounds::Play(knife::KnifeCue::Click); });
    }
}

}  // namespace scenes
