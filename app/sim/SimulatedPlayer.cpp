// Sections: the random draws and a player's skill for each game; habits (sessions and breaks) and
// one launch of the game; totals kept across sessions; the seed and the run of one player; the
// result as text (Write, Read).
#include "app/sim/SimulatedPlayer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "app/bots/BotFactory.h"
#include "app/runs/AppSession.h"
#include "investigation/play/MgrGame.h"
#include "investigation/services/PlayerModel.h"
#include "knife/GameData.h"
#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/services/AdMediationSdk.h"
#include "platform/services/Haptics.h"

namespace app {
namespace {

using Plan = SimulatedPlayer::Plan;

constexpr const char* kPlayerMagic = "fingertip-simulated-player 1";

uint64_t SplitMix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

class Draw {
public:
    explicit Draw(uint64_t seed) : random_(seed) {}
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); }
    double Normal(double sd) { return std::normal_distribution<double>(0, sd)(random_); }

private:
    std::mt19937_64 random_;
};

double Clamp(double v, double lo, double hi) { return std::clamp(v, lo, hi); }

// The skill of a player: one talent from 0 to 1 (evenly spread) moves every trait, each with a little
// noise of its own; the willingness to watch ads is independent of the talent.
void DrawKnifeSkill(Draw& d, SimulatedResult& r, KnifeBot::Skill& skill) {
    const double talent = d.Uniform(0, 1);
    skill.reactionDelay = static_cast<float>(Clamp(0.15 + 0.25 * (1 - talent) + d.Normal(0.03), 0.1, 0.5));
    skill.holdDiscipline = static_cast<float>(Clamp(0.90 + 0.10 * talent + d.Normal(0.02), 0.7, 1));
    skill.adWillingness = static_cast<float>(d.Uniform(0, 1));
    r.Set("talent", talent);
    r.Set("reaction_delay", skill.reactionDelay);
    r.Set("hold_discipline", skill.holdDiscipline);
    r.Set("ad_willingness", skill.adWillingness);
}

void DrawInvestigationSkill(Draw& d, SimulatedResult& r, InvestigationBot::Skill& s) {
    const double talent = d.Uniform(0, 1);
    const auto lookScale = static_cast<float>(Clamp(1.6 - 0.9 * talent + d.Normal(0.05), 0.5, 2));
    s.lookMin *= lookScale;
    s.lookMax *= lookScale;
    s.wrongTapChance = static_cast<float>(Clamp(0.04 + 0.16 * (1 - talent) + d.Normal(0.02), 0.01, 0.3));
    s.stuckChance = static_cast<float>(Clamp(0.15 + 0.20 * (1 - talent), 0, 1));
    s.hintChance = static_cast<float>(d.Uniform(0.1, 0.6));
    s.buyTimeChance = static_cast<float>(d.Uniform(0.3, 0.95));
    s.adWillingness = s.agreeAdChance = static_cast<float>(d.Uniform(0, 1));
    r.Set("talent", talent);
    r.Set("search_time_scale", lookScale);
    r.Set("wrong_tap_chance", s.wrongTapChance);
    r.Set("stuck_chance", s.stuckChance);
    r.Set("hint_chance", s.hintChance);
    r.Set("buy_time_chance", s.buyTimeChance);
    r.Set("ad_willingness", s.adWillingness);
}

// Sessions last 8 to 30 minutes. Most breaks last 20 minutes to 3 hours with the game left in the
// background (paused); one in four is a night of 8 to 14 hours, after which the game starts anew.
struct Habit {
    struct Break {
        double seconds = 0;
        bool closesTheGame = false;
    };
    explicit Habit(uint64_t seed) : draw(seed) {}
    double SessionSeconds() { return draw.Uniform(8, 30) * 60; }
    Break NextBreak() {
        if (draw.Uniform(0, 1) < 0.25) return {draw.Uniform(8, 14) * 3600, true};
        return {draw.Uniform(1.0 / 3, 3) * 3600, false};
    }
    Draw draw;
};

// One start of the game: its options, haptics, session and bot, kept through breaks in the background.
struct Launch {
    AppOptions options;
    platform::RecordingHaptics haptics;
    std::unique_ptr<AppSession> app;
    std::unique_ptr<Bot> bot;
};

