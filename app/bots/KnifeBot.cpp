/*
 * Drives the knife game by setting a pointer before each frame and reading the outcome back after
 * it. BeforeFrame measures the knife's motion and lets the phase choose the finger: Waiting taps
 * through the panels by way of BetweenRuns and ChooseTap, Playing holds unless GearAhead asks for
 * a lift, and Finishing keeps the finger up. AfterFrame closes what shows only in stored values, a
 * won level or a roulette's charge. A new GameRoot sends Playing and Finishing back to Waiting.
 * Both halves write stats_, which the three reporting methods read.
 */
#include "app/bots/KnifeBot.h"

#include "app/bots/ScreenReading.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "knife/GameData.h"
#include "knife/GameRoot.h"
#include "knife/KnifeTuning.h"
#include "knife/Player.h"
#include "knife/screens/KnivesUI.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/AdMediationSdk.h"

namespace app {

using platform::GameObject;
using platform::Vector3;

namespace {

// Where the finger rests: the middle of the screen.
const platform::Vector2 kFinger{540, 960};
// Time the knife needs to come up clear of a gear from its lowest pose, with a margin.
constexpr float kLiftSeconds = 0.35f;
// In world units, and used twice by GearAhead: it lengthens the lookahead, and it is how far
// behind the knife's position a gear's far edge still counts.
constexpr float kMargin = 0.5f;
// A screen with no button to press for this long gets its run started through the controller's
// play entry (scenes without panels).
constexpr float kSecondsBeforeGivingUp = 20.0f;

// The active objects with a tag, from the scenes' tag index (the bot looks every frame, so no walk
// of the hierarchy); f may not create, destroy or retag objects.
template <class F>
void ForEachActiveWithTag(const std::string& tag, F&& f) {
    for (const auto& scene : platform::Engine::Current().scenes().Scenes()) {
        for (GameObject* g : scene->ObjectsWithTag(tag)) {
            if (g->activeInHierarchy()) f(*g);
        }
    }
}

}  // namespace

bool KnifeBot::GearAhead(const Vector3& knife) const {
    // Until the first measured movement dir_ is zero too, so each gear would project to 0 and
    // count as ahead.
    if (speed_ <= 0) return false;
    const float lookahead = speed_ * kLiftSeconds + kMargin;
    static const std::string kGear = "Gear";
    bool ahead = false;
    ForEachActiveWithTag(kGear, [&](GameObject& gear) {
        // The walk over the tag cannot stop early, so after a hit the remaining gears skip the
        // component lookup.
        auto* shape = ahead ? nullptr : gear.GetComponent<platform::Collider>();
        if (!shape) return;
        const platform::Bounds b = shape->bounds();
        const float centre = glm::dot(b.center - knife, dir_);
        // The reach of an axis-aligned box along dir_: with dir_ (0.6, 0.8, 0) and extents (1, 2,
        // 1) it is 0.6 + 1.6 = 2.2.
        const float half = glm::dot(glm::abs(dir_), b.extents);
        // Close ahead, or still under the blade.
        if (centre - half < lookahead && centre + half > -kMargin) ahead = true;
    });
    return ahead;
}

// The first panel found showing decides alone; when it offers no button the result is false,
// without a look at the panels below it. A true result has already been booked in the stats or the
// visit state, so the caller has to press the point.
bool KnifeBot::ChooseTap(platform::Vector2& at) {
    const int coins = knife::GameData::getCurrentMoney();
    if (GameObject* faile = ShownPanel("Faile")) {
        // Revive when a video is offered, otherwise decline.
        if (!declineVideo_ && TappableButton(*faile, "AdsObject/RewardButton", at)) return ++stats_.revives, true;
        const bool declined = TappableButton(*faile, "ThanksButton", at) || TappableButton(*faile, "ExitButton", at);
        // declineVideo_ was drawn when the run failed. Without it, reaching this line means no
        // video button took taps, and that is not a video turned down.
        if (declined && declineVideo_) ++stats_.revivesDeclined;
        if (declined) declineVideo_ = false;
        return declined;
    }
    if (GameObject* succeed = ShownPanel("Succeed")) {
        if (!TappableButton(*succeed, "ContinueButton", at)) return false;
        // A hidden or unreadable amount reads as 0, so such a win adds nothing to the coins paid.
        const int won = ShownNumber(*succeed, "MoneyBg/RandomeMoney");
        stats_.paid += won;
        stats_.paidWins += won;
        return true;
    }
    if (GameObject* reward = ShownPanel("Reward")) {
        // Open boxes while tries last; the way out shows once they are spent.
        if (TappableButton(*reward, "ExitButton", at)) return true;
        for (int i = 1; i <= 9; ++i) {
            const std::string box = "Boxes/Box_" + std::to_string(i);
            platform::Transform* cover = reward->transform().Find(box + "/Cover");
            // An active cover marks a box as unopened, so boxes opened earlier are passed over and
            // the rest go in the order 1 to 9.
            if (cover && cover->gameObject().activeInHierarchy() && TappableButton(*reward, box, at)) {
                // CollectOpenedBox reads this box's amount later, and BetweenRuns chooses no other
                // tap until the name is cleared.
                openingBox_ = box;
                return true;
            }
        }
        return false;
    }
    if (GameObject* shop = ShownPanel("KnivesShop")) {
        auto* ui = shop->GetComponent<knife::KnivesUI>();
        // While the roulette turns nothing is tapped, neither a second spin nor the exit. A shop
        // without a KnivesUI counts as idle.
        const bool spinning = ui && !ui->IsIdle();
        if (spinning) return false;
        const int price = knife::KnifeTuning::Current().roulettePrice;
        // One spin per visit: once the flag is set, later calls go on to ExitButton. The menu
        // branch clears it when it taps its way into the shop.
        if (!spunThisVisit_ && coins >= price && TappableButton(*shop, "UnlockButton", at)) {
            spunThisVisit_ = true;
            // What the roulette takes is counted from the balance, not from the tap.
            spinFrom_ = coins;
            return true;
        }
        return TappableButton(*shop, "ExitButton", at);
    }
    if (GameObject* menu = ShownPanel("Main")) {
        // A roulette once the balance allows one, then play.
        const int price = knife::KnifeTuning::Current().roulettePrice;
        // Remembering the balance keeps the bot from circling between menu and shop. If a visit at
        // 500 coins charged nothing, the balance is still 500 on return, and the bot presses play.
        if (coins >= price && coins != shopVisitedAt_ && TappableButton(*menu, "KnivesButton", at)) {
            shopVisitedAt_ = coins;
            spunThisVisit_ = false;
            return true;
        }
        return TappableButton(*menu, "PlayButton", at);
    }
    return false;
}

// While the cover is still active the name stays set and the bot keeps waiting. If the Reward
// panel goes first, the box is forgotten without adding coins, so that tapping can go on.
void KnifeBot::CollectOpenedBox() {
    if (openingBox_.empty()) return;
    if (GameObject* reward = ShownPanel("Reward")) {
        platform::Transform* cover = reward->transform().Find(openingBox_ + "/Cover");
        if (cover && !cover->gameObject().activeInHierarchy()) {
            const int held = ShownNumber(*reward, openingBox_ + "/MoneyBadge/Amount");
            stats_.paid += held;
            stats_.paidBoxes += held;
            openingBox_.clear();
        }
    } else {
        openingBox_.clear();
    }
}

// Returns true only with a point to press in tapAt. A start through the root also returns false,
// since there is nothing to press then; it shows in phase_ instead.
bool KnifeBot::BetweenRuns(knife::GameRoot& root, float now, platform::Vector2& tapAt) {
    // A full-screen ad covers every button until it ends.
    if (platform::AdMediationSdk::Current().Running()) {
        // Time under an ad does not count towards kSecondsBeforeGivingUp.
        idleSince_ = now;
        return false;
    }
    if (now < waitUntil_) return false;
    // Comes before ChooseTap because clearing openingBox_ here is what allows the next box or the
    // exit to be tapped in the same call.
    CollectOpenedBox();
    if (openingBox_.empty() && ChooseTap(tapAt)) {
        idleSince_ = now;
        // One tap, then a pause for the screen it opens.
        waitUntil_ = now + 0.6f;
        return true;
    }
    if (now - idleSince_ < kSecondsBeforeGivingUp) return false;
    // No panel takes the player anywhere: start the run as the play button would.
    if (!root.player || !root.player->GameStart()) {
        root.setGameStart(true);
        // On failure idleSince_ keeps its old value, so the next call tries again without another
        // long wait.
        if (!root.player || !root.player->GameStart()) return false;
        ++stats_.forcedStarts;
    }
    OnRunStarted();
    return false;
}

// Shared by both ways into a run, the tapped play button and the forced start. levelAtStart_ is
// the level the run is booked under and the mark AfterFrame compares with to see a win. The queued
// reactions and the gear memory are emptied so that the last run's decisions do not carry over.
void KnifeBot::OnRunStarted() {
    ++stats_.runs;
    levelAtStart_ = knife::GameData::getCurrentLevel();
    phase_ = Phase::Playing;
    ++stats_.byLevel[levelAtStart_].runs;
    seen_.clear();
    gearSeen_ = ignoringGear_ = false;
}

// Makes at most one SetPointer call per frame. A tap takes two frames: the first presses at the
// button and returns early; on the next, lifting_ bars a new tap, down stays false, and the code
// at the end releases the pointer where it was pressed.
void KnifeBot::BeforeFrame() {
    if (!enabled) {
        // Lifts a finger that was down when the bot was switched off, once; after that the pointer
        // is left to whoever else sets it.
        if (fingerDown_) platform::Input::SetPointer(false, finger_);
        fingerDown_ = false;
        return;
    }
    const float now = platform::Time::time();
    knife::GameRoot* root = knife::GameRoot::ins.get();
    if (root != root_.get()) {
        // A new scene: after a won level, or the first load.
        root_ = root;
        knife_ = GameObject::Find("Knife");
        // Starting from the new knife's place keeps the jump between scenes from being measured as
        // speed.
        if (knife_) lastKnife_ = knife_->transform().position();
        // The set holds bare addresses, which objects of the new scene may reuse; old entries
        // would then hide new slices from the count.
        loose_.clear();
        // No result is booked here: wins are counted in AfterFrame, failures in the Playing case
        // below.
        if (phase_ == Phase::Finishing || phase_ == Phase::Playing) phase_ = Phase::Waiting;
        waitUntil_ = now + restartDelay;
        idleSince_ = now;
    }
    bool down = false;
    if (root && knife_) {
        const Vector3 knife = knife_->transform().position();
        const Vector3 moved = knife - lastKnife_;
        const float dt = platform::Time::deltaTime();
        // A still knife or a frame of no time keeps the last direction and speed. Normalizing a
        // zero vector would give NaN and spoil each later gear test.
        if (glm::length(moved) > 1e-5f && dt > 0) {
            dir_ = glm::normalize(moved);
            speed_ = glm::length(moved) / dt;
        }
        lastKnife_ = knife;
        const bool takesTouches = root->player && root->player->GameStart();
        switch (phase_) {
            case Phase::Waiting:
                if (takesTouches) {
                    // A tapped play button started the run.
                    OnRunStarted();
                } else if (platform::Vector2 at; !lifting_ && BetweenRuns(*root, now, at)) {
                    platform::Input::SetPointer(true, at);
                    finger_ = at;
                    fingerDown_ = true;
                    lifting_ = true;
                    // Going on to the end of the method would release the pointer in the same
                    // frame and clear lifting_.
                    return;
                }
                break;
            case Phase::Playing:
                if (!takesTouches) {
                    // The run is over: a won level shows its finish, a lost one waits for the next run.
                    bool atBoard = false;
                    static const std::string kBoard = "Board";
                    ForEachActiveWithTag(kBoard, [&](GameObject& board) {
                        // Being within 3 units of a board when touches stop is what tells a finish
                        // from a failure.
                        if (glm::length(board.transform().position() - knife) < 3.0f) atBoard = true;
                    });
                    if (atBoard) {
                        phase_ = Phase::Finishing;
                    } else {
                        ++stats_.failed;
                        Stats::LevelRuns& at = stats_.byLevel[levelAtStart_];
                        ++at.failed;
                        // Still set from the last frame played, so the run ended while the player
                        // was chopping through a gear by choice.
                        if (ignoringGear_) ++at.greedy;
                        // Drawn once per failure, so repeated looks at the Faile panel follow one
                        // decision. At a willingness of 1 the && stops before Chance, and no
                        // random number is used.
                        declineVideo_ = skill.adWillingness < 1 && !Chance(skill.adWillingness);
                        phase_ = Phase::Waiting;
                        waitUntil_ = now + restartDelay;
                    }
                } else {
                    const bool ahead = GearAhead(knife);
                    // One draw per sighting, on the frame a gear comes into reach. Gears so close
                    // together that the way never clears between them share that draw.
                    if (ahead && !gearSeen_) {
                        ignoringGear_ = skill.holdDiscipline < 1 && !Chance(skill.holdDiscipline);
                        if (ignoringGear_) ++stats_.gearsIgnored;
                    }
                    if (!ahead) ignoringGear_ = false;
                    gearSeen_ = ahead;
                    // Only the finger is delayed; the sighting and the draw above belong to the
                    // current frame.
                    down = Reacted(careless || !ahead || ignoringGear_);
                }
                break;
            case Phase::Finishing:
                break;
        }
    }
    lifting_ = false;
    // A held finger is set again each frame, while a release is sent once. It uses finger_, the
    // last pressed place, which is why finger_ is updated afterwards.
    if (down != fingerDown_ || down) platform::Input::SetPointer(down, down ? kFinger : finger_);
    if (down) finger_ = kFinger;
    fingerDown_ = down;
}

// Seeds on the first draw rather than at construction, so skill.seed may be set after the bot is
// built but has no effect once a draw was made. A p of 0 never succeeds.
bool KnifeBot::Chance(float p) {
    if (!seeded_) {
        random_.seed(skill.seed);
        seeded_ = true;
    }
    return std::uniform_real_distribution<float>(0, 1)(random_) < p;
}

// The finger does now what the player decided reactionDelay ago.
bool KnifeBot::Reacted(bool down) {
    if (skill.reactionDelay <= 0) return down;
    const float dt = platform::Time::deltaTime();
    // The delay in whole frames, rounded: 0.2 s at 60 frames a second is 12.
    const size_t frames = dt > 0 ? static_cast<size_t>(std::lround(skill.reactionDelay / dt)) : 0;
    seen_.push_back(down);
    // Until the queue outgrows the delay the finger holds. With a delay of 2 frames the first two
    // calls return true, and the third returns what was decided in the first.
    if (seen_.size() <= frames) return true;
    const bool acted = seen_.front();
    seen_.pop_front();
    return acted;
}

// Counts a slice when its body is found loose now but was not in the last call's set, so one that
// keeps falling is counted once.
void KnifeBot::CountSlices() {
    static const std::string kSlice = "fruit";
    static const std::string kFruit = "Fruits";
    looseNow_.clear();
    auto* physics = platform::Engine::Current().FindSystem<platform::PhysicsSystem>();
    if (!physics) return;
    // A loose slice falls on a body of its own; the bodies are far fewer than the slices.
    for (platform::Rigidbody* body : physics->bodies()) {
        if (body->isKinematic) continue;
        GameObject& slice = body->gameObject();
        if (!slice.CompareTag(kSlice)) continue;
        // Only slices of fruit on the track, not the gold of the celebration.
        platform::Transform* container = slice.transform().parent();
        platform::Transform* fruit = container ? container->parent() : nullptr;
        // The tag sits two levels above the slice, on the parent of its container.
        if (!fruit || !fruit->gameObject().CompareTag(kFruit)) continue;
        looseNow_.insert(&slice);
        if (!loose_.contains(&slice)) ++stats_.slices;
    }
    loose_.swap(looseNow_);
}

void KnifeBot::AfterFrame() {
    if (tally) CountSlices();
    if (spinFrom_ >= 0) {
        const int coins = knife::GameData::getCurrentMoney();
        if (coins != spinFrom_) {
            // A fall from 500 to 300 adds one roulette and 200 spent; a rise also ends the wait
            // but adds neither.
            if (coins < spinFrom_) ++stats_.roulettes;
            stats_.spent += std::max(0, spinFrom_ - coins);
            spinFrom_ = -1;
        } else if (!ShownPanel("KnivesShop")) {
            spinFrom_ = -1;  // the roulette charged nothing
        }
    }
    // The win is booked when the stored level passes the one the run began with, not when the
    // knife reaches the board.
    if (phase_ == Phase::Finishing && knife::GameData::getCurrentLevel() > levelAtStart_) {
        ++stats_.won;
        phase_ = Phase::Waiting;
    }
    if (auto* engine = tally ? platform::Engine::TryCurrent() : nullptr) {
        stats_.mostLiveObjects = std::max(stats_.mostLiveObjects, engine->LiveObjectCount());
    }
}

// Level and coins are the stored values at the time of the call; the run and slice counts are the
// bot's own.
std::string KnifeBot::ReportJson(float seconds) const {
    char line[256];
    std::snprintf(line, sizeof line,
                  "{\"game\":\"knife\",\"seconds\":%g,\"runs\":%d,\"won\":%d,\"failed\":%d,\"level\":%d,\"coins\":%d,"
                  "\"slices\":%d}",
                  static_cast<double>(seconds), stats_.runs, stats_.won, stats_.failed,
                  knife::GameData::getCurrentLevel(), knife::GameData::getCurrentMoney(), stats_.slices);
    return line;
}

void KnifeBot::LogSummary() const {
    // This figure stays 0 if tally was off throughout.
    platform::Debug::Log("autoplay: at most " + std::to_string(stats_.mostLiveObjects) + " live objects");
    platform::Debug::Log("autoplay: the screens paid " + std::to_string(stats_.paid) + " coins, roulettes took " +
                         std::to_string(stats_.spent) + ", revives " + std::to_string(stats_.revives) +
                         ", runs started without a screen " + std::to_string(stats_.forcedStarts));
}

void KnifeBot::AddTallies(BotTallies& to) const {
    const Stats& s = stats_;
    // Naming the first pair's type settles the type of the list; from bare braces alone it could
    // not be deduced.
    for (const auto& [name, v] : {std::pair<const char*, int>{"runs", s.runs},
                                  {"won", s.won},
                                  {"failed", s.failed},
                                  {"revives", s.revives},
                                  {"revives_declined", s.revivesDeclined},
                                  {"gears_ignored", s.gearsIgnored},
                                  {"earned_wins", s.paidWins},
                                  {"earned_boxes", s.paidBoxes},
                                  {"spent_roulettes", s.spent},
                                  {"roulettes", s.roulettes}}) {
        to.Count(name, v);
    }
    // Slices are counted only while the bot tallies.
    if (tally) to.Count("slices", s.slices);
    for (const auto& [level, runs] : s.byLevel) {
        // Adds to what the level already holds, so several bots can be summed into the same
        // tallies.
        LevelRuns& at = to.levels[level];
        at.runs += runs.runs;
        at.failed += runs.failed;
        at.greedy += runs.greedy;
    }
}

}  // namespace app
