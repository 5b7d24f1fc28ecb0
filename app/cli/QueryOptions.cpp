/*
 * Turns a page's query string into AppOptions, one name=value pair at a time. ParseQuery splits
 * the text first and decodes each half afterwards, then finds the option by name: a table serves
 * those that take one of a few names, branches serve the rest. A refused value leaves its option
 * untouched and adds a line to problems, so parsing goes on to the end whatever the query holds.
 */
#include "app/cli/QueryOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace app {

namespace {

// -1 marks a character that is no hex digit; Decoded tests for it before it combines two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A malformed escape stays as it stands.
std::string Decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            // "%2B" gives 2 * 16 + 11 = 43, a plus sign. The result is not looked at again, so an
            // encoded plus stays a plus and does not become a space.
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The match is exact, case included: "Knife" is refused.
bool OneOf(const std::vector<std::string>& names, const std::string& value) {
    return std::find(names.begin(), names.end(), value) != names.end();
}

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : "|") + n;
    return out;
}

}  // namespace

QueryOptions ParseQuery(std::string_view query) {
    QueryOptions out;
    AppOptions& o = out.options;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        // Splitting comes before decoding, so an encoded "%26" stays part of its value.
        const size_t amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        // Without the npos case, amp + 1 would wrap round to 0 and the last pair would be parsed
        // forever.
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        const size_t eq = pair.find('=');
        const std::string name = Decoded(pair.substr(0, eq));
        // A name without '=' has an empty value, so a bare "autoplay" is refused rather than taken
        // as 1.
        const std::string value = eq == std::string_view::npos ? std::string() : Decoded(pair.substr(eq + 1));
        // What is wrong with the value, with the default that is kept instead.
        std::string why;
        // The parameters that take one of a few names, as their flags do.
        const struct {
            const char* name;
            const std::vector<std::string>& values;
            // A reference into out.options: writing through the chosen row sets the option itself.
            // When a parameter is repeated, the last accepted value stands.
            std::string& option;
        } choices[] = {{"game", kGameNames, o.game},
                       {"ads", kAdsNames, o.ads},
                       {"splash", kSplashNames, o.splash},
                       {"analytics", kAnalyticsNames, o.analytics}};
        auto choice = std::find_if(std::begin(choices), std::end(choices), [&](const auto& c) { return name == c.name; });
        if (choice != std::end(choices)) {
            // For analytics an empty option stands for the stored answer, hence the separate
            // wording in the message.
            if (OneOf(choice->values, value)) choice->option = value;
            else why = "is not " + Joined(choice->values) + "; using " + (choice->option.empty() ? "the stored answer" : choice->option);
        } else if (name == "autoplay" || name == "log") {
            bool& flag = name == "log" ? out.log : o.autoplay;
            if (value == "1" || value == "0") flag = value == "1";
            else why = "is not 0 or 1; using 0";
        } else if (name == "seed") {
            const std::string problem = SeedProblem(value);
            // SeedProblem has already accepted the text, so the result of from_chars is not
            // examined. On refusal the message names the seed in force, which an earlier pair may
            // have set.
            if (problem.empty()) std::from_chars(value.data(), value.data() + value.size(), o.seed);
            else why = problem + "; using " + std::to_string(o.seed);
        } else if (name == "seconds") {
            const std::string problem = SecondsProblem(value);
            if (problem.empty()) o.seconds = static_cast<float>(std::strtod(value.c_str(), nullptr));
            else why = problem + "; the run goes on until the page closes";
        } else {
            out.problems.push_back("unknown parameter \"" + name + "\" ignored (known: game, autoplay, seed, ads, "
                                   "splash, analytics, seconds, log)");
            continue;
        }
        // Still empty when the value was taken. A parameter given twice with bad values gets two
        // lines.
        if (!why.empty()) out.problems.push_back("bad parameter " + name + "=\"" + value + "\": " + why);
    }
    return out;
}

}  // namespace app
