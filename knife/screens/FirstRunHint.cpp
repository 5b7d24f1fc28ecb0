#include "knife/screens/FirstRunHint.h"

#include "knife/GameData.h"

namespace knife {

void FirstRunHint::OnEnable() {
    if (hint) hint->SetActive(GameData::getCutHintPending());
}

void FirstRunHint::OnCut() {
    // Cuts behind the menu (the attract run) are not the player's.
    if (!gameObject().activeInHierarchy()) return;
    if (Showing()) hint->SetActive(false);
    // Written once: every later cut finds the key set and leaves the store alone.
    if (GameData::getCutHintPending()) GameData::setCutHintDone();
}

}  // namespace knife
