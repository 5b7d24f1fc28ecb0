// The store file's text: writing it in one pass over the sorted values, reading it as a stream of
// parser events straight into the values. Both stay linear in the number of keys.
//
// Sections: UTF-8 and JSON string writing; the canonical text and its checksum; the reader of
// parser events (Reader) and the last-wins sort of its members; Encode, Decode and ValidUtf8.
#include "platform/prefs/PrefFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>
#include <vector>

namespace platform {
namespace {

using nlohmann::json;

// Length of the valid UTF-8 sequence (RFC 3629, as the JSON library checks it) at `s`, or 0.
size_t Utf8SequenceLength(std::string_view s) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto inRange = [&](size_t i, unsigned lo, unsigned hi) {
        return i < s.size() && byte(i) >= lo && byte(i) <= hi;
    };
    const unsigned b0 = byte(0);
    if (b0 < 0x80) {
        return 1;
    }
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        return inRange(1, 0x80, 0xBF) ? 2 : 0;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80;
        const unsigned hi = b0 == 0xED ? 0x9F : 0xBF;
        return inRange(1, lo, hi) && inRange(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = b0 == 0xF4 ? 0x8F : 0xBF;
        return inRange(1, lo, hi) && inRange(2, 0x80, 0xBF) && inRange(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// A JSON string as the JSON library writes it without ASCII escaping, so files written before stay
// byte for byte what this writes: the short escapes, \u00xx for other control characters, UTF-8 as
// it is, and U+FFFD for each byte that does not start a valid sequence.
void AppendQuoted(std::string& out, std::string_view s) {
    out += '"';
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const size_t n = Utf8SequenceLength(s.substr(i));
            if (n == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\u%04x", c);
                    out += hex;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

void AppendValue(std::string& out, int value) { out += std::to_string(value); }
void AppendValue(std::string& out, const std::string& value) { AppendQuoted(out, value); }

// `{"k":v,...}` compact, or one member a line indented under a member of the top object.
template <typename Map>
void AppendObject(std::string& out, const Map& map, bool pretty) {
    if (map.empty()) {
        out += "{}";
        return;
    }
    out += pretty ? "{\n" : "{";
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) {
            out += pretty ? ",\n" : ",";
        }
        first = false;
        if (pretty) {
            out += "    ";
        }
        AppendQuoted(out, key);
        out += pretty ? ": " : ":";
        AppendValue(out, value);
    }
    out += pretty ? "\n  }" : "}";
}

// The document without its checksum; `pretty` leaves it open for the checksum member to follow.
std::string Canonical(const PrefValues& values, bool pretty) {
    std::string out;
    out += pretty ? "{\n  \"version\": " : "{\"version\":";
    out += std::to_string(PrefFile::kVersion);
    out += pretty ? ",\n  \"ints\": " : ",\"ints\":";
    AppendObject(out, values.ints, pretty);
    out += pretty ? ",\n  \"strings\": " : ",\"strings\":";
    AppendObject(out, values.strings, pretty);
    if (!pretty) {
        out += '}';
    }
    return out;
}

// FNV-1a 64 of the compact JSON text.
std::string ChecksumOf(std::string_view compact) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : compact) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// One member of "ints" or "strings" as it came; a wrong value is kept as unset so that a later
// duplicate key can still replace it, as it would in a parsed document.
template <typename T>
struct Member {
    std::string key;
    std::optional<T> value;
};

// Parser events turned into the values: the top object's members are looked at, anything else is
// skipped without being kept. A member given twice counts as the last one, as in a parsed document.
// Returning false stops the parser, for a limit or a wrong shape.
class Reader {
public:
    bool null() { return Scalar(); }
    bool boolean(bool) { return Scalar(); }
    bool number_integer(json::number_integer_t v) {
        const bool fits = v >= INT_MIN && v <= INT_MAX;
        return Scalar(std::to_string(v), fits ? std::optional<int>(static_cast<int>(v)) : std::nullopt);
    }
    bool number_unsigned(json::number_unsigned_t v) {
        const bool fits = v <= static_cast<json::number_unsigned_t>(INT_MAX);
        return Scalar(std::to_string(v), fits ? std::optional<int>(static_cast<int>(v)) : std::nullopt);
    }
    bool number_float(json::number_float_t, const json::string_t&) { return Scalar(); }
    bool string(json::string_t& s) { return Scalar({}, std::nullopt, &s); }
    bool binary(json::binary_t&) { return Scalar(); }
    bool start_object(std::size_t) { return Open(true); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_array() { return Close(); }
    bool key(json::string_t& k);
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    std::string stop;  // why reading stopped early for a limit
    bool topIsObject = false;
    std::optional<std::string> version;  // the number as written, when it is an integer
    std::optional<std::string> checksum;
    bool intsSeen = false;
    bool stringsSeen = false;
    std::vector<Member<int>> ints;
    std::vector<Member<std::string>> strings;

private:
    enum class Where { Other, Version, Checksum, Ints, Strings };

    // A value that is not a container: `integer` is the text of an integer, `fits` its value when it
    // is a 32-bit one, `text` the content of a string.
    bool Scalar(std::string integer = {}, std::optional<int> fits = std::nullopt, std::string* text = nullptr);
    // Forgets the top-level member about to be given again.
    void Replace(bool object);
    bool Open(bool object);
    bool Close() {
        --depth_;
        return true;
    }

    int depth_ = 0;             // of the container the next event belongs to; the top object is 1
    Where top_ = Where::Other;  // the top-level member being read
    std::size_t keys_ = 0;
};

bool Reader::key(json::string_t& k) {
    if (depth_ == 1) {
        top_ = k == "version"    ? Where::Version
               : k == "checksum" ? Where::Checksum
               : k == "ints"     ? Where::Ints
               : k == "strings"  ? Where::Strings
                                 : Where::Other;
        return true;
    }
    if (depth_ == 2 && (top_ == Where::Ints || top_ == Where::Strings)) {
        if (++keys_ > PrefFile::kMaxKeys) {
            stop = "more than " + std::to_string(PrefFile::kMaxKeys) + " keys";
            return false;
        }
        if (top_ == Where::Ints) {
            ints.push_back({std::move(k), std::nullopt});
        } else {
            strings.push_back({std::move(k), std::nullopt});
        }
    }
    return true;
}

void Reader::Replace(bool object) {
    switch (top_) {
        case Where::Version: version.reset(); break;
        case Where::Checksum: checksum.reset(); break;
        case Where::Ints:
            intsSeen = object;
            ints.clear();
            break;
        case Where::Strings:
            stringsSeen = object;
            strings.clear();
            break;
        case Where::Other: break;
    }
}

bool Reader::Scalar(std::string integer, std::optional<int> fits, std::string* text) {
    if (depth_ == 1) {
        Replace(false);
        if (top_ == Where::Version && !integer.empty()) {
            version = std::move(integer);
        } else if (top_ == Where::Checksum && text) {
            checksum = std::move(*text);
        }
    } else if (depth_ == 2 && top_ == Where::Ints && !ints.empty()) {
        ints.back().value = fits;
    } else if (depth_ == 2 && top_ == Where::Strings && !strings.empty()) {
        strings.back().value = text ? std::optional<std::string>(std::move(*text)) : std::nullopt;
    }
    return true;
}

bool Reader::Open(bool object) {
    if (depth_ == 0) {
        topIsObject = object;
        if (!object) {
            return false;
        }
    } else if (depth_ == 1) {
        Replace(object);
        if (!object) {
            top_ = Where::Other;  // the elements of an array are no members
        }
    }
    if (++depth_ > PrefFile::kMaxNesting) {
        stop = "nested deeper than " + std::to_string(PrefFile::kMaxNesting) + " levels";
        return false;
    }
    return true;
}

// The last member of each key, in key order: one pass when the keys come sorted, as Encode writes them.
template <typename T>
void SortLastWins(std::vector<Member<T>>& members) {
    const auto byKey = [](const Member<T>& a, const Member<T>& b) { return a.key < b.key; };
    if (!std::is_sorted(members.begin(), members.end(), byKey)) {
        std::stable_sort(members.begin(), members.end(), byKey);
    }
    std::vector<Member<T>> unique;
    unique.reserve(members.size());
    for (Member<T>& m : members) {
        if (!unique.empty() && unique.back().key == m.key) {
            unique.back() = std::move(m);
        } else {
            unique.push_back(std::move(m));
        }
    }
    members = std::move(unique);
}

}  // namespace

std::string PrefFile::Checksum(const PrefValues& values) { return ChecksumOf(Canonical(values, false)); }

std::string PrefFile::Encode(const PrefValues& values) {
    std::string out = Canonical(values, true);
    out += ",\n  \"checksum\": ";
    AppendQuoted(out, Checksum(values));
    out += "\n}\n";
    return out;
}

std::optional<PrefValues> PrefFile::Decode(std::string_view text, std::string& reason) {
    if (text.size() > kMaxFileBytes) {
        reason = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    Reader r;
    const bool complete = json::sax_parse(text, &r, json::input_format_t::json, true);
    if (!complete || !r.topIsObject) {
        reason = r.stop.empty() ? "not valid JSON" : r.stop;
        return std::nullopt;
    }
    if (!r.version) {
        reason = "no version";
        return std::nullopt;
    }
    if (*r.version != std::to_string(kVersion)) {
        reason = "unknown version " + *r.version;
        return std::nullopt;
    }
    if (!r.checksum) {
        reason = "no checksum";
        return std::nullopt;
    }
    if (!r.intsSeen || !r.stringsSeen) {
        reason = "no \"ints\" or \"strings\" object";
        return std::nullopt;
    }

    SortLastWins(r.ints);
    SortLastWins(r.strings);
    PrefValues values;
    for (Member<int>& m : r.ints) {
        if (!m.value) {
            reason = "the value of \"" + m.key + "\" is not a 32-bit integer";
            return std::nullopt;
        }
        values.ints.emplace_hint(values.ints.end(), std::move(m.key), *m.value);
    }
    for (Member<std::string>& m : r.strings) {
        if (!m.value || values.ints.count(m.key) != 0) {
            reason = "the value of \"" + m.key + "\" is not a string";
            return std::nullopt;
        }
        values.strings.emplace_hint(values.strings.end(), std::move(m.key), std::move(*m.value));
    }
    if (*r.checksum != Checksum(values)) {
        reason = "checksum mismatch";
        return std::nullopt;
    }
    return values;
}

std::string PrefFile::ValidUtf8(std::string_view text, bool& changed) {
    // Nearly all text is plain ASCII: skip it a byte at a time, decode only the rest.
    size_t i = 0;
    const auto nextInvalid = [&] {
        while (i < text.size()) {
            if (static_cast<unsigned char>(text[i]) < 0x80) {
                ++i;
                continue;
            }
            const size_t n = Utf8SequenceLength(text.substr(i));
            if (n == 0) {
                return;
            }
            i += n;
        }
    };
    nextInvalid();
    changed = i < text.size();
    if (!changed) {
        return std::string(text);
    }

    std::string out(text.substr(0, i));
    while (i < text.size()) {
        out += "\xEF\xBF\xBD";
        const size_t start = ++i;
        nextInvalid();
        out.append(text.substr(start, i - start));
    }
    return out;
}

}  // namespace platform
