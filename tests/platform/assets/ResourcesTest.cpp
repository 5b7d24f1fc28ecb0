// Resources by path: templates, sprites, atlases, text and clips; unknown paths; copies of loaded
// templates; and releasing what nothing holds any more.
#include <gtest/gtest.h>

#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "tests/support/Harness.h"

using platform::GameObject;
using platform::Resources;
using platform::SpriteAtlas;
using platform::SpritePtr;

namespace {

// A fruit part that points at its container, as the templates' components hold inner references.
class FruitPart : public platform::ComponentOf<FruitPart> {
public:
    // FruitTemplate aims this at a child of the same root. Cloning has to redirect it to the
    // copy's matching child, or a copy would go on working on the template's parts.
    platform::Ref<platform::Transform> container;
    // Null unless a test sets it. It stands for a reference that leads out of the template's tree,
    // which a clone has to carry over as it is.
    platform::Ref<GameObject> outside;
    // Counts the Awake calls on this one component, so a test can tell a template, which must stay
    // at 0, from a live copy, which must reach 1.
    int awakes = 0;
    void Awake() override { ++awakes; }
};

// Builds a root with one "container" child that holds slice_0 to slice_2, then puts a FruitPart on
// the root that refers to that child. The caller owns the whole tree through the returned pointer
// and normally hands it to RegisterTemplate.
std::unique_ptr<GameObject> FruitTemplate(const std::string& name) {
    auto root = GameObject::CreateDetached(name);
    // Parented to the detached root's transform, so the container and its slices belong to the
    // template's tree.
    GameObject& container = GameObject::Create("container", root->transform());
    for (int i = 0; i < 3; ++i) GameObject::Create("slice_" + std::to_string(i), container.transform());
    root->AddComponent<FruitPart>().container = &container.transform();
    return root;
}

// Fills in the name alone, which is what the atlas lookups go by. Each call makes a new object, so
// two sprites of one name can still be told apart by pointer.
SpritePtr MakeSprite(const std::string& name) {
    auto s = std::make_shared<platform::Sprite>();
    s->name = name;
    return s;
}

// "patch/a" is the beginning of "patch/ab", so a lookup that matched on prefixes could answer with
// the wrong sprite. There is no "pic" among the four, which the tests use as a name that must
// miss.
std::shared_ptr<SpriteAtlas> LevelAtlas() {
    return std::make_shared<SpriteAtlas>("level3", std::vector<SpritePtr>{MakeSprite("1"), MakeSprite("2"),
                                                                          MakeSprite("patch/a"), MakeSprite("patch/ab")});
}

// The registry on its own: no scenes and none of the game's content.
harness::HarnessOptions Bare() {
    harness::HarnessOptions o;
    o.registerScenes = false;
    return o;
}

// GoogleTest builds a new fixture object for each test, so each one gets its own harness and
// begins with a registry that holds nothing from the test before.
class ResourcesTest : public ::testing::Test {
protected:
    harness::Harness h{Bare()};
};

TEST_F(ResourcesTest, ARegisteredTemplateLoadsByPath) {
    Resources::RegisterTemplate("Fruits/fruit_3", FruitTemplate("fruit_3"));
    GameObject* t = Resources::Load<GameObject>("Fruits/fruit_3");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), "fruit_3");
    EXPECT_EQ(Resources::Load<GameObject>("Fruits/fruit_3"), t) << "the same template every time";
    // Asking for a component type at a template's path goes through the template's root, so the
    // answer is the very component GetComponent finds there and not a separate asset.
    EXPECT_EQ(Resources::Load<FruitPart>("Fruits/fruit_3"), t->GetComponent<FruitPart>()) << "a component of its root";
    EXPECT_EQ(t->GetComponent<FruitPart>()->awakes, 0) << "a template never runs callbacks";
}

TEST_F(ResourcesTest, ATemplateBuilderRunsOnFirstLoadOnly) {
    int builds = 0;
    // This overload takes a function in place of a finished object. The counter is captured by
    // reference, so it has to outlive each load that might run the builder.
    Resources::RegisterTemplate("FadeBg", [&builds] {
        ++builds;
        return GameObject::CreateDetached("FadeBg");
    });
    // Registering alone must not build anything; the cost falls on the first Load.
    EXPECT_EQ(builds, 0);
    GameObject* a = Resources::Load<GameObject>("FadeBg");
    GameObject* b = Resources::Load<GameObject>("FadeBg");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(builds, 1);
}

