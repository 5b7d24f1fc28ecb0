// GameSwitch: takes the player from one game to the other. Each game keeps its own stored progress;
// the knife game's panels, which outlive its scene, are put away so they never show over the other game.
#pragma once

#include <string_view>

namespace scenes {

enum class Game { Knife, Investigation };

// The scene of that game; "knife" and "investigation" name them on the command line.
int SceneOf(Game game);
const char* NameOf(Game game);
// False for any other text.
bool ParseGame(std::string_view text, Game& game);

// Loads the game's scene when the frame ends and logs the switch.
void OpenGame(Game game);
// The game whose scene is loaded (a switch asked for this frame counts once the frame has ended).
Game CurrentGame();
// The other game from the one being played (the window's F1).
void SwitchGame();

}  // namespace scenes
