/*
 * The counter reads the player model anew on every update instead of listening for changes, so the
 * countdown text keeps moving. The button and the model are looked up once, on the first enabling,
 * and the tap handler added there is removed on destruction.
 */
#include "investigation/play/ButtonLive.h"

#include <string>

#include "investigation/play/FrameLive.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/MgrFrame.h"
#include "investigation/services/PlayerModel.h"
#include "platform/core/Debug.h"

namespace investigation {

void ButtonLive::OnEnable() {
    if (!isStart) {
        // Set before the lookups, so a second enabling neither adds the handler twice nor retries
        // a lookup that failed.
        isStart = true;
        if (!button) button = GetComponent<platform::Button>();
        if (button) {
            button->onClick.Add(this, &ButtonLive::Button_OnClick);
        } else {
            platform::Debug::LogError("ButtonLive on " + name() + ": no button; tapping the counter opens nothing");
        }
        playerModel = MgrGame::ins ? MgrGame::ins->playerModel : nullptr;
        if (!playerModel) {
            platform::Debug::LogError("ButtonLive on " + name() + ": no player model; the counter shows no lives");
        }
    }
    Refresh();
}

void ButtonLive::Update() { Refresh(); }

void ButtonLive::OnDestroy() {
    if (button) button->onClick.Remove(this, &ButtonLive::Button_OnClick);
}

void ButtonLive::Refresh() {
    // Without a model both texts keep what they last showed.
    if (!playerModel) return;
    if (textLive) textLive->text(std::to_string(playerModel->live));
    if (textTime) {
        // A video can lift the lives above the most the refill gives; that is full as well.
        textTime->text(playerModel->live >= InvestigationTuning::Current().liveMax
                           ? std::string(FullText)
                           : playerModel->GetLiveAddRemainingTime());
    }
}

void ButtonLive::Button_OnClick() { MgrFrame::Get<FrameLive>().Open(); }

}  // namespace investigation
