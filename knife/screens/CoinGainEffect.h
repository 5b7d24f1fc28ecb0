// CoinGainEffect: the coin flight from a badge into the coin icon, and the balance counting up.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class RectTransform;
class Text;
}  // namespace platform

namespace knife {

class CoinGainEffect : public platform::ComponentOf<CoinGainEffect> {
public:
    // Callers add num to the stored balance right after this call: the counter starts from the
    // balance before the gain.
    void SetEffect(int num, platform::RectTransform& rect);

    // One flying coin; its root must be laid out by a RectTransform.
    platform::Ref<platform::GameObject> coinTemplate;
    // The balance display that counts up.
    platform::Ref<platform::Text> Text;
    platform::Ref<platform::RectTransform> coinIconPos;

private:
    // False when no coin flies.
    bool ShowEffect(int coinCount);
    void ShowTextMove();

    int Count = 0;
    platform::Ref<platform::RectTransform> orignPos;
};

}  // namespace knife