int OwnedSkins() {
    int owned = 0;
    for (int id = 1; id <= knife::GameData::MaxKnivesSkin; ++id) owned += knife::GameData::getSkinKinefInfo(id) ? 1 : 0;
    return owned;
}

// Every level of the books as loaded.
int StoryLevels() {
    int levels = 0;
    if (!investigation::MgrGame::ins) return 0;
    for (const auto& book : investigation::MgrGame::ins->books) {
        if (!book) continue;
        for (const auto& chapter : book->chapterList) levels += static_cast<int>(chapter.infoLevelList.size());
    }
    return levels;
}

investigation::PlayerModel* SimulatedInvestigationPlayer() {
    return investigation::MgrGame::ins ? investigation::MgrGame::ins->playerModel.get() : nullptr;
}

// One player's whole simulation: drawn from the plan, then played session by session (each a new
// launch or a return from the background) until the hours are up, then written up as totals.
class PlayerRun {
public:
    explicit PlayerRun(const Plan& plan);
    bool done() const { return played_ >= total_; }
    void PlaySession();
    SimulatedResult Finish();

private:
    void DrawPlayer();
    void StartOrResume();
    void Sample(int minute);
    // The investigation levels the bot won, from its plays not yet counted.
    void CountPlays();
    void EndSession();

    const Plan& plan_;
    SimulatedResult r_;
    scenes::Game game_ = scenes::Game::Knife;
    BotSetup setup_;
    Habit habit_;
    int64_t total_ = 0;
    int64_t clock_ = 0;
    int64_t played_ = 0;
    int nextMinute_ = 0;
    std::unique_ptr<Launch> launch_;
    // Totals kept across sessions (each session is a new launch with a new bot).
    BotTallies tallies_;
    int interstitials_ = 0;
    int rewarded_ = 0;
    int sessions_ = 0;
    int launches_ = 0;
    // Investigation: the levels won at least once, and how many of the bot's plays are in that set.
    std::set<int> cleared_;
    size_t playsCounted_ = 0;
    int storyLevels_ = 0;
    int storyDoneAt_ = -1;
};

uint64_t SeedOf(const Plan& plan) {
    return plan.asAutoplay ? plan.runSeed : SimulatedPlayer::PlayerSeed(plan.runSeed, plan.index);
}

PlayerRun::PlayerRun(const Plan& plan) : plan_(plan), habit_(SplitMix(SeedOf(plan) ^ 0x4ab17ULL)) {
    r_.game = plan.game;
    r_.index = plan.index;
    r_.seed = SeedOf(plan);
    game_ = GameOf(plan.game);
    DrawPlayer();
    total_ = platform::Time::SecondsToMicros(static_cast<float>(plan.hours * 3600));
    // Play starts on a Monday morning between 8 and 12 o'clock.
    clock_ = platform::Clock::FromDate(2027, 1, 4) + platform::Clock::TicksPerSecond * 3600 * 8 +
             static_cast<int64_t>(habit_.draw.Uniform(0, 4 * 3600)) * platform::Clock::TicksPerSecond;
}

// The skill of the game's bot, drawn from the player's seed; a player as autoplay plays keeps the
// bot's own.
void PlayerRun::DrawPlayer() {
    setup_.tally = plan_.asAutoplay;
    if (plan_.asAutoplay) return;
    Draw skillDraw(SplitMix(r_.seed ^ 0x5c111ULL));
    if (game_ == scenes::Game::Knife) {
        DrawKnifeSkill(skillDraw, r_, setup_.knife);
        setup_.knife.seed = SplitMix(r_.seed ^ 0xb07ULL);
    } else {
        DrawInvestigationSkill(skillDraw, r_, setup_.investigation);
    }
}

void PlayerRun::StartOrResume() {
    if (launch_) {
        // Back from the background: the clock has moved on by the break.
        platform::Clock::Set(clock_);
        launch_->app->engine().SetPaused(false);
        return;
    }
    launch_ = std::make_unique<Launch>();
    AppOptions& options = launch_->options;
    options.headless = true;
    options.autoplay = true;
    options.game = scenes::NameOf(game_);
    options.seed = r_.seed + static_cast<uint64_t>(launches_);
    options.dataDir = plan_.dataDir;
    launch_->app = std::make_unique<AppSession>(options, launch_->haptics);
    platform::Clock::Set(clock_);
    launch_->app->Start();
    BotSetup setup = setup_;
    setup.seed = options.seed;
    setup.knife.seed += static_cast<uint64_t>(launches_);
    launch_->bot = MakeBot(game_, setup);
    playsCounted_ = 0;
    ++launches_;
}

