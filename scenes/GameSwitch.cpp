/*
 * Maps each game to its scene and its command-line name, and moves between the two by loading
 * scenes. No current game is stored: it is read back from the loaded scenes, so it cannot drift
 * from what is running.
 */
#include "scenes/GameSwitch.h"

#include "knife/screens/UIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "scenes/SceneRegistry.h"

namespace scenes {

namespace {

bool IsLoaded(int buildIndex) {
    for (platform::Scene* scene : platform::SceneManager::LoadedScenes()) {
        if (scene->buildIndex() == buildIndex) return true;
    }
    return false;
}

}  // namespace

int SceneOf(Game game) { return game == Game::Investigation ? kInvestigationScene : kKnifeScene; }

const char* NameOf(Game game) { return game == Game::Investigation ? "investigation" : "knife"; }

bool ParseGame(std::string_view text, Game& game) {
    if (text == "knife") {
        game = Game::Knife;
    } else if (text == "investigation") {
        game = Game::Investigation;
    } else {
        // game keeps the caller's value when the text is not recognised.
        return false;
    }
    return true;
}

void OpenGame(Game game) {
    if (game == Game::Investigation) {
        // The knife panels survive scene loads; the knife scene builds a fresh set when it comes back.
        if (knife::UIManager::ins) platform::Destroy(knife::UIManager::ins->gameObject());
    }
    platform::Debug::Log(std::string("opening the ") + NameOf(game) + " game");
    platform::SceneManager::LoadScene(SceneOf(game));
}

// Knife is also the answer while neither scene is loaded, so SwitchGame then opens the
// investigation.
Game CurrentGame() {
    return IsLoaded(kInvestigationScene) ? Game::Investigation : Game::Knife;
}

// Two calls in one frame pick the same game, because the loaded scene has not changed yet.
void SwitchGame() { OpenGame(CurrentGame() == Game::Investigation ? Game::Knife : Game::Investigation); }

}  // namespace scenes
