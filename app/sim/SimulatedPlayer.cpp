// Sections: the random draws and a player's skill for each game; habits (sessions and breaks) and
// one launch of the game; totals kept across sessions; the seed and the run of one player; the
// result as text (Write, Read).
#include "app/sim/SimulatedPlayer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>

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

constexpr const char* kMagic = "fingertip-simulated-player 1";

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
void DrawKnifeSkill(Draw& d, SimulatedResult& r, AutoplayBot::Skill& skill) {
    const double talent = d.Uniform(0, 1);
    skill.reactionDelay = static_cast<float>(Clamp(0.15 + 0.25 * (1 - talent) + d.Normal(0.03), 0.1, 0.5));
    skill.holdDiscipline = static_cast<float>(Clamp(0.90 + 0.10 * talent + d.Normal(0.02), 0.7, 1));
    skill.adWillingness = static_cast<float>(d.Uniform(0, 1));
    r.Set("talent", talent);
    r.Set("reaction_delay", skill.reactionDelay);
    r.Set("hold_discipline", skill.holdDiscipline);
    r.Set("ad_willingness", skill.adWillingness);
}

struct InvestigationSkill {
    float lookScale = 1;
    float wrongTap = 0.12f;
    float stuck = 0.25f;
    float hint = 0.3f;
    float buyTime = 0.75f;
    float ads = 1;
    bool drawn = false;
};

void DrawInvestigationSkill(Draw& d, SimulatedResult& r, InvestigationSkill& s) {
    const double talent = d.Uniform(0, 1);
    s.lookScale = static_cast<float>(Clamp(1.6 - 0.9 * talent + d.Normal(0.05), 0.5, 2));
    s.wrongTap = static_cast<float>(Clamp(0.04 + 0.16 * (1 - talent) + d.Normal(0.02), 0.01, 0.3));
    s.stuck = static_cast<float>(Clamp(0.15 + 0.20 * (1 - talent), 0, 1));
    s.hint = static_cast<float>(d.Uniform(0.1, 0.6));
    s.buyTime = static_cast<float>(d.Uniform(0.3, 0.95));
    s.ads = static_cast<float>(d.Uniform(0, 1));
    s.drawn = true;
    r.Set("talent", talent);
    r.Set("search_time_scale", s.lookScale);
    r.Set("wrong_tap_chance", s.wrongTap);
    r.Set("stuck_chance", s.stuck);
    r.Set("hint_chance", s.hint);
    r.Set("buy_time_chance", s.buyTime);
    r.Set("ad_willingness", s.ads);
}

void Apply(const InvestigationSkill& s, InvestigationBot& bot) {
    if (!s.drawn) return;
    bot.lookMin *= s.lookScale;
    bot.lookMax *= s.lookScale;
    bot.wrongTapChance = s.wrongTap;
    bot.stuckChance = s.stuck;
    bot.hintChance = s.hint;
    bot.buyTimeChance = s.buyTime;
    bot.agreeAdChance = s.ads;
    bot.adWillingness = s.ads;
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
    std::optional<AutoplayBot> bot;
    std::optional<InvestigationBot> detective;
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

investigation::PlayerModel* Player() {
    return investigation::MgrGame::ins ? investigation::MgrGame::ins->playerModel.get() : nullptr;
}

// Totals kept across sessions (each session is a new launch with new bots).
struct Totals {
    AutoplayBot::Stats knife;
    InvestigationBot::Stats detective;
    int interstitials = 0;
    int rewarded = 0;
    int sessions = 0;
    int launches = 0;
};

void AddKnife(AutoplayBot::Stats& to, const AutoplayBot::Stats& s) {
    to.runs += s.runs;
    to.won += s.won;
    to.failed += s.failed;
    to.slices += s.slices;
    to.revives += s.revives;
    to.forcedStarts += s.forcedStarts;
    to.paid += s.paid;
    to.spent += s.spent;
    to.paidWins += s.paidWins;
    to.paidBoxes += s.paidBoxes;
    to.roulettes += s.roulettes;
    to.gearsIgnored += s.gearsIgnored;
    to.revivesDeclined += s.revivesDeclined;
    for (const auto& [level, runs] : s.byLevel) {
        AutoplayBot::Stats::LevelRuns& at = to.byLevel[level];
        at.runs += runs.runs;
        at.failed += runs.failed;
        at.greedy += runs.greedy;
    }
}

void AddDetective(InvestigationBot::Stats& to, const InvestigationBot::Stats& s) {
    to.levels += s.levels;
    to.won += s.won;
    to.lost += s.lost;
    to.timeups += s.timeups;
    to.found += s.found;
    to.wrong += s.wrong;
    to.hints += s.hints;
    to.gifts += s.gifts;
    to.timeBought += s.timeBought;
    to.awardVideos += s.awardVideos;
    to.lifeVideos += s.lifeVideos;
    to.livesBought += s.livesBought;
    to.plays.insert(to.plays.end(), s.plays.begin(), s.plays.end());
}

}  // namespace

