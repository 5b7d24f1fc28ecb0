/*
 * Ties the names of --set to the fields of the two games' current tuning objects, each with its
 * allowed range. Apply writes through the table's pointers, and Values reads the same fields back,
 * so it shows overrides already made. The changes outlive the call, so they belong before the play
 * that should use them. Each setting is written as soon as it passes its checks: when Apply
 * returns false, the earlier ones stay in force.
 */
#include "app/sim/SimulationTuning.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <variant>

#include "investigation/services/InvestigationTuning.h"
#include "knife/KnifeTuning.h"

namespace app {
namespace {

// The pointer leads into the tuning object and owns nothing; its type also decides whether Apply
// insists on a whole number. Both ends of the range are allowed.
struct Entry {
    const char* name;
    std::variant<int*, float*> value;
    double min;
    double max;
};

// Any game other than "knife" gets the investigation table. The row order is the order of Names
// and Values, and a field's own type picks int* or float*.
std::vector<Entry> Table(const std::string& game) {
    if (game == "knife") {
        knife::KnifeTuning& t = knife::KnifeTuning::Current();
        return {
            {"roulette_price", &t.roulettePrice, 0, 1e6},
            {"shop_video_coins", &t.shopVideoCoins, 0, 1e6},
            {"win_coins_min", &t.winCoinsMin, 0, 1e6},
            {"win_coins_max", &t.winCoinsMax, 0, 1e6},
            {"box_coins_min", &t.boxCoinsMin, 0, 1e6},
            {"box_coins_max", &t.boxCoinsMax, 0, 1e6},
            {"box_tries", &t.boxTries, 1, 9},
            {"gear_share", &t.gearShare, 0, 1},
        };
    }
    investigation::InvestigationTuning& t = investigation::InvestigationTuning::Current();
    return {
        {"time_limit", &t.timeLimit, 1, 3600},
        {"wrong_tap_penalty", &t.wrongTapPenalty, 0, 3600},
        {"bought_time", &t.boughtTime, 1, 3600},
        {"time_price", &t.timePrice, 0, 1e6},
        {"time_price_step", &t.timePriceStep, 0, 1e6},
        {"lives_max", &t.liveMax, 1, 99},
        {"life_refill_seconds", &t.liveRefillSeconds, 1, 1e6},
        {"lives_refill_coins", &t.livesRefillCoins, 0, 1e6},
        {"daily_gift", &t.dailyGift, 0, 1e6},
        {"award", &t.award, 0, 1e6},
        {"award_ad_factor", &t.awardAdFactor, 1, 100},
        {"culprit_bonus", &t.culpritBonus, 0, 1e6},
    };
}

// Six significant digits hide the float's rounding: 0.1 prints as 0.1, not as 0.100000001490116.
std::string Text(const Entry& e) {
    if (auto* i = std::get_if<int*>(&e.value)) return std::to_string(**i);
    char line[32];
    std::snprintf(line, sizeof line, "%g", static_cast<double>(*std::get<float*>(e.value)));
    return line;
}

}  // namespace

std::string SimulationTuning::Names(const std::string& game) {
    std::string names;
    for (const Entry& e : Table(game)) names += (names.empty() ? "" : ", ") + std::string(e.name);
    return names;
}

std::vector<std::pair<std::string, std::string>> SimulationTuning::Values(const std::string& game) {
    std::vector<std::pair<std::string, std::string>> values;
    for (const Entry& e : Table(game)) values.emplace_back(e.name, Text(e));
    return values;
}

bool SimulationTuning::Apply(const std::string& game, const std::vector<std::string>& sets, std::string& error) {
    const std::vector<Entry> table = Table(game);
    for (const std::string& set : sets) {
        // Without an equals sign the name is the whole text, and the check below refuses it before
        // eq + 1 is used.
        const size_t eq = set.find('=');
        const std::string name = set.substr(0, eq);
        const Entry* entry = nullptr;
        for (const Entry& e : table) {
            if (name == e.name) entry = &e;
        }
        if (eq == std::string::npos || !entry) {
            error =
                "--set " + set + ": not NAME=VALUE with a known name; the " + game + " game's names are " + Names(game);
            return false;
        }
        const std::string text = set.substr(eq + 1);
        double v = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // 3.0 and 1e3 pass as whole numbers, 2.5 does not.
        const bool whole = std::holds_alternative<float*>(entry->value) || v == std::floor(v);
        // The parse must use up the text, so "5x" fails. from_chars also accepts "nan", which
        // would slip through both range comparisons, hence the isfinite test.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || !whole ||
            v < entry->min || v > entry->max) {
            char range[96];
            std::snprintf(range, sizeof range, "%s from %g to %g",
                          std::holds_alternative<int*>(entry->value) ? "a whole number" : "a number", entry->min,
                          entry->max);
            error =
                "--set " + set + ": " + name + " takes " + range + "; the " + game + " game's names are " + Names(game);
            return false;
        }
        // The table's limits, at most 1e6, keep the cast within int. A name given twice keeps its
        // last value.
        if (auto* i = std::get_if<int*>(&entry->value)) {
            **i = static_cast<int>(v);
        } else {
            *std::get<float*>(entry->value) = static_cast<float>(v);
        }
    }
    // Ranges whose ends were set apart from each other.
    const knife::KnifeTuning& k = knife::KnifeTuning::Current();
    // Checked only after all settings are in, so a pair may be raised in either order: with a max
    // of 20, min=50 followed by max=80 is accepted. By now the values are already written, even
    // when this fails.
    if (game == "knife" && (k.winCoinsMin > k.winCoinsMax || k.boxCoinsMin > k.boxCoinsMax)) {
        error = "--set: a coin draw's min is above its max (win_coins " + std::to_string(k.winCoinsMin) + " to " +
                std::to_string(k.winCoinsMax) + ", box_coins " + std::to_string(k.boxCoinsMin) + " to " +
                std::to_string(k.boxCoinsMax) + ")";
        return false;
    }
    return true;
}

}  // namespace app