void PlayerRun::CountPlays() {
    BotTallies now;
    launch_->bot->AddTallies(now);
    for (; playsCounted_ < now.plays.size(); ++playsCounted_) {
        const LevelPlay& p = now.plays[playsCounted_];
        if (p.won) cleared_.insert(p.book * 10000 + p.chapter * 100 + p.level);
    }
}

void PlayerRun::Sample(int minute) {
    SimulatedResult::Sample s{minute, 0, 0, 0};
    if (game_ == scenes::Game::Knife) {
        // The store holds no level until the first scene has run; the first level is 1.
        s.level = std::max(1, knife::GameData::getCurrentLevel());
        s.coins = knife::GameData::getCurrentMoney();
        s.skins = OwnedSkins();
        while (static_cast<int>(r_.skinMinutes.size()) < s.skins) r_.skinMinutes.push_back(minute);
    } else {
        CountPlays();
        storyLevels_ = std::max(storyLevels_, StoryLevels());
        s.level = static_cast<int>(cleared_.size());
        if (storyDoneAt_ < 0 && storyLevels_ > 0 && s.level >= storyLevels_) storyDoneAt_ = minute;
        const investigation::PlayerModel* player = SimulatedInvestigationPlayer();
        s.coins = player ? player->coin : (r_.series.empty() ? 0 : r_.series.back().coins);
    }
    r_.series.push_back(s);
}

void PlayerRun::PlaySession() {
    const int64_t session =
        plan_.asAutoplay
            ? total_
            : std::min<int64_t>(total_ - played_,
                                platform::Time::SecondsToMicros(static_cast<float>(habit_.SessionSeconds())));
    StartOrResume();
    platform::Engine& engine = launch_->app->engine();
    Bot& bot = *launch_->bot;
    for (int64_t t = 0; t < session && !engine.quitRequested();) {
        const int64_t frame = launch_->app->FrameMicros();
        bot.BeforeFrame();
        engine.Tick(frame);
        bot.AfterFrame();
        t += frame;
        played_ += frame;
        // A minute is sampled once its first frame has run, so minute 0 shows the launched game.
        while (nextMinute_ * int64_t{60'000'000} < played_) Sample(nextMinute_++);
    }
    EndSession();
}

// The session's end: the game's standing noted, then a break in the background or the game closed.
void PlayerRun::EndSession() {
    ++sessions_;
    platform::Engine& engine = launch_->app->engine();
    const Habit::Break pause = habit_.NextBreak();
    if (game_ == scenes::Game::Knife) {
        r_.Set("level", knife::GameData::getCurrentLevel());
        r_.Set("coins", knife::GameData::getCurrentMoney());
        r_.Set("skins", OwnedSkins());
    } else if (const investigation::PlayerModel* player = SimulatedInvestigationPlayer()) {
        r_.Set("coins", player->coin);
        r_.Set("lives", player->live);
    }
    if (pause.closesTheGame || played_ >= total_ || engine.quitRequested()) {
        if (game_ == scenes::Game::Investigation) CountPlays();
        launch_->bot->AddTallies(tallies_);
        const auto& ads = platform::AdMediationSdk::Current().counters();
        interstitials_ += ads.interstitialShows;
        rewarded_ += ads.rewardedShows;
        clock_ = platform::Clock::NowTicks();
        launch_.reset();
    } else {
        engine.SetPaused(true);
        clock_ = platform::Clock::NowTicks();
    }
    clock_ += static_cast<int64_t>(pause.seconds) * platform::Clock::TicksPerSecond;
}

