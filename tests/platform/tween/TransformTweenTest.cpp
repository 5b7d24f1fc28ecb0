// Tweens of transforms (moves, scales, rotations in each mode) and the getter/setter helpers the
// UI wraps (anchored positions, fades).
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/support/Harness.h"

namespace platform {
namespace {

// Stands in for a UI element: an anchored position and a colour behind accessors.
class FakeRect : public ComponentOf<FakeRect> {
public:
    Vector2 anchoredPosition{0, 0};
    // White is fully opaque, so a fade to alpha 0 has a visible distance to cover.
    Color color = Color::White();
};

// Compares rotations and not Euler triples, so 0 and 720 degrees about z count as equal.
float AngleTo(const Quaternion& q, const Vector3& euler) { return Quat::Angle(q, Quat::Euler(euler)); }

// Members initialize in declaration order, so the harness is running before the object is created
// and is destroyed after the two references. The object has no parent, which makes its local and
// world values the same here.
class TransformTweenTest : public testing::Test {
protected:
    harness::Harness h;
    GameObject& go = GameObject::Create("x");
    Transform& t = go.transform();
};

TEST_F(TransformTweenTest, MovesInWorldOrLocalSpace) {
    // The parent's offset tells the two spaces apart: a world target of (1, 2, 3) is local (-99,
    // 2, 3) under it, while the same numbers as a local target are world (101, 2, 3).
    Transform& parent = GameObject::Create("parent").transform();
    parent.position({100, 0, 0});
    Transform& child = GameObject::Create("child", parent).transform();
    Transform& other = GameObject::Create("other", parent).transform();
    Tweens::Move(child, {1, 2, 3}, 0.5f);
    Tweens::LocalMove(other, {1, 2, 3}, 0.5f);
    // A quarter second is exact in binary, so two frames add up to exactly 0.5 s.
    h.Step(2, 0.25f);
    EXPECT_EQ(child.position(), Vector3(1, 2, 3));
    EXPECT_EQ(other.localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(other.position(), Vector3(101, 2, 3));
}

// Three tweens share one position. Each may write its own axis only: one that wrote back a whole
// vector from its start would undo the other two. After 0.5 s, x and z have arrived and y is
// halfway to 4, at 2.
TEST_F(TransformTweenTest, OneAxisLeavesTheOthersToWhoeverMovesThem) {
    Tweens::LocalMoveY(t, 4, 1).SetEase(Ease::Linear);
    Tweens::LocalMoveX(t, 8, 0.5f).SetEase(Ease::Linear);
    Tweens::MoveZ(t, -2, 0.5f);
    h.Step(2, 0.25f);
    EXPECT_EQ(t.localPosition(), Vector3(8, 2, -2));
    Tweens::ScaleX(t, 3, 0.25f);
    h.Step(2, 0.25f);
    EXPECT_EQ(t.localPosition(), Vector3(8, 4, -2));
    EXPECT_EQ(t.localScale(), Vector3(3, 1, 1));
}

// InOutQuint is symmetric, so at half time the scale from 1 to 0 is 0.5. The second tween then
// starts from a scale of zero and has to reach a different end on each axis.
TEST_F(TransformTweenTest, ScalesUniformlyOrPerAxis) {
    Tweens::Scale(t, 0, 1).SetEase(Ease::InOutQuint);
    h.Step(2, 0.25f);
    EXPECT_FLOAT_EQ(t.localScale().x, 0.5f);
    h.Step(2, 0.25f);
    EXPECT_EQ(t.localScale(), Vector3(0, 0, 0));
    Tweens::Scale(t, {1, 0, 2}, 0.25f);
    h.Step(1, 0.25f);
    EXPECT_EQ(t.localScale(), Vector3(1, 0, 2));
}

// From 350 to 10 is 20 degrees forward through 0, or 340 back. Halfway along the short way the
// angle is 0; the long way would be at 180.
TEST_F(TransformTweenTest, FastRotationTakesTheShortWay) {
    t.localEulerAngles({0, 0, 350});
    Tweens::LocalRotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
    h.Step(2, 0.25f);
    EXPECT_LT(AngleTo(t.localRotation(), {0, 0, 0}), 1e-2f);
    h.Step(2, 0.25f);
    EXPECT_EQ(t.localRotation(), Quat::Euler(0, 0, 10));
}

// A turn to 720 ends where it began, so the short way would show no motion at all. Run as given, a
// quarter of the time is 180 degrees and half is 360, which is the same rotation as 0.
TEST_F(TransformTweenTest, Beyond360RunsTheAnglesAsGiven) {
    Tweens::LocalRotate(t, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    h.Step(1, 0.25f);
    EXPECT_LT(AngleTo(t.localRotation(), {0, 0, 180}), 1e-2f);
    h.Step(1, 0.25f);
    EXPECT_LT(AngleTo(t.localRotation(), {0, 0, 0}), 1e-2f);
}

TEST_F(TransformTweenTest, LocalAxisAddTurnsAboutTheObjectsOwnAxes) {
    // The story pieces' spin: add (0, 0, z + turns * 360) to a piece that is already turned.
    t.localEulerAngles({0, 90, 0});
    Quaternion start = t.localRotation();
    // The full turn is 765 degrees, so a quarter of it is 191.25 and its end matches a turn of 45.
    // Multiplying the added turn on the right of the start applies it about the object's own axes.
    Tweens::LocalRotate(t, {0, 0, 45 + 2 * 360}, 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    h.Step(1, 0.25f);
    EXPECT_LT(Quat::Angle(t.localRotation(), start * Quat::Euler(0, 0, 191.25f)), 1e-2f);
    h.Step(3, 0.25f);
    EXPECT_LT(Quat::Angle(t.localRotation(), start * Quat::Euler(0, 0, 45)), 1e-3f);
}

// The added turn stands on the left of the start here, which applies it about the world axes. The
// initial tilt about x matters: with no starting rotation, both orders would give the same result.
TEST_F(TransformTweenTest, WorldAxisAddTurnsAboutTheWorldAxes) {
    t.localEulerAngles({90, 0, 0});
    Quaternion start = t.rotation();
    Tweens::Rotate(t, {0, 90, 0}, 0.5f, RotateMode::WorldAxisAdd);
    h.Step(2, 0.25f);
    EXPECT_LT(Quat::Angle(t.rotation(), Quat::Euler(0, 90, 0) * start), 1e-3f);
}

TEST_F(TransformTweenTest, RotationsLoopIncrementally) {
    Tweens::LocalRotate(t, {0, 0, 90}, 0.5f, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    // Five frames are 1.25 s, or two and a half loops of 90 degrees: 90 + 90 + 45 = 225.
    // Restarting loops would show 45.
    h.Step(5, 0.25f);
    EXPECT_LT(AngleTo(t.localRotation(), {0, 0, 225}), 1e-2f);
}

TEST_F(TransformTweenTest, AnchoredMovesAndFadesGoThroughTheElementsAccessors) {
    auto& rect = go.AddComponent<FakeRect>();
    rect.anchoredPosition = {30, -2048};
    auto get = [&rect] { return rect.anchoredPosition; };
    auto set = [&rect](Vector2 p) { rect.anchoredPosition = p; };
    // The start comes from the getter, and x has to survive because the setter takes the whole
    // vector. OutBack overshoots before it settles, so only the last frame is compared exactly.
    Tweens::AnchorPosY(rect, get, set, 0, 0.5f).SetEase(Ease::OutBack);
    Tweens::Fade(
        rect, [&rect] { return rect.color; }, [&rect](Color c) { rect.color = c; }, 0, 0.5f);
    h.Step(1, 0.25f);
    EXPECT_GT(rect.anchoredPosition.y, -2048);
    EXPECT_EQ(rect.anchoredPosition.x, 30);
    h.Step(1, 0.25f);
    EXPECT_EQ(rect.anchoredPosition, Vector2(30, 0));
    EXPECT_EQ(rect.color, (Color{1, 1, 1, 0}));

    // The first pair of tweens has ended by now, so nothing else writes to the element. This pair
    // drives both axes and the whole colour, where the earlier one drove y and alpha alone.
    Tweens::AnchorPos(rect, get, set, {1000, 5}, 0.5f).SetEase(Ease::InOutFlash, 3, 0);
    Tweens::To(
        rect, [&rect] { return rect.color; }, [&rect](Color c) { rect.color = c; }, Color::Black(), 0.5f);
    h.Step(2, 0.25f);
    EXPECT_EQ(rect.anchoredPosition, Vector2(1000, 5));
    EXPECT_EQ(rect.color, Color::Black());
}

// The accessors hold a reference to the element, so a call after its destruction would touch a
// dead object. The target passed to the tween is what lets it notice. Destroy takes effect at the
// end of the next stepped frame, which still writes once: one write before, one after, then none.
TEST_F(TransformTweenTest, AnElementDestroyedMidTweenIsLeftAlone) {
    auto& rect = go.AddComponent<FakeRect>();
    int writes = 0;
    Tweens::AnchorPosX(
        rect, [&rect] { return rect.anchoredPosition; },
        [&rect, &writes](Vector2 p) {
            rect.anchoredPosition = p;
            ++writes;
        },
        100, 1);
    h.Step(1, 0.25f);
    Destroy(rect);
    h.Step(4, 0.25f);
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace platform