TEST_F(ResourcesTest, AnInstanceOfALoadedTemplatePointsIntoItself) {
    // Made as an ordinary object and not under the template's root, so a clone has no counterpart
    // for it.
    GameObject& world = GameObject::Create("world");
    auto tmpl = FruitTemplate("fruit_6");
    // Has to be set before the template is moved into the registry, because tmpl is empty after
    // the move.
    tmpl->GetComponent<FruitPart>()->outside = &world;
    Resources::RegisterTemplate("Fruits/fruit_6", std::move(tmpl));
    GameObject* t = Resources::Load<GameObject>("Fruits/fruit_6");

    GameObject& copy = platform::Instantiate(*t);
    EXPECT_EQ(copy.name(), "fruit_6(Clone)");
    auto* part = copy.GetComponent<FruitPart>();
    ASSERT_NE(part, nullptr);
    // Both containers bear the same name, so only comparing addresses shows whether the reference
    // was redirected. A plain member copy would still hold the template's container and fail here.
    EXPECT_EQ(part->container.get(), copy.transform().Find("container")) << "the copy's own container";
    EXPECT_EQ(part->outside.get(), &world) << "references outside the template are kept";
    EXPECT_EQ(part->awakes, 1);
    // Cloning must leave the source untouched: the template's reference still leads to its own
    // child, ready for the next copy.
    EXPECT_EQ(t->GetComponent<FruitPart>()->container.get(), t->transform().Find("container"));
    EXPECT_EQ(copy.transform().Find("container")->childCount(), 3);
}

// One row for each kind of asset. A lambda without captures converts to a plain function pointer,
// which lets Load calls with different return types share one table.
struct MissingCase {
    const char* kind;
    bool (*loadsNothing)(std::string_view);
};

TEST_F(ResourcesTest, AnUnknownPathYieldsNoneOfAnyKind) {
    const MissingCase cases[] = {
        {"template", [](std::string_view p) { return Resources::Load<GameObject>(p) == nullptr; }},
        {"component", [](std::string_view p) { return Resources::Load<FruitPart>(p) == nullptr; }},
        {"sprite", [](std::string_view p) { return Resources::Load<platform::Sprite>(p) == nullptr; }},
        {"atlas", [](std::string_view p) { return Resources::Load<SpriteAtlas>(p) == nullptr; }},
        {"text", [](std::string_view p) { return Resources::Load<platform::TextAsset>(p) == nullptr; }},
        {"clip", [](std::string_view p) { return Resources::Load<platform::AudioClip>(p) == nullptr; }},
    };
    for (const MissingCase& c : cases) {
        // Each kind must write its own message. Without clearing, the line logged for the first
        // row would satisfy the check for all the later ones.
        h.log().Clear();
        EXPECT_TRUE(c.loadsNothing("book9/atlas/chapter1/level1")) << c.kind;
        EXPECT_TRUE(h.log().Contains("nothing registered at \"book9/atlas/chapter1/level1\"")) << c.kind;
    }
}

TEST_F(ResourcesTest, AssetsLoadByPathAndType) {
    Resources::Register("GameUI/Num/2", MakeSprite("2"));
    Resources::Register("book1/atlas/chapter2/level3", LevelAtlas());
    Resources::Register("book1/book", std::make_shared<platform::TextAsset>(platform::TextAsset{"book", "<Game/>"}));
    // 4410 samples at 44100 a second make 0.1 s, the length checked after loading.
    auto clip = std::make_shared<platform::AudioClip>(platform::AudioClip::FromSamples("click", std::vector<float>(4410)));
    Resources::Register("Sound/click", clip);

    SpritePtr sprite = Resources::Load<platform::Sprite>("GameUI/Num/2");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "2");
    auto atlas = Resources::Load<SpriteAtlas>("book1/atlas/chapter2/level3");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->spriteCount(), 4);
    // Checks the full name, slash included, against its near neighbour "patch/a".
    EXPECT_EQ(atlas->GetSprite("patch/ab")->name, "patch/ab");
    EXPECT_EQ(atlas->GetSprite("pic"), nullptr) << "a two-picture level has no \"pic\"";
    EXPECT_EQ(Resources::Load<platform::TextAsset>("book1/book")->text, "<Game/>");
    auto loadedClip = Resources::Load<platform::AudioClip>("Sound/click");
    ASSERT_TRUE(loadedClip);
    EXPECT_NEAR(loadedClip->length, 0.1f, 1e-6f);

    // The path is taken, but by a sprite. A load has to compare the type as well as the path and
    // answer null on a mismatch, never hand back a pointer of the wrong type.
    EXPECT_EQ(Resources::Load<SpriteAtlas>("GameUI/Num/2"), nullptr) << "another type at that path";
    EXPECT_TRUE(h.log().Contains("another type"));
    EXPECT_EQ(Resources::Load<GameObject>("GameUI/Num/2"), nullptr);
}

