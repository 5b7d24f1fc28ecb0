// FacebookTest: repeats the analytics activation, at creation and on every resume, for device checks.
#pragma once

#include "platform/core/Component.h"

namespace ads {

class FacebookTest : public platform::ComponentOf<FacebookTest> {
public:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace ads
