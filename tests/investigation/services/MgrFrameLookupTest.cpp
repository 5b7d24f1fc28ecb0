// Finding screens by class after the screens change between lookups: closed, reopened, destroyed,
// made again, moved out of the root, reordered, and a new root in place of the old.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "investigation/services/MgrFrame.h"
#include "platform/ui/UI.h"
#include "tests/investigation/services/ScreenFixture.h"

using investigation::MgrFrame;
using screens_test::FrameFirst;
using screens_test::FramePopup;
using screens_test::FrameSecond;

namespace {

// Drives one parameterised test: ask for the three screen classes, change the screen tree in one
// way, then ask again and compare names. Each value here names one such change, Apply carries it
// out on the fixture's objects, and a LookupCase row pairs it with the names expected afterwards.
// The first round of questions matters, because an answer kept from it may be stale by the second.
// The order to keep is therefore AskAll, Apply, then the checks. A last test destroys the root
// itself and counts the log lines.
enum class Change {
    None,
    CloseFirst,
    CloseAndReopenFirst,
    DestroyFirstThisFrame,
    DestroyFirst,
    DestroyFirstAndMakeAnother,
    AddFirstBeforeTheOld,
    DestroyNestedSecond,
    MoveGroupLast,
    MoveNestedSecondOutOfTheRoot,
    MoveSecondLaterIntoTheGroupFirst,
    MovePopupOutOfTheRoot,
    NewRoot,
};

// The screen each lookup finds afterwards, by object name ("none": Get throws).
struct LookupCase {
    const char* name;
    Change change;
    // Names are compared rather than pointers, because some changes destroy the screen that the
    // fixture points to and others make a new one that it has no pointer for.
    const char* first;
    const char* second;
    const char* popup;
};

class MgrFrameLookup : public screens_test::ScreenFixture {
protected:
    // Turns a lookup into a string so that a miss can be compared like a hit. Only
    // std::runtime_error counts as a miss; an exception of another type escapes and fails the
    // test.
    template <class T>
    static std::string Found() {
        try {
            return MgrFrame::Get<T>().gameObject().name();
        } catch (const std::runtime_error&) {
            return "none";
        }
    }
    // The answers are dropped on purpose: what counts is that a lookup took place. Found swallows
    // the exception of a miss, so this can also run while a screen is gone.
    void AskAll() {
        Found<FrameFirst>();
        Found<FrameSecond>();
        Found<FramePopup>();
    }
    template <class T>
    static T& MakeScreen(const std::string& name, platform::Transform& parent) {
        return platform::UI::CreateObject(name, parent).AddComponent<T>();
    }
    platform::Transform& Root() { return root->transform(); }

