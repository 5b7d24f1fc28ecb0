#include "investigation/art/ArtObjects.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <map>
#include <set>

#include "investigation/art/ArtObjectShapes.h"
#include "investigation/art/ArtPen.h"
#include "investigation/art/ArtRandom.h"

namespace investigation {
namespace {

using platform::Color;

const std::map<std::string, ArtObjectShapes::Kind, std::less<>>& Table() {
    static const auto table = [] {
        std::map<std::string, ArtObjectShapes::Kind, std::less<>> t;
        for (auto& k : ArtObjectShapes::Household()) t.emplace(k.name, k);
        for (auto& k : ArtObjectShapes::Outdoor()) t.emplace(k.name, k);
        for (auto& k : ArtObjectShapes::Fine()) t.emplace(k.name, k);
        return t;
    }();
    return table;
}

// What each kind is like in a scene: its side when nothing crowds it and where it can be.
struct Nature {
    float size;
    ArtObjects::Placement placement;
};

const std::map<std::string, Nature, std::less<>>& Natures() {
    using P = ArtObjects::Placement;
    // A slim thing (a glass) needs more height than its looks would give it for its difference to
    // stay wide enough to see.
    constexpr float kLarge = 112, kMedium = 92, kSlim = 88, kSmall = 76, kTiny = 68;
    static const std::map<std::string, Nature, std::less<>> table = {
        {"bag", {kMedium, P::Stands}},      {"barrel", {kLarge, P::Stands}},   {"beard", {kSmall, P::Stands}},
        {"bird", {kSmall, P::Flies}},       {"boat", {kLarge, P::Floor}},      {"book", {kSmall, P::Stands}},
        {"boot", {kMedium, P::Stands}},      {"bottle", {kSmall, P::Stands}},   {"calendar", {kMedium, P::Hangs}},
        {"can", {kSmall, P::Stands}},       {"candle", {kSmall, P::Stands}},   {"case", {kLarge, P::Stands}},
        {"clock", {kSmall, P::Stands}},     {"cloth", {kMedium, P::Stands}},   {"coal", {kMedium, P::Floor}},
        {"coat", {kLarge, P::Hangs}},       {"cobweb", {kMedium, P::Hangs}},   {"crate", {kLarge, P::Stands}},
        {"crowbar", {kMedium, P::Stands}},  {"cup", {kTiny, P::Stands}},       {"flag", {kMedium, P::Hangs}},
        {"flower", {kSmall, P::Stands}},    {"footprint", {kMedium, P::Floor}}, {"frame", {kMedium, P::Hangs}},
        {"glass", {kSlim, P::Stands}},      {"glasses", {kTiny, P::Stands}},   {"glove", {kSmall, P::Stands}},
        {"hat", {kMedium, P::Stands}},      {"hatch", {kLarge, P::Floor}},     {"horn", {kMedium, P::Stands}},
        {"kettle", {kMedium, P::Stands}},   {"key", {kTiny, P::Stands}},       {"lamp", {kMedium, P::Stands}},
        {"lantern", {kMedium, P::Stands}},  {"latch", {kSmall, P::Hangs}},     {"lens", {kMedium, P::Stands}},
        {"letter", {kSmall, P::Stands}},    {"map", {kLarge, P::Hangs}},       {"marks", {kMedium, P::Hangs}},
        {"oar", {kLarge, P::Stands}},       {"paper", {kSmall, P::Stands}},    {"pencil", {kTiny, P::Stands}},
        {"radio", {kMedium, P::Stands}},    {"ring", {kTiny + 4, P::Stands}},      {"rope", {kMedium, P::Stands}},
        {"stamp", {kTiny, P::Stands}},      {"stove", {kLarge, P::Floor}},     {"torch", {kSmall, P::Stands}},
        {"umbrella", {kLarge, P::Stands}},
        // A museum's, a library's and a studio's things: a medal in its case is as small as a ring,
        // a painting, a statue or an easel as large as a suitcase.
        {"brush", {kSmall, P::Stands}},     {"candlestick", {kSlim, P::Stands}}, {"decanter", {kSlim, P::Stands}},
        {"easel", {kLarge, P::Floor}},      {"globe", {kMedium, P::Stands}},    {"inkwell", {kSmall, P::Stands}},
        {"ladder", {kLarge, P::Floor}},     {"medal", {kTiny + 4, P::Stands}},  {"painting", {kLarge, P::Hangs}},
        {"palette", {kMedium, P::Stands}},  {"statue", {kLarge, P::Stands}},    {"vase", {kMedium, P::Stands}},
    };
    return table;
}

}  // namespace

ArtObjects::Placement ArtObjects::PlacementOf(std::string_view kind) {
    auto it = Natures().find(kind);
    return it != Natures().end() ? it->second.placement : Placement::Stands;
}

float ArtObjects::NaturalSize(std::string_view kind) {
    auto it = Natures().find(kind);
    return it != Natures().end() ? it->second.size : 92.0f;
}

bool ArtObjects::Knows(std::string_view kind) { return Table().contains(kind); }

const std::vector<std::string>& ArtObjects::Kinds() {
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> k;
        for (const auto& [name, kind] : Table()) k.push_back(name);
        return k;
    }();
    return kinds;
}

