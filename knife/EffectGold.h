// EffectGold: the gold-level celebration, a heap of gold pieces that tumble down one by one.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace knife {

class Piece;

class EffectGold : public platform::ComponentOf<EffectGold> {
public:
    // Puts a fresh heap from "effectgold" under this object.
    void loadGoldEffect();
    // The pieces fall one every 0.09 s; then the level is won.
    void playEffect();

    int PieceCount() const { return static_cast<int>(childs.size()); }

private:
    platform::Routine GoldRoutine();

    std::vector<platform::Ref<Piece>> childs;
};

}  // namespace knife
