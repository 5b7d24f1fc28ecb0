#include "knife/screens/SetUI.h"

#include "knife/GameRoot.h"
#include "knife/screens/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace knife {

namespace {
void ShowOn(platform::Button& button, const platform::SpritePtr& sprite) {
    if (auto* image = button.GetComponent<platform::Image>()) image->sprite(sprite);
}
}  // namespace

void SetUI::Start() {
    exit->onClick.Add(this, &SetUI::ExitUI);
    voice->onClick.Add(this, &SetUI::setVoice);
    vibration->onClick.Add(this, &SetUI::setVibration);
}

void SetUI::ExitUI() { UIManager::ins->ShowPannelFromName(name(), "Main"); }

void SetUI::setVoice() {
    _voice = !_voice;
    ShowOn(*voice, images.at(_voice ? 1 : 0));
}

void SetUI::setVibration() {
    GameRoot& root = *GameRoot::ins;
    root.snake = !root.snake;
    ShowOn(*vibration, images.at(root.snake ? 3 : 2));
}

}  // namespace knife
