#include "investigation/services/MgrFrame.h"

#include <cstdint>
#include <memory>

#include "platform/assets/Resources.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeName.h"
#include "platform/tween/Tweens.h"

namespace investigation {
namespace {

using platform::Color;
using platform::Image;
using platform::Ref;

// One transition's claim on the shared fade image. Transitions may overlap: the image stays up
// until the last of them ends, and only the newest one writes its alpha, so two fades never fight
// and the image never stays over the screens once they are all done.
struct FadeRun {
    uint64_t id = 0;
    Ref<Image> fade;
    bool ended = false;
};

uint64_t newestRun = 0;
int runsOnFade = 0;  // runs still holding MgrFrame::fadeBg up

void EndRun(FadeRun& run) {
    if (run.ended) return;
    run.ended = true;
    // A run on an image that has since been replaced no longer counts for the new one.
    if (!run.fade || run.fade != MgrFrame::fadeBg) return;
    if (--runsOnFade <= 0) {
        runsOnFade = 0;
        run.fade->gameObject().SetActive(false);
    }
}

}  // namespace

std::string MgrFrame::NotFoundMessage(const std::type_info& type) {
    return "没有找到" + platform::TypeName(type) + " 类型的实例";
}

std::vector<FrameBase*> MgrFrame::AllScreens() {
    std::vector<FrameBase*> screens;
    if (!ins) {
        platform::Debug::LogError("MgrFrame.Get: no screen root (MgrFrame) is live");
        return screens;
    }
    for (FrameBase* screen : ins->GetComponentsInChildren<FrameBase>(true)) {
        if (screen->Alive()) screens.push_back(screen);
    }
    return screens;
}

FrameBase* MgrFrame::Find(uint32_t typeId, ScreenTest is) {
    if (!ins) {
        platform::Debug::LogError("MgrFrame.Get: no screen root (MgrFrame) is live");
        return nullptr;
    }
    ScreenTable& table = ins->table_;
    const uint64_t generation = FrameBase::Generation();
    const uint64_t hierarchy = platform::Transform::HierarchyVersion();
    if (!table.listed || table.generation != generation || table.hierarchy != hierarchy) {
        table.listed = true;
        table.generation = generation;
        table.hierarchy = hierarchy;
        table.screens.clear();
        table.answers.clear();
        for (FrameBase* screen : AllScreens()) table.screens.emplace_back(screen);
    }
    if (typeId >= table.answers.size()) table.answers.resize(typeId + 1);
    ScreenTable::Answer& answer = table.answers[typeId];
    if (answer.count == 0) return nullptr;
    if (answer.count == 1 && answer.first) return answer.first.get();
    answer.first = nullptr;
    answer.count = 0;
    for (const Ref<FrameBase>& screen : table.screens) {
        FrameBase* live = screen.get();
        if (!live || !is(*live)) continue;
        if (answer.count++ == 0) answer.first = live;
    }
    if (answer.count <= 1) return answer.first.get();
    // Several of the class: which comes first depends on the order of siblings, which may have
    // changed since the list was made.
    for (FrameBase* screen : AllScreens()) {
        if (is(*screen)) return screen;
    }
    return nullptr;
}

void MgrFrame::Awake() {
    ins = this;
    if (fadeBg) return;
    platform::GameObject* fadeTemplate = platform::Resources::Load<platform::GameObject>("FadeBg");
    if (!fadeTemplate) {
        platform::Debug::LogError("MgrFrame: no image template at \"FadeBg\"; screens will switch without a fade");
        return;
    }
    platform::GameObject& copy = platform::Instantiate(*fadeTemplate, &transform());
    Image* image = copy.GetComponent<Image>();
    if (!image) {
        platform::Debug::LogError("MgrFrame: the \"FadeBg\" template has no Image; screens will switch without a fade");
        platform::Destroy(copy);
        return;
    }
    fadeBg = image;
    runsOnFade = 0;
    copy.SetActive(false);
}

void MgrFrame::SwitchAtOnce(FrameBase& from, FrameBase& to) {
    from.Close();
    to.gameObject().SetActive(true);
    to.Open();
}

void MgrFrame::Transition(FrameBase& from, FrameBase& to, float timeOut, float timeIn) {
    Image* fade = fadeBg.get();
    if (!fade) {
        platform::Debug::LogError("MgrFrame.Transition: no fade image; " + from.name() + " -> " + to.name() +
                                  " switches at once");
        SwitchAtOnce(from, to);
        return;
    }

    auto run = std::make_shared<FadeRun>();
    run->id = ++newestRun;
    run->fade = fade;
    ++runsOnFade;

    fade->gameObject().SetActive(true);
    fade->color(Color::Clear());
    fade->transform().SetAsLastSibling();

    Ref<Image> fadeRef(fade);
    Ref<FrameBase> fromRef(from);
    Ref<FrameBase> toRef(to);
    auto getColor = [fadeRef] { return fadeRef ? fadeRef->color() : Color::Clear(); };
    auto setColor = [fadeRef, run](Color c) {
        if (run->id == newestRun && fadeRef) fadeRef->color(c);
    };
    auto switchScreens = [fromRef, toRef] {
        if (fromRef) fromRef->Close();
        if (toRef) toRef->gameObject().SetActive(true);
    };
    auto finish = [run, toRef] {
        EndRun(*run);
        if (toRef) toRef->Open();
    };
    // Killed before its end (the fade image destroyed with its scene): let go of the image.
    auto release = [run] { EndRun(*run); };

    platform::Tweens::Sequence()
        .Append(platform::Tweens::Fade(*fade, getColor, setColor, 1, timeOut))
        .AppendCallback(switchScreens)
        .Append(platform::Tweens::Fade(*fade, getColor, setColor, 0, timeIn))
        .SetUpdate(true)
        .SetTarget(*fade)
        .OnComplete(finish)
        .OnKill(release);
}

}  // namespace investigation
