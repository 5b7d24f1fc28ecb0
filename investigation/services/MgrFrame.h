// MgrFrame: the investigation screen root: finds screens by class and switches between them through
// a fade to black on unscaled time.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "investigation/services/FrameBase.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace investigation {

class MgrFrame : public platform::ComponentOf<MgrFrame> {
public:
    // The live screen root; null once it is gone, replaced by a newer one.
    static inline platform::Ref<MgrFrame> ins;
    // The fade image every transition shares; made under the first screen root that finds none.
    static inline platform::Ref<platform::Image> fadeBg;

    // The first screen of class T below the screen root (depth first, inactive ones included).
    // Throws when there is none: the engine logs the message and the calling handler stops there.
    // The root's table of its screens, kept between calls, answers it; see Find.
    template <class T>
    static T& Get() {
        static_assert(std::is_base_of_v<FrameBase, T>, "MgrFrame::Get finds screens (FrameBase classes)");
        if (FrameBase* found = Find(platform::ComponentQueryId<T>(), &IsA<T>)) return static_cast<T&>(*found);
        throw std::runtime_error(NotFoundMessage(typeid(T)));
    }

    // Fades to black over timeOut, closes `from` and shows `to`, fades back over timeIn, then opens
    // `to`. Runs on unscaled time; transitions that overlap each run to their end.
    static void Transition(FrameBase& from, FrameBase& to, float timeOut, float timeIn);

    // "没有找到" + the full class name + " 类型的实例".
    static std::string NotFoundMessage(const std::type_info& type);

    void Awake() override;

private:
    // What Find answers from: the screens below this root as last listed, and per class asked for,
    // the first of them that is one and how many are. A copy of a root starts with none.
    struct ScreenTable {
        struct Answer {
            platform::Ref<FrameBase> first;
            int count = -1;  // -1: not asked since the list was made
        };
        ScreenTable() = default;
        ScreenTable(const ScreenTable&) {}
        ScreenTable& operator=(const ScreenTable&) { return *this; }

        bool listed = false;
        uint64_t generation = 0;
        uint64_t hierarchy = 0;
        std::vector<platform::Ref<FrameBase>> screens;
        // By the class's query id.
        std::vector<Answer> answers;
    };
    using ScreenTest = bool (*)(FrameBase&);
    template <class T>
    static bool IsA(FrameBase& screen) {
        return screen.As<T>() != nullptr;
    }
    // The first live screen below the live root that passes `is`, or null (logged when there is no
    // root). The screens are listed once and listed again only when a screen is made or freed,
    // any object changes parent, or the root changes; a class with one screen in the list is then
    // answered from the list, one with several (whose order a sibling move may change) by a walk.
    static FrameBase* Find(uint32_t typeId, ScreenTest is);
    // Every screen below the live root in depth-first child order; none without a root.
    static std::vector<FrameBase*> AllScreens();
    static void SwitchAtOnce(FrameBase& from, FrameBase& to);

    ScreenTable table_;
};

}  // namespace investigation