// The totals of every session, in the order of the players' table.
SimulatedResult PlayerRun::Finish() {
    platform::Clock::UseSystem();
    while (nextMinute_ * int64_t{60'000'000} <= played_ && !r_.series.empty()) {
        r_.series.push_back(r_.series.back());
        r_.series.back().minute = nextMinute_++;
    }
    r_.Set("sessions", sessions_);
    r_.Set("launches", launches_);
    r_.Set("hours", static_cast<double>(played_) / 3.6e9);
    r_.Set("interstitials", interstitials_);
    r_.Set("rewarded_videos", rewarded_);
    for (const auto& [name, v] : tallies_.counts) r_.Set(name, v);
    if (game_ == scenes::Game::Knife) {
        r_.levels = tallies_.levels;
    } else {
        std::set<int> chapters;
        for (const LevelPlay& p : tallies_.plays) chapters.insert(p.book * 1000 + p.chapter);
        r_.Set("chapters", static_cast<int>(chapters.size()));
        r_.plays = tallies_.plays;
        r_.Set("cleared", static_cast<double>(cleared_.size()));
        r_.Set("story_levels", storyLevels_);
        r_.Set("story_done_minute", storyDoneAt_);
    }
    return std::move(r_);
}

}  // namespace

uint64_t SimulatedPlayer::PlayerSeed(uint64_t runSeed, int index) {
    // Never 0: the engine reads a zero seed as "pick one".
    return SplitMix(runSeed * 0x100000001b3ULL + static_cast<uint64_t>(index)) | 1;
}

SimulatedResult SimulatedPlayer::Run(const Plan& plan) {
    PlayerRun run(plan);
    while (!run.done()) run.PlaySession();
    return run.Finish();
}

std::string SimulatedPlayer::Write(const SimulatedResult& r) {
    std::ostringstream out;
    out.precision(9);
    out << kPlayerMagic << ' ' << r.game << ' ' << r.index << ' ' << r.seed << '\n';
    for (const auto& [name, v] : r.values) out << "value " << name << ' ' << v << '\n';
    for (const auto& s : r.series)
        out << "sample " << s.minute << ' ' << s.level << ' ' << s.coins << ' ' << s.skins << '\n';
    for (int m : r.skinMinutes) out << "skin " << m << '\n';
    for (const auto& [level, l] : r.levels)
        out << "level " << level << ' ' << l.runs << ' ' << l.failed << ' ' << l.greedy << '\n';
    for (const auto& p : r.plays) {
        out << "play " << p.book << ' ' << p.chapter << ' ' << p.level << ' ' << p.seconds << ' ' << (p.won ? 1 : 0)
            << ' ' << p.timeups << ' ' << p.hints << ' ' << p.wrong << ' ' << p.bought << '\n';
    }
    out << "end\n";
    return out.str();
}

bool SimulatedPlayer::Read(const std::string& text, SimulatedResult& r) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line.rfind(kPlayerMagic, 0) != 0) return false;
    std::istringstream head(line.substr(std::string(kPlayerMagic).size()));
    if (!(head >> r.game >> r.index >> r.seed)) return false;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string kind;
        l >> kind;
        bool ok = true;
        if (kind == "end") return true;
        if (kind == "value") {
            std::string name;
            double v = 0;
            ok = static_cast<bool>(l >> name >> v);
            if (ok) r.Set(name, v);
        } else if (kind == "sample") {
            SimulatedResult::Sample s;
            ok = static_cast<bool>(l >> s.minute >> s.level >> s.coins >> s.skins);
            if (ok) r.series.push_back(s);
        } else if (kind == "skin") {
            int m = 0;
            ok = static_cast<bool>(l >> m);
            if (ok) r.skinMinutes.push_back(m);
        } else if (kind == "level") {
            int level = 0;
            LevelRuns runs;
            ok = static_cast<bool>(l >> level >> runs.runs >> runs.failed >> runs.greedy);
            if (ok) r.levels[level] = runs;
        } else if (kind == "play") {
            LevelPlay p;
            int won = 0;
            ok = static_cast<bool>(l >> p.book >> p.chapter >> p.level >> p.seconds >> won >> p.timeups >> p.hints >>
                                   p.wrong >> p.bought);
            p.won = won != 0;
            if (ok) r.plays.push_back(p);
        } else {
            ok = false;
        }
        if (!ok) return false;
    }
    // No end line: the player's process stopped while writing.
    return false;
}

}  // namespace app
