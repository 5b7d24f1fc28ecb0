// The sound cues and the settings muting, the sprite lookups by book, chapter and level, and the
// story template of the selected book.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "investigation/play/AniSystem.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/audio/AudioSystem.h"
#include "tests/investigation/services/ScreenFixture.h"

using investigation::MgrSound;
using investigation::MgrSprite;
using platform::AudioEvent;
using platform::AudioSystem;
using platform::Resources;
using platform::SpriteAtlas;

namespace {

// Checks the sound and sprite services against the fixture's model, audio sources and log.
// Settings travel from the model's fields through Save to the sound service, which mutes its two
// sources; the audio system's event list then shows what was played and whether it was muted.
// Sprites travel the other way: a test registers atlases or templates under a path, and the sprite
// service must build that same path from zero-based indexes. Registration therefore has to come
// before the lookup that should succeed.
class MgrSoundSpriteTest : public screens_test::ScreenFixture {
protected:
    void SetSettings(bool onSound, bool onMusic) {
        model->isOnSound = onSound;
        model->isOnMusic = onMusic;
        // Setting the fields is not enough for the sound service to follow; Save passes the change
        // on.
        model->Save();
    }

    static std::shared_ptr<SpriteAtlas> Atlas(const std::string& name, std::initializer_list<const char*> sprites) {
        auto atlas = std::make_shared<SpriteAtlas>();
        atlas->name = name;
        for (const char* s : sprites) {
            auto sprite = std::make_shared<platform::Sprite>();
            sprite->name = s;
            // The label carries the atlas name, so a test can tell which atlas a sprite came from
            // even where sprite names say nothing about it.
            sprite->label = name;
            atlas->Add(sprite);
        }
        return atlas;
    }
};

TEST_F(MgrSoundSpriteTest, EachCuePlaysItsClipOnceOnTheSoundSource) {
    // Pairs each method with the clip it must play. The names do not always match: PlayFail plays
    // "gameover".
    const std::pair<void (MgrSound::*)(), const char*> cues[] = {
        {&MgrSound::PlayClick, "click"},  {&MgrSound::PlayRight, "right"},   {&MgrSound::PlayWrong, "wrong"},
        {&MgrSound::PlayHint, "hint"},    {&MgrSound::PlayWin, "win"},       {&MgrSound::PlayFinish, "finish"},
        {&MgrSound::PlayFail, "gameover"}, {&MgrSound::PlayCountDown, "countdown"},
    };
    for (const auto& [play, clip] : cues) {
        SCOPED_TRACE(clip);
        (MgrSound::ins.get()->*play)();
        (MgrSound::ins.get()->*play)();  // a second one overlaps the first
        // Counted by clip name, so a cue that played another clip would leave its own count at 0.
        // Two calls must give two events, not one that was restarted or dropped.
        EXPECT_EQ(AudioSystem::Current().CountEvents(AudioEvent::Kind::PlayOneShot, clip), 2);
    }
    for (const AudioEvent& e : AudioSystem::Current().events()) {
        if (e.kind == AudioEvent::Kind::PlayOneShot) {
            // One-shots must come from the sound source; on the music source they would follow the
            // wrong switch.
            EXPECT_EQ(e.source, "Sound");
        }
    }
}

TEST_F(MgrSoundSpriteTest, SoundAndMusicFollowTheirOwnSwitches) {
    struct Case {
        bool onSound, onMusic;
    };
    // The four combinations show that the switches are independent: with {false, true} the sound
    // source is muted and the music source is not.
    for (Case c : {Case{false, true}, Case{true, false}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.onSound) + std::to_string(c.onMusic));
        SetSettings(c.onSound, c.onMusic);
        EXPECT_EQ(soundSource->mute, !c.onSound);
        EXPECT_EQ(musicSource->mute, !c.onMusic);
    }
}

TEST_F(MgrSoundSpriteTest, MutedCuesAreSilentAndUnmutedMusicGoesOnWhereItWas) {
    // Without music already running, the checks below on its going on would prove nothing.
    ASSERT_TRUE(musicSource->isPlaying());
    SetSettings(false, false);
    sound->PlayRight();
    // A muted cue is still played and recorded, with its muted flag set, so silence is checked on
    // the newest event and not by the lack of one.
    EXPECT_TRUE(AudioSystem::Current().events().back().muted);
    const float before = musicSource->time();
    h.RunFor(1.0f);
    EXPECT_TRUE(musicSource->isPlaying());

    SetSettings(true, true);
    EXPECT_FALSE(musicSource->mute);
    EXPECT_TRUE(musicSource->isPlaying());
    // One second passes while muted, so the position must have moved on by about 1. The 0.1 of
    // slack allows for frame steps; music started afresh would be back near 0.
    EXPECT_GT(musicSource->time(), before + 0.9f);  // not restarted
    sound->PlayRight();
    EXPECT_FALSE(AudioSystem::Current().events().back().muted);
}