namespace {

// Words that name a kind by another name: a bust is drawn as a statue, an ink pot as an inkwell.
const std::map<std::string, std::string, std::less<>>& OtherNames() {
    static const std::map<std::string, std::string, std::less<>> names = {
        {"bust", "statue"},        {"sculpture", "statue"},     {"figurine", "statue"}, {"portrait", "painting"},
        {"picture", "painting"},   {"canvas", "painting"},      {"ink", "inkwell"},     {"inkpot", "inkwell"},
        {"candelabra", "candlestick"}, {"carafe", "decanter"},  {"urn", "vase"},        {"medallion", "medal"},
        {"paintbrush", "brush"},   {"envelope", "letter"},
    };
    return names;
}

// The kind one word of a name stands for, a plural's singular too; empty when none.
std::string KindOfWord(std::string_view word) {
    auto known = [](std::string_view w) -> std::string {
        if (ArtObjects::Knows(w)) return std::string(w);
        auto other = OtherNames().find(w);
        return other != OtherNames().end() ? other->second : std::string();
    };
    if (std::string kind = known(word); !kind.empty()) return kind;
    if (word.size() > 1 && word.back() == 's') {
        if (std::string kind = known(word.substr(0, word.size() - 1)); !kind.empty()) return kind;
        // "brushes", "boxes": the plural that adds -es.
        if (word.size() > 3 && word.ends_with("es")) return known(word.substr(0, word.size() - 2));
    }
    return {};
}

// The kinds a name that suggests nothing is given: everyday things, the same ones whatever the
// library holds besides, so that a book's unnamed objects keep their looks as the library grows
// and a museum piece never turns up on a beach by chance.
const std::vector<std::string>& EverydayKinds() {
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> k;
        for (const auto& group : {ArtObjectShapes::Household(), ArtObjectShapes::Outdoor()}) {
            for (const ArtObjectShapes::Kind& kind : group) k.push_back(kind.name);
        }
        std::sort(k.begin(), k.end());
        return k;
    }();
    return kinds;
}

}  // namespace

std::string ArtObjects::KindForName(std::string_view name) {
    if (Knows(name)) return std::string(name);
    // Words of the name: "wet_boots" finds boot, "second_cup" finds cup, "marble_bust" a statue.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('_', start);
        std::string_view word = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (std::string kind = KindOfWord(word); !kind.empty()) return kind;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const std::vector<std::string>& kinds = EverydayKinds();
    return kinds[ArtRandom::Hash(name) % kinds.size()];
}

ArtObjects::Style ArtObjects::DefaultStyle(std::string_view kind, uint64_t seed) {
    auto it = Table().find(kind);
    const ArtObjectShapes::Kind& k = it != Table().end() ? it->second : Table().at("crate");
    ArtRandom random(seed);
    Style style;
    style.main = ArtPen::Shade(ArtPen::Hex(k.main), random.Range(0.9f, 1.1f));
    style.accent = ArtPen::Hex(k.accent);
    return style;
}