TEST_F(ResourcesTest, UnusedLoadedAssetsAreReleasedAndLoadAgain) {
    // The two registrations differ in what may be released: this one gives a function that can
    // make the atlas again, the next gives a finished atlas that could not be remade. Only the
    // second counts as loaded so far.
    Resources::RegisterLoader<SpriteAtlas>("book1/atlas/chapter2/level3", [] { return LevelAtlas(); });
    Resources::Register("book1/atlas/chapter2/chapter", LevelAtlas());
    auto& registry = Resources::Registry();
    EXPECT_EQ(registry.loadedAssetCount(), 1) << "a loader loads on first use";

    // A level holds its pictures, not the atlas (nothing caches atlases).
    SpritePtr pic1 = Resources::Load<SpriteAtlas>("book1/atlas/chapter2/level3")->GetSprite("1");
    // The atlas pointer was a temporary and is already gone; only the sprite is held. The load
    // count of 1 is the baseline for the checks that follow.
    EXPECT_EQ(registry.LoadCount("book1/atlas/chapter2/level3"), 1);
    auto held = Resources::Load<SpriteAtlas>("book1/atlas/chapter2/level3");
    // Nobody held the atlas between the two loads, yet it was not made again: a loaded asset stays
    // in the registry until UnloadUnusedAssets is called.
    EXPECT_EQ(registry.LoadCount("book1/atlas/chapter2/level3"), 1) << "loaded once while in memory";
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0) << "the atlas is still held";

    held.reset();
    // With the last outside holder gone, the call releases the atlas and returns how many it let
    // go. The resident atlas has no outside holder either, but is not counted.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
    EXPECT_EQ(registry.loadedAssetCount(), 1) << "the resident atlas stays";
    // The sprite pointer shares ownership, so releasing the atlas drops only the atlas's own hold
    // on the picture.
    EXPECT_EQ(pic1->name, "1") << "a sprite still shown outlives its atlas";

    pic1.reset();  // the level ends
    auto again = Resources::Load<SpriteAtlas>("book1/atlas/chapter2/level3");
    ASSERT_TRUE(again);
    EXPECT_EQ(registry.LoadCount("book1/atlas/chapter2/level3"), 2) << "loaded again after release";
    EXPECT_EQ(again->spriteCount(), 4);
}

TEST_F(ResourcesTest, ReplacingATemplateKeepsTheOldOneValid) {
    Resources::RegisterTemplate("PopupBg", GameObject::CreateDetached("old"));
    // A plain pointer that owns nothing. It stays valid after the replacement only because the old
    // template is kept alive elsewhere, not destroyed when its path is taken over.
    GameObject* old = Resources::Load<GameObject>("PopupBg");
    Resources::RegisterTemplate("PopupBg", GameObject::CreateDetached("new"));
    EXPECT_EQ(Resources::Load<GameObject>("PopupBg")->name(), "new");
    EXPECT_EQ(old->name(), "old") << "still alive for whoever held it";
}

TEST_F(ResourcesTest, ClearForgetsEverything) {
    Resources::RegisterTemplate("FadeBg", GameObject::CreateDetached("FadeBg"));
    Resources::Register("Sound/click", std::make_shared<platform::AudioClip>());
    Resources::Clear();
    // Contains asks about the registration itself; the loads below then confirm that a template
    // and an asset are both gone.
    EXPECT_FALSE(Resources::Registry().Contains("FadeBg"));
    EXPECT_EQ(Resources::Load<GameObject>("FadeBg"), nullptr);
    EXPECT_EQ(Resources::Load<platform::AudioClip>("Sound/click"), nullptr);
}

TEST(ResourcesPerEngine, EachEngineStartsEmpty) {
    {
        // The inner scope destroys this harness before the next one is made, so the template
        // registered here has to go with it. Resources is reached through static calls, which
        // makes such a leftover easy to cause.
        harness::Harness h(Bare());
        Resources::RegisterTemplate("FadeBg", GameObject::CreateDetached("FadeBg"));
        ASSERT_NE(Resources::Load<GameObject>("FadeBg"), nullptr);
    }
    harness::Harness h(Bare());
    EXPECT_EQ(Resources::Load<GameObject>("FadeBg"), nullptr);
}

TEST(SpriteAtlasTest, ASpriteOfTheSameNameReplacesTheOld) {
    SpriteAtlas atlas("chapter", {MakeSprite("find_clue"), MakeSprite("ending_wrong")});
    auto replacement = MakeSprite("find_clue");
    atlas.Add(replacement);
    // A null sprite is ignored. Two sprites at the start, one replaced by name and one null leave
    // the count at 2.
    atlas.Add(nullptr);
    EXPECT_EQ(atlas.spriteCount(), 2);
    // Compares pointers, since the old and new sprites have the same name and a name check could
    // not tell them apart.
    EXPECT_EQ(atlas.GetSprite("find_clue"), replacement);
}

}  // namespace
