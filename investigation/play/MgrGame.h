// MgrGame: the investigation game's manager: the two books, the player model and the selected level.
#pragma once

#include <array>
#include <memory>

#include "investigation/services/MgrInfo.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace investigation {

class MgrGame : public platform::ComponentOf<MgrGame> {
public:
    static constexpr int BookCount = 2;

    // The live manager; set when the component is created, null once it is gone.
    static inline platform::Ref<MgrGame> ins;

    int selectBookIndex = 0;
    int selectChapterIndex = 0;
    int selectLevelIndex = 0;
    platform::Ref<PlayerModel> playerModel;
    // Loaded from "book1/book" and "book2/book" when created; a book that does not load stays null.
    std::array<std::shared_ptr<MgrInfo>, BookCount> books;

    void Awake() override;
};

}  // namespace investigation