TEST_F(MgrSoundSpriteTest, ANewServiceAppliesTheSettingsAtOnceAndAGoneOneListensNoMore) {
    model->isOnMusic = false;  // stored without an EventChange
    platform::GameObject& obj = platform::GameObject::Create("MgrSound2");
    // Inactive until its source is assigned: the service applies the settings when it is
    // activated, and a source assigned later would miss that.
    obj.SetActive(false);
    auto& newer = obj.AddComponent<MgrSound>();
    auto& music = obj.AddComponent<platform::AudioSource>();
    newer.aSourceMusic = &music;
    obj.SetActive(true);
    EXPECT_EQ(MgrSound::ins.get(), &newer);
    EXPECT_TRUE(music.mute);

    platform::DestroyImmediate(obj);
    // Destroying the newer service leaves ins empty; it does not go back to the first service,
    // although that one is still alive.
    EXPECT_FALSE(MgrSound::ins);
    SetSettings(false, true);  // the model no longer calls into the destroyed one
    // The first service still listens to the model, so its sources follow the new settings even
    // though ins no longer points to it.
    EXPECT_TRUE(soundSource->mute);
    EXPECT_FALSE(musicSource->mute);
}

TEST_F(MgrSoundSpriteTest, SpritesComeFromTheLevelAndChapterAtlasesByPath) {
    // Indexes count from 0 and names in paths from 1: book 0, chapter 1 gives book1 and chapter2.
    EXPECT_EQ(MgrSprite::DirChapter(0, 1), "book1/atlas/chapter2");
    EXPECT_EQ(MgrSprite::DirLevel(1, 0, 9), "book2/atlas/chapter1/levels/level10");

    // GetLevelSprite(0, 1, 2, ...) looks here: level index 2 becomes level3, directly below the
    // chapter's directory, without the "levels" part that DirLevel puts in.
    Resources::Register<SpriteAtlas>("book1/atlas/chapter2/level3", Atlas("level", {"1", "2"}));
    auto level = sprites->GetLevelSprite(0, 1, 2, "1");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->name, "1");
    EXPECT_EQ(level->label, "level");
    EXPECT_FALSE(sprites->GetLevelSprite(0, 1, 2, "9"));  // no such sprite: nothing, no atlas line
    EXPECT_FALSE(h.log().Contains("not find atlas="));

    Resources::Register<SpriteAtlas>("book1/atlas/chapter2/chapter",
                                     Atlas("chapter", {"chapter", "ending_correct", "find_clue", "knife"}));
    using Getter = platform::SpritePtr (MgrSprite::*)(int, int, std::string_view);
    // The three getters share the single chapter atlas, which is why one registered atlas serves
    // all four rows.
    const std::pair<Getter, const char*> getters[] = {
        {&MgrSprite::GetChapter, "chapter"}, {&MgrSprite::GetActor, "ending_correct"},
        {&MgrSprite::GetActor, "find_clue"}, {&MgrSprite::GetClue, "knife"}};
    MgrSprite& service = *sprites;
    for (const auto& getter : getters) {
        auto sprite = (service.*getter.first)(0, 1, getter.second);
        ASSERT_TRUE(sprite) << getter.second;
        EXPECT_EQ(sprite->name, getter.second);
        EXPECT_EQ(sprite->label, "chapter");
    }
}

TEST_F(MgrSoundSpriteTest, AMissingAtlasIsLoggedAndAtlasesAreKeptByTheServiceUntilItGoes) {
    EXPECT_FALSE(sprites->GetLevelSprite(0, 1, 3, "1"));
    EXPECT_EQ(h.log().Count("not find atlas=book1/atlas/chapter2/level4"), 1);
    EXPECT_FALSE(sprites->GetClue(1, 4, "x"));
    EXPECT_EQ(h.log().Count("not find atlas=book2/atlas/chapter5/chapter"), 1);

    const std::string path = "book2/atlas/chapter1/chapter";
    // A loader builds the atlas on demand, which lets the registry count how often it was loaded.
    Resources::RegisterLoader<SpriteAtlas>(path, [] { return Atlas("chapter", {"chapter", "ending_correct"}); });
    EXPECT_TRUE(sprites->GetChapter(1, 0, "chapter"));
    // The returned sprite is already gone here, so it is the service's own hold on the atlas that
    // keeps it from being unloaded.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0);
    EXPECT_TRUE(sprites->GetActor(1, 0, "ending_correct"));
    // Two lookups through different getters, with an unload in between, still make one load.
    EXPECT_EQ(Resources::Registry().LoadCount(path), 1);

    // Leaving the game lets go of them.
    platform::DestroyImmediate(*sprites);
    // The one atlas unloaded now is the one that could not be unloaded above: the service held the
    // last reference to it.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
}

TEST_F(MgrSoundSpriteTest, StoryAnimationComesFromTheSelectedBook) {
    // Both books get a template, so choosing the wrong book shows up as a wrong name and not
    // merely as a missing story.
    for (const char* path : {"book1/story/story2", "book2/story/story2"}) {
        auto story = platform::GameObject::CreateDetached(path);
        story->AddComponent<investigation::AniSystem>();
        Resources::RegisterTemplate(path, std::move(story));
    }
    model->bookIndex = 0;  // the level last played was in the first book
    // The two indexes differ on purpose. The selection wins: book index 1 with story index 1 gives
    // book2/story/story2.
    game->selectBookIndex = 1;
    investigation::AniSystem* ani = sprites->LoadStoryAni(1);
    ASSERT_TRUE(ani);
    EXPECT_EQ(ani->gameObject().name(), "book2/story/story2");
    EXPECT_FALSE(sprites->LoadStoryAni(2));  // no template: nothing
}

}  // namespace