    void Apply(Change change) {
        switch (change) {
            case Change::None:
                break;
            case Change::CloseFirst:
                first->Close();
                break;
            case Change::CloseAndReopenFirst:
                first->Close();
                // Asking while the screen is closed gives the lookup a chance to keep an answer
                // from that state, which the reopening must not upset.
                AskAll();
                first->Open();
                break;
            case Change::DestroyFirstThisFrame:
                platform::Destroy(first->gameObject());
                break;
            case Change::DestroyFirst:
                platform::Destroy(first->gameObject());
                // Destroy takes effect at the end of the frame, so one frame has to pass before
                // the screen is really gone. DestroyFirstThisFrame leaves this step out and still
                // expects "First".
                h.Step(1, screens_test::kStep);
                break;
            case Change::DestroyFirstAndMakeAnother:
                platform::Destroy(first->gameObject());
                h.Step(1, screens_test::kStep);
                // This lookup misses. A miss that was remembered would hide the screen made on the
                // next line, and the row expects "First Again".
                AskAll();
                MakeScreen<FrameFirst>("First Again", Root());
                break;
            case Change::AddFirstBeforeTheOld:
                // The old screen stays alive and in place, so checking that a kept answer still
                // exists is not enough: the new one now comes first in the walk.
                MakeScreen<FrameFirst>("Earlier First", Root()).transform().SetSiblingIndex(0);
                break;
            case Change::DestroyNestedSecond:
                // Immediate destruction, with no frame in between: the very next lookup has to
                // pass over the dead screen and reach SecondLater.
                platform::DestroyImmediate(second->gameObject());
                break;
            case Change::MoveGroupLast:
                // Moves the parent, not the screen. Second keeps its own parent and sibling index,
                // yet SecondLater is now reached before it, so a change higher up the tree must
                // count too.
                second->transform().parent()->SetAsLastSibling();
                break;
            case Change::MoveNestedSecondOutOfTheRoot:
                // The screen stays alive but is no longer below the root, so the lookup has to
                // fall through to SecondLater.
                second->transform().SetParent(&canvas->transform());
                break;
            case Change::MoveSecondLaterIntoTheGroupFirst:
                secondLater->transform().SetParent(second->transform().parent());
                // The index counts within the new parent, so it is set after SetParent. Index 0
                // puts SecondLater ahead of Second inside the same group.
                secondLater->transform().SetSiblingIndex(0);
                break;
            case Change::MovePopupOutOfTheRoot:
                popup->transform().SetParent(&canvas->transform());
                break;
            case Change::NewRoot: {
                platform::GameObject& rootObj = platform::UI::CreateObject("Other Frames", canvas->transform());
                // Kept inactive while it is put together, so that the root comes up with its popup
                // already below it. The old root is not destroyed, yet the row expects "none" for
                // First and Second: lookups go to the newer root and do not fall back to the old
                // one.
                rootObj.SetActive(false);
                rootObj.AddComponent<MgrFrame>();
                MakeScreen<FramePopup>("Other Popup", rootObj.transform());
                rootObj.SetActive(true);
                break;
            }
        }
    }
};

class MgrFrameLookupTest : public MgrFrameLookup, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(MgrFrameLookupTest, GetAnswersAsAWalkOfTheScreensWould) {
    const LookupCase c = GetParam();
    // Asked once before the change, so what an earlier lookup kept is what is tested.
    AskAll();
    Apply(c.change);
    EXPECT_EQ(Found<FrameFirst>(), c.first);
    EXPECT_EQ(Found<FrameSecond>(), c.second);
    EXPECT_EQ(Found<FramePopup>(), c.popup);
    // And again with nothing changed in between.
    EXPECT_EQ(Found<FrameFirst>(), c.first);
    EXPECT_EQ(Found<FrameSecond>(), c.second);
}

// The last argument turns the name of each row into the test's suffix, so names must be unique and
// made of letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Changes, MgrFrameLookupTest,
    ::testing::Values(
        LookupCase{"Unchanged", Change::None, "First", "Second", "Popup Screen"},
        LookupCase{"Closed", Change::CloseFirst, "First", "Second", "Popup Screen"},
        LookupCase{"Reopened", Change::CloseAndReopenFirst, "First", "Second", "Popup Screen"},
        // Destroyed objects go at the end of the frame; until then the screen is still there.
        LookupCase{"DestroyedThisFrame", Change::DestroyFirstThisFrame, "First", "Second", "Popup Screen"},
        LookupCase{"Destroyed", Change::DestroyFirst, "none", "Second", "Popup Screen"},
        LookupCase{"MadeAgain", Change::DestroyFirstAndMakeAnother, "First Again", "Second", "Popup Screen"},
        LookupCase{"AnotherBefore", Change::AddFirstBeforeTheOld, "Earlier First", "Second", "Popup Screen"},
        LookupCase{"FirstOfTwoDestroyed", Change::DestroyNestedSecond, "First", "SecondLater", "Popup Screen"},
        LookupCase{"SiblingsReordered", Change::MoveGroupLast, "First", "SecondLater", "Popup Screen"},
        LookupCase{"MovedOut", Change::MoveNestedSecondOutOfTheRoot, "First", "SecondLater", "Popup Screen"},
        LookupCase{"MovedIn", Change::MoveSecondLaterIntoTheGroupFirst, "First", "SecondLater", "Popup Screen"},
        LookupCase{"OnlyOneMovedOut", Change::MovePopupOutOfTheRoot, "First", "Second", "none"},
        LookupCase{"NewRoot", Change::NewRoot, "none", "none", "Other Popup"}),
    [](const ::testing::TestParamInfo<LookupCase>& row) { return std::string(row.param.name); });

TEST_F(MgrFrameLookup, WithoutALiveRootEveryLookupFailsWithALogLine) {
    AskAll();
    platform::DestroyImmediate(root->gameObject());
    EXPECT_EQ(Found<FrameFirst>(), "none");
    EXPECT_EQ(Found<FrameFirst>(), "none");
    // Two lookups after the root is gone give two lines: the failure is reported per call, not
    // once. The AskAll above ran with a live root and adds none.
    EXPECT_EQ(h.log().Count("MgrFrame.Get: no screen root (MgrFrame) is live"), 2);
}

}  // namespace