uint64_t SimulatedPlayer::PlayerSeed(uint64_t runSeed, int index) {
    // Never 0: the engine reads a zero seed as "pick one".
    return SplitMix(runSeed * 0x100000001b3ULL + static_cast<uint64_t>(index)) | 1;
}

SimulatedResult SimulatedPlayer::Run(const Plan& plan) {
    SimulatedResult r;
    r.game = plan.game;
    r.index = plan.index;
    r.seed = plan.asAutoplay ? plan.runSeed : PlayerSeed(plan.runSeed, plan.index);
    const bool knifeGame = plan.game != "investigation";
    Draw skillDraw(SplitMix(r.seed ^ 0x5c111ULL));
    AutoplayBot::Skill knifeSkill;
    InvestigationSkill detectiveSkill;
    if (!plan.asAutoplay) {
        if (knifeGame) {
            DrawKnifeSkill(skillDraw, r, knifeSkill);
            knifeSkill.seed = SplitMix(r.seed ^ 0xb07ULL);
        } else {
            DrawInvestigationSkill(skillDraw, r, detectiveSkill);
        }
    }
    Habit habit(SplitMix(r.seed ^ 0x4ab17ULL));
    const int64_t total = platform::Time::SecondsToMicros(static_cast<float>(plan.hours * 3600));
    // Play starts on a Monday morning between 8 and 12 o'clock.
    int64_t clock = platform::Clock::FromDate(2027, 1, 4) + platform::Clock::TicksPerSecond * 3600 * 8 +
                    static_cast<int64_t>(habit.draw.Uniform(0, 4 * 3600)) * platform::Clock::TicksPerSecond;
    Totals totals;
    int64_t played = 0;
    int nextMinute = 0;
    std::unique_ptr<Launch> game;
    // Investigation: the levels won at least once, and how many of the bot's plays are in that set.
    std::set<int> cleared;
    size_t playsCounted = 0;
    int storyLevels = 0;
    int storyDoneAt = -1;
    while (played < total) {
        const int64_t session =
            plan.asAutoplay
                ? total
                : std::min<int64_t>(total - played,
                                    platform::Time::SecondsToMicros(static_cast<float>(habit.SessionSeconds())));
        if (!game) {
            game = std::make_unique<Launch>();
            game->options.headless = true;
            game->options.autoplay = true;
            game->options.game = knifeGame ? "knife" : "investigation";
            game->options.seed = r.seed + static_cast<uint64_t>(totals.launches);
            game->options.dataDir = plan.dataDir;
            game->app = std::make_unique<AppSession>(game->options, game->haptics);
            platform::Clock::Set(clock);
            game->app->Start();
            if (knifeGame) {
                game->bot.emplace();
                game->bot->skill = knifeSkill;
                game->bot->skill.seed = knifeSkill.seed + static_cast<uint64_t>(totals.launches);
                game->bot->tally = plan.asAutoplay;
            } else {
                game->detective.emplace(game->options.seed);
                Apply(detectiveSkill, *game->detective);
                playsCounted = 0;
            }
            ++totals.launches;
        } else {
            // Back from the background: the clock has moved on by the break.
            platform::Clock::Set(clock);
            game->app->engine().SetPaused(false);
        }
        std::optional<AutoplayBot>& bot = game->bot;
        std::optional<InvestigationBot>& detective = game->detective;
        platform::Engine& engine = game->app->engine();
        auto countPlays = [&] {
            const auto& plays = detective->stats().plays;
            for (; playsCounted < plays.size(); ++playsCounted) {
                const auto& p = plays[playsCounted];
                if (p.won) cleared.insert(p.book * 10000 + p.chapter * 100 + p.level);
            }
        };
        auto sample = [&](int minute) {
            SimulatedResult::Sample s{minute, 0, 0, 0};
            if (knifeGame) {
                // The store holds no level until the first scene has run; the first level is 1.
                s.level = std::max(1, knife::GameData::getCurrentLevel());
                s.coins = knife::GameData::getCurrentMoney();
                s.skins = OwnedSkins();
                while (static_cast<int>(r.skinMinutes.size()) < s.skins) r.skinMinutes.push_back(minute);
            } else {
                countPlays();
                storyLevels = std::max(storyLevels, StoryLevels());
                s.level = static_cast<int>(cleared.size());
                if (storyDoneAt < 0 && storyLevels > 0 && s.level >= storyLevels) storyDoneAt = minute;
                const investigation::PlayerModel* player = Player();
                s.coins = player ? player->coin : (r.series.empty() ? 0 : r.series.back().coins);
            }
            r.series.push_back(s);
        };
        for (int64_t t = 0; t < session && !engine.quitRequested();) {
            const int64_t frame = game->app->FrameMicros();
            if (bot) bot->BeforeFrame();
            if (detective) detective->BeforeFrame();
            engine.Tick(frame);
            if (bot) bot->AfterFrame();
            if (detective) detective->AfterFrame();
            t += frame;
            played += frame;
            // A minute is sampled once its first frame has run, so minute 0 shows the launched game.
            while (nextMinute * int64_t{60'000'000} < played) sample(nextMinute++);
        }
        ++totals.sessions;
        const Habit::Break pause = habit.NextBreak();
        if (knifeGame) {
            r.Set("level", knife::GameData::getCurrentLevel());
            r.Set("coins", knife::GameData::getCurrentMoney());
            r.Set("skins", OwnedSkins());
        } else if (const investigation::PlayerModel* player = Player()) {
            r.Set("coins", player->coin);
            r.Set("lives", player->live);
        }
        if (pause.closesTheGame || played >= total || engine.quitRequested()) {
            if (bot) AddKnife(totals.knife, bot->stats());
            if (detective) {
                countPlays();
                AddDetective(totals.detective, detective->stats());
            }
            const auto& ads = platform::AdMediationSdk::Current().counters();
            totals.interstitials += ads.interstitialShows;
            totals.rewarded += ads.rewardedShows;
            clock = platform::Clock::NowTicks();
            game.reset();
        } else {
            engine.SetPaused(true);
            clock = platform::Clock::NowTicks();
        }
        clock += static_cast<int64_t>(pause.seconds) * platform::Clock::TicksPerSecond;
    }
    platform::Clock::UseSystem();
    while (nextMinute * int64_t{60'000'000} <= played && !r.series.empty()) {
        r.series.push_back(r.series.back());
        r.series.back().minute = nextMinute++;
    }
    r.Set("sessions", totals.sessions);
    r.Set("launches", totals.launches);
    r.Set("hours", static_cast<double>(played) / 3.6e9);
    r.Set("interstitials", totals.interstitials);
    r.Set("rewarded_videos", totals.rewarded);
    if (knifeGame) {
        const AutoplayBot::Stats& s = totals.knife;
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
            r.Set(name, v);
        }
        // Slices are counted only where a single autoplay run counts them.
        if (plan.asAutoplay) r.Set("slices", s.slices);
        r.levels = s.byLevel;
    } else {
        const InvestigationBot::Stats& s = totals.detective;
        std::set<int> chapters;
        for (const auto& p : s.plays) chapters.insert(p.book * 1000 + p.chapter);
        for (const auto& [name, v] : {std::pair<const char*, int>{"levels", s.levels},
                                      {"won", s.won},
                                      {"lost", s.lost},
                                      {"timeups", s.timeups},
                                      {"found", s.found},
                                      {"wrong", s.wrong},
                                      {"hints", s.hints},
                                      {"time_bought", s.timeBought},
                                      {"gifts", s.gifts},
                                      {"award_videos", s.awardVideos},
                                      {"life_videos", s.lifeVideos},
                                      {"lives_bought", s.livesBought},
                                      {"chapters", static_cast<int>(chapters.size())}}) {
            r.Set(name, v);
        }
        r.plays = s.plays;
        r.Set("cleared", static_cast<double>(cleared.size()));
        r.Set("story_levels", storyLevels);
        r.Set("story_done_minute", storyDoneAt);
    }
    return r;
}

std::string SimulatedPlayer::Write(const SimulatedResult& r) {
    std::ostringstream out;
    out.precision(9);
    out << kMagic << ' ' << r.game << ' ' << r.index << ' ' << r.seed << '\n';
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
    if (!std::getline(in, line) || line.rfind(kMagic, 0) != 0) return false;
    std::istringstream head(line.substr(std::string(kMagic).size()));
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
            AutoplayBot::Stats::LevelRuns runs;
            ok = static_cast<bool>(l >> level >> runs.runs >> runs.failed >> runs.greedy);
            if (ok) r.levels[level] = runs;
        } else if (kind == "play") {
            InvestigationBot::Stats::Play p;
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