ArtObjects::Style ArtObjects::NamedStyle(std::string_view kind, std::string_view name, uint64_t seed) {
    static const std::set<std::string_view> ladies = {"lady", "ladies", "woman", "madam", "miss", "mrs", "girl"};
    static const std::set<std::string_view> gentlemen = {"sir", "lord", "gentleman", "man", "mr", "boy"};
    Style style = DefaultStyle(kind, seed);
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('_', start);
        std::string_view word = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (ladies.contains(word) || gentlemen.contains(word)) {
            style.lady = ladies.contains(word);
            break;
        }
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return style;
}

ArtObjects::Style ArtObjects::Recoloured(const Style& style) {
    Style out = style;
    out.recoloured = true;
    return out;
}

namespace {

// Turns a colour to another hue; greys, white and black take on a colour. Lightness is kept off
// the extremes so the change always shows.
void TurnHue(uint8_t* px) {
    float r = px[0] / 255.0f, g = px[1] / 255.0f, b = px[2] / 255.0f;
    float hi = std::max({r, g, b}), lo = std::min({r, g, b});
    float l = (hi + lo) * 0.5f, d = hi - lo;
    float s = d <= 1e-6f ? 0.0f : d / (1.0f - std::fabs(2.0f * l - 1.0f));
    float h = 0.0f;
    if (d > 1e-6f) {
        if (hi == r) h = std::fmod((g - b) / d + 6.0f, 6.0f);
        else if (hi == g) h = (b - r) / d + 2.0f;
        else h = (r - g) / d + 4.0f;
        h *= 60.0f;
    }
    if (s < 0.15f) {
        h = l > 0.5f ? 205.0f : 10.0f;
        s = 0.65f;
    } else {
        h = std::fmod(h + 180.0f, 360.0f);
    }
    l = std::clamp(l, 0.22f, 0.78f);
    float c = (1.0f - std::fabs(2.0f * l - 1.0f)) * s;
    float x = c * (1.0f - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1.0f));
    float m = l - c * 0.5f;
    float rgb[3] = {0, 0, 0};
    int sector = static_cast<int>(h / 60.0f) % 6;
    static constexpr int kOrder[6][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}};
    rgb[kOrder[sector][0]] = c;
    rgb[kOrder[sector][1]] = x;
    for (int i = 0; i < 3; ++i) px[i] = static_cast<uint8_t>(std::clamp(rgb[i] + m, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

void ArtObjects::Draw(platform::PixelCanvas& canvas, std::string_view kind, platform::Vector2 centre, float size,
                      const Style& style) {
    if (!(size > 0.0f) || !std::isfinite(centre.x) || !std::isfinite(centre.y) || size > 4096.0f) return;
    auto it = Table().find(kind);
    const ArtObjectShapes::Kind& k = it != Table().end() ? it->second : Table().at("crate");
    float h = size * 0.5f;
    // The object is painted on a layer of its own square and laid over the picture: nothing it
    // paints can leak beyond the square, which is what the difference check relies on.
    int x0 = static_cast<int>(std::floor(centre.x - h)), y0 = static_cast<int>(std::floor(centre.y - h));
    int x1 = static_cast<int>(std::ceil(centre.x + h)), y1 = static_cast<int>(std::ceil(centre.y + h));
    platform::PixelCanvas layer(x1 - x0, y1 - y0);
    ArtPen pen(layer, {centre.x - static_cast<float>(x0), centre.y - static_cast<float>(y0)}, h, h);
    k.draw(pen, style);
    if (style.recoloured || style.alternate) {
        std::vector<uint8_t> px = layer.pixels();
        for (int y = 0; y < layer.height(); ++y) {
            for (int x = 0; x < layer.width(); ++x) {
                int from = style.alternate ? layer.width() - 1 - x : x;
                std::array<uint8_t, 4> p = layer.PixelAt(from, y);
                // Shadows and faint glows keep their colour; only the object's body turns.
                if (style.recoloured && p[3] > 96) TurnHue(p.data());
                std::copy(p.begin(), p.end(), &px[(static_cast<size_t>(y) * static_cast<size_t>(layer.width()) + static_cast<size_t>(x)) * 4]);
            }
        }
        layer = platform::PixelCanvas::FromPixels(layer.width(), layer.height(), std::move(px));
    }
    canvas.Draw(layer, x0, y0);
}

}  // namespace investigation
