// SkipUnlock: a debug panel that moves the player's unlock position by hand or wipes all stored progress.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "investigation/services/PlayerModel.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace investigation {

// Placed in the scene for testing; the scene wires every field.
class SkipUnlock : public platform::ComponentOf<SkipUnlock> {
public:
    // Book, chapter and level as a person counts them, from 1.
    platform::Ref<platform::InputField> inputBook;
    platform::Ref<platform::InputField> inputChapter;
    platform::Ref<platform::InputField> inputLevel;
    platform::Ref<platform::Button> buttonSkip;
    platform::Ref<platform::Button> buttonClear;
    platform::Ref<PlayerModel> playerModel;
    // Makes the given zero-based level the game's current selection; the scene points it at the
    // game manager. Left empty, only the player model moves.
    std::function<void(int book, int chapter, int level)> selectLevel;

    void Start() override;

    // Sets the unlock and last-started positions (and the selection) to the typed level and saves.
    // Anything but whole numbers from 1 up changes nothing and is logged.
    void OnSkip();
    // Deletes every stored key, flushes, reloads the defaults into the player model and announces it.
    void OnClear();

    // A typed number: optional surrounding spaces, an optional minus sign and digits; none otherwise.
    static std::optional<int> ParseNumber(const std::string& text);
};

}  // namespace investigation
