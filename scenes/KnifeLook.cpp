/*
 * Holds the colours and shapes of the knife game as tables built on first use, plus the formulas
 * for blade and fruit outlines. Each table is a function-local static, so the references handed
 * out stay valid while the program runs, and sprite painters that run later depend on that.
 * Lookups by name or id fall back to a default entry instead of failing. BladeOutline picks a
 * formula per blade and lets Rows sample and normalise it, while Profile and Bend are evaluated
 * point by point for a fruit's body.
 */
#include "scenes/KnifeLook.h"

#include <algorithm>
#include <cmath>

#include "knife/LevelConfigure.h"

namespace scenes {

using platform::Color;

namespace {

// A clear colour in the seeds or leaf slot means the fruit has none.
constexpr Color kNone = Color::Clear();

// The cut face shows the colour the fruit's juice splashes in: one colour, kept with the juice.
Color Flesh(const char* name) { return knife::LevelConfigure::getFruitColor(std::string(name) + "(Clone)"); }

// Each entry lists name, form, skin, mark, rind, flesh, seeds and leaf by position. The last six
// are all colours, so two swapped values still compile. Flesh asks LevelConfigure for the juice
// colour, which is why this runs on the first call of Fruits() and not during static
// initialisation.
std::array<FruitLook, KnifeLook::kFruitCount> MakeFruits() {
    // Skins are spread over the colour wheel and lightness so any three targets differ at a glance.
    return {{
        {"fruit_1", FruitForm::Egg, {0.55f, 0.36f, 0.17f, 1}, {0.4f, 0.25f, 0.1f, 1}, {0.55f, 0.42f, 0.22f, 1},
         Flesh("fruit_1"), {0.08f, 0.06f, 0.04f, 1}, kNone},
        {"fruit_2", FruitForm::Long, {1.0f, 0.86f, 0.2f, 1}, {0.36f, 0.24f, 0.1f, 1}, {0.97f, 0.93f, 0.62f, 1},
         Flesh("fruit_2"), kNone, kNone},
        {"fruit_3", FruitForm::Striped, {0.1f, 0.4f, 0.15f, 1}, {0.45f, 0.72f, 0.3f, 1}, {0.88f, 0.95f, 0.75f, 1},
         Flesh("fruit_3"), {0.12f, 0.1f, 0.08f, 1}, kNone},
        {"fruit_4", FruitForm::Leafy, {0.58f, 0.87f, 0.24f, 1}, {0.82f, 0.9f, 0.3f, 1}, {0.96f, 0.98f, 0.72f, 1},
         Flesh("fruit_4"), {0.4f, 0.25f, 0.1f, 1}, {0.2f, 0.55f, 0.12f, 1}},
        {"fruit_5", FruitForm::Scaled, {0.93f, 0.2f, 0.56f, 1}, {0.55f, 0.85f, 0.3f, 1}, {0.85f, 0.15f, 0.45f, 1},
         Flesh("fruit_5"), {0.1f, 0.05f, 0.1f, 1}, {0.45f, 0.8f, 0.3f, 1}},
        {"fruit_6", FruitForm::Crowned, {0.86f, 0.07f, 0.1f, 1}, {1.0f, 0.88f, 0.35f, 1}, {0.98f, 0.45f, 0.5f, 1},
         Flesh("fruit_6"), kNone, {0.15f, 0.6f, 0.2f, 1}},
        {"fruit_7", FruitForm::Bulb, {1.0f, 0.5f, 0.05f, 1}, {0.55f, 0.7f, 0.15f, 1}, {1.0f, 0.82f, 0.42f, 1},
         Flesh("fruit_7"), {0.1f, 0.08f, 0.06f, 1}, kNone},
        {"fruit_8", FruitForm::Round, {0.36f, 0.12f, 0.5f, 1}, {0.55f, 0.38f, 0.72f, 1}, {0.5f, 0.1f, 0.45f, 1},
         Flesh("fruit_8"), kNone, {0.4f, 0.25f, 0.12f, 1}},
        {"fruit_9", FruitForm::Block, {0.2f, 0.32f, 0.82f, 1}, {0.55f, 0.66f, 0.96f, 1}, {0.9f, 0.92f, 1.0f, 1},
         Flesh("fruit_9"), kNone, kNone},
    }};
}

// Rows from y 0 to 1 of x(y) pairs, then stretched so the widest row spans -0.5..0.5.
template <class F>
std::vector<BladeRow> Rows(int n, F spans) {
    // Takes n + 1 samples, both ends included, so n must be at least 1.
    std::vector<BladeRow> rows;
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i <= n; ++i) {
        const float y = static_cast<float>(i) / static_cast<float>(n);
        auto [l, r] = spans(y);
        // The order is forced because a formula's two sides can cross: at the Chef's tip they are
        // -0.38 and -0.5, and the row needs left <= right.
        rows.push_back({y, std::min(l, r), std::max(l, r)});
        lo = std::min(lo, std::min(l, r));
        hi = std::max(hi, std::max(l, r));
    }
    // The extent is measured over all rows together, so a curved blade fills less than the full
    // width at each height. The Katana runs from -0.5 to about 1.04, a scale of about 0.65, and
    // its guard row of -0.5..0.5 becomes -0.5..0.15. If all spans have zero width, the scale stays
    // 1 to avoid dividing by zero.
    const float scale = hi > lo ? 1.0f / (hi - lo) : 1.0f;
    for (BladeRow& row : rows) {
        row.left = (row.left - lo) * scale - 0.5f;
        row.right = (row.right - lo) * scale - 0.5f;
    }
    return rows;
}

// The base is clamped because a negative one with a fractional exponent gives NaN. The clamp also
// switches terms off: the Chef's (y - 0.8) / 0.2 is -1.5 at y = 0.5 and must add nothing there,
// where a plain square would give 2.25.
float Pow(float x, float p) { return std::pow(std::max(x, 0.0f), p); }

}  // namespace

const std::array<FruitLook, KnifeLook::kFruitCount>& KnifeLook::Fruits() {
    static const std::array<FruitLook, kFruitCount> fruits = MakeFruits();
    return fruits;
}

// Kept apart from Fruits(), so loops over the fruits do not meet it and have to add it themselves.
// Its flesh is written here instead of coming from LevelConfigure.
const FruitLook& KnifeLook::GoldBar() {
    static const FruitLook bar{"bullion", FruitForm::Bar, {1.0f, 0.74f, 0.1f, 1}, {1.0f, 0.9f, 0.45f, 1},
                               {0.88f, 0.6f, 0.08f, 1}, {1.0f, 0.82f, 0.3f, 1}, kNone, kNone};
    return bar;
}

const FruitLook& KnifeLook::Fruit(const std::string& name) {
    // Without the suffix, find returns npos and substr keeps the whole name; "fruit_3(Clone)"
    // becomes "fruit_3".
    const std::string bare = name.substr(0, name.find("(Clone)"));
    for (const FruitLook& f : Fruits()) {
        if (f.name == bare) return f;
    }
    // "bullion" gets here as well, simply by matching no fruit.
    return GoldBar();
}

// The entries stand in id order, one per blade form. The second value scales the common blade
// width: the Cleaver's 1.45 makes 1.45 * 0.28 = 0.406 world units. The double-edged ones are the
// Dagger, Wavy and Leaf blades, whose outlines are even on both sides of their centre line.
const KnifeSkinLook& KnifeLook::Skin(int id) {
    static const std::array<KnifeSkinLook, kSkinCount> skins{{
        {BladeForm::Chef, 1.0f, false, {0.8f, 0.82f, 0.86f, 1}, {0.97f, 0.98f, 1.0f, 1}, {0.42f, 0.42f, 0.45f, 1},
         {0.32f, 0.18f, 0.1f, 1}},
        {BladeForm::Cleaver, 1.45f, false, {0.92f, 0.24f, 0.24f, 1}, {1.0f, 0.78f, 0.76f, 1}, {0.5f, 0.5f, 0.52f, 1},
         {0.14f, 0.14f, 0.16f, 1}},
        {BladeForm::Dagger, 0.95f, true, {0.27f, 0.52f, 0.96f, 1}, {0.75f, 0.87f, 1.0f, 1}, {0.95f, 0.75f, 0.2f, 1},
         {0.12f, 0.16f, 0.35f, 1}},
        {BladeForm::Serrated, 0.9f, false, {0.3f, 0.8f, 0.36f, 1}, {0.78f, 0.98f, 0.78f, 1}, {0.45f, 0.45f, 0.48f, 1},
         {0.2f, 0.3f, 0.15f, 1}},
        {BladeForm::Scimitar, 1.2f, false, {1.0f, 0.78f, 0.2f, 1}, {1.0f, 0.95f, 0.65f, 1}, {0.7f, 0.5f, 0.1f, 1},
         {0.5f, 0.1f, 0.1f, 1}},
        {BladeForm::Wavy, 1.0f, true, {0.64f, 0.38f, 0.92f, 1}, {0.88f, 0.78f, 1.0f, 1}, {0.75f, 0.76f, 0.8f, 1},
         {0.12f, 0.1f, 0.14f, 1}},
        {BladeForm::Tanto, 0.9f, false, {0.2f, 0.84f, 0.86f, 1}, {0.8f, 1.0f, 1.0f, 1}, {0.1f, 0.1f, 0.12f, 1},
         {0.16f, 0.2f, 0.3f, 1}},
        {BladeForm::Leaf, 1.25f, true, {0.96f, 0.5f, 0.76f, 1}, {1.0f, 0.86f, 0.93f, 1}, {0.7f, 0.25f, 0.45f, 1},
         {0.95f, 0.93f, 0.9f, 1}},
        {BladeForm::Katana, 0.75f, false, {0.16f, 0.16f, 0.2f, 1}, {0.78f, 0.8f, 0.88f, 1}, {0.9f, 0.7f, 0.2f, 1},
         {0.55f, 0.08f, 0.1f, 1}},
    }};
    // Id 3 reads index 2, the Dagger; 0, 10 or a negative id reads index 0, the Chef.
    return skins[static_cast<size_t>(id >= 1 && id <= kSkinCount ? id - 1 : 0)];
}

const GearLook& KnifeLook::Gear() {
    static const GearLook gear{12, {0.74f, 0.76f, 0.8f, 1}, {0.88f, 0.2f, 0.18f, 1}, {0.3f, 0.3f, 0.33f, 1}};
    return gear;
}

const BowlLook& KnifeLook::Bowl() {
    // The soups' extra braces belong to the array inside std::array.
    static const BowlLook bowl{{0.94f, 0.94f, 0.96f, 1},
                               {0.22f, 0.42f, 0.82f, 1},
                               {{{0.95f, 0.55f, 0.2f, 1}, {0.4f, 0.75f, 0.3f, 1}, {0.98f, 0.9f, 0.7f, 1},
                                 {0.55f, 0.3f, 0.6f, 1}}}};
    return bowl;
}

const WorldLook& KnifeLook::World() {
    // Filled by position in the field order of WorldLook, with FinishLook nested at the end.
    // Nearly all the values are colours, so a field moved in the header without its value here
    // would still compile and show the wrong colour.
    static const WorldLook world{
        {0.28f, 0.56f, 0.9f, 1},   {0.78f, 0.9f, 0.98f, 1},                          // sky
        {0.55f, 0.72f, 0.78f, 1},  {0.4f, 0.66f, 0.42f, 1},                          // hills
        {0.42f, 0.72f, 0.3f, 1},   {0.48f, 0.78f, 0.34f, 1},                         // grass
        {0.86f, 0.7f, 0.5f, 1},    {0.8f, 0.63f, 0.44f, 1},  {0.62f, 0.47f, 0.31f, 1},  // road
        {0.93f, 0.93f, 0.95f, 1},  {0.86f, 0.25f, 0.24f, 1},                         // kerbs
        {0.45f, 0.3f, 0.18f, 1},
        {{{0.22f, 0.55f, 0.22f, 1}, {0.3f, 0.62f, 0.2f, 1}, {0.18f, 0.48f, 0.3f, 1}}},
        {0.1f, 0.16f, 0.08f, 0.42f},
        {{{1, 0.3f, 0.35f, 1}, {1, 0.85f, 0.2f, 1}, {0.3f, 0.8f, 1, 1}, {0.5f, 0.9f, 0.35f, 1},
          {0.85f, 0.45f, 1, 1}, {1, 0.6f, 0.2f, 1}}},
        {
            {0.3f, 0.3f, 0.32f, 1},                             // posts
            {0.08f, 0.08f, 0.1f, 1},  {0.95f, 0.95f, 0.95f, 1},  // checks
            {0.16f, 0.14f, 0.2f, 1},                            // plate
            {0.55f, 0.5f, 0.38f, 1},  {1, 0.93f, 0.55f, 1},      // lamps off, on
            {0.95f, 0.7f, 0.3f, 1},                             // a lamp between flashes
            {1, 0.98f, 0.86f, 1},                               // the lit face
            {1, 1, 0.97f, 1},                                   // the sweep
            {1, 0.9f, 0.5f, 0.85f},                             // the halo
        },
    };
    return world;
}

const ScreenLook& KnifeLook::Screens() {
    // Also filled by position. The first eleven pairs are buttons, face then lip, followed by
    // lipShare and cornerShare as fractions of the height: a button 140 high shows a lip of 19.6
    // and has corners of radius 44.8.
    static const ScreenLook screens{
        {{0.36f, 0.8f, 0.3f, 1}, {0.16f, 0.52f, 0.16f, 1}},    // go
        {{0.24f, 0.6f, 0.98f, 1}, {0.1f, 0.32f, 0.7f, 1}},     // offer
        {{0.6f, 0.63f, 0.7f, 1}, {0.34f, 0.36f, 0.43f, 1}},    // quiet
        {{0.32f, 0.52f, 0.96f, 1}, {0.16f, 0.27f, 0.62f, 1}},  // knives
        {{1.0f, 0.52f, 0.2f, 1}, {0.72f, 0.28f, 0.08f, 1}},    // fruits
        {{0.5f, 0.36f, 0.72f, 1}, {0.28f, 0.18f, 0.45f, 1}},   // other
        {{1.0f, 0.8f, 0.22f, 1}, {0.78f, 0.48f, 0.08f, 1}},    // gold
        {{0.36f, 0.8f, 0.3f, 1}, {0.16f, 0.52f, 0.16f, 1}},    // price
        {{0.52f, 0.54f, 0.6f, 1}, {0.3f, 0.31f, 0.36f, 1}},    // broke
        {{1.0f, 0.76f, 0.2f, 1}, {0.76f, 0.44f, 0.06f, 1}},    // won
        {{0.92f, 0.3f, 0.3f, 1}, {0.6f, 0.12f, 0.14f, 1}},     // lost
        0.14f, 0.32f,
        {1, 1, 1, 0.32f},
        {0.98f, 0.97f, 0.94f, 1}, {0.78f, 0.74f, 0.68f, 1},
        {0.2f, 0.18f, 0.24f, 1},
        {0.52f, 0.48f, 0.5f, 1},
        {0.04f, 0.05f, 0.1f, 0.62f},
        {0.8f, 0.5f, 0.06f, 1}, {1.0f, 0.8f, 0.18f, 1}, {0.9f, 0.62f, 0.1f, 1}, {1.0f, 0.96f, 0.74f, 1},  // coin
        {1.0f, 0.8f, 0.2f, 1}, {0.62f, 0.38f, 0.06f, 1},  // key
        {0.16f, 0.15f, 0.22f, 0.78f},
        {0.72f, 0.42f, 0.2f, 1}, {0.45f, 0.24f, 0.1f, 1},  // wood
        {0.95f, 0.72f, 0.2f, 1},
        {0.2f, 0.1f, 0.06f, 1},
        {1.0f, 0.93f, 0.6f, 1},
        {0.93f, 0.94f, 0.98f, 1}, {0.66f, 0.68f, 0.78f, 1},
        {0.26f, 0.28f, 0.38f, 1},
        {0.1f, 0.1f, 0.15f, 1},
        {1.0f, 0.78f, 0.2f, 1}, {0.78f, 0.8f, 0.86f, 1},
        {0.3f, 0.64f, 1.0f, 1}, {0.24f, 0.26f, 0.34f, 1},
        {0, 0, 0, 0.34f},
        {{0.3f, 0.64f, 1.0f, 1}, {0.12f, 0.34f, 0.72f, 1}}, {{0.5f, 0.52f, 0.6f, 1}, {0.3f, 0.31f, 0.38f, 1}},
        {{0.93f, 0.94f, 0.98f, 1}, {0.7f, 0.72f, 0.8f, 1}},  // row
        {0.36f, 0.8f, 0.3f, 1}, {0.74f, 0.76f, 0.82f, 1}, {1, 1, 1, 1},  // switch
        {{0.32f, 0.52f, 0.96f, 1}, {0.16f, 0.27f, 0.62f, 1}},  // title
        {0.17f, 0.2f, 0.33f, 1}, {0.07f, 0.08f, 0.14f, 1}, {0.32f, 0.38f, 0.6f, 0.55f},  // backdrop
        {0.06f, 0.07f, 0.12f, 0.55f}, {1, 1, 1, 0.1f},  // tray
    };
    return screens;
}

// Each formula gives the spine and edge at height y in its own units, since Rows rescales the
// result. The row count follows the detail: 8 for the nearly straight Cleaver, 48 for the Serrated
// teeth.
std::vector<BladeRow> KnifeLook::BladeOutline(BladeForm form) {
    using Span = std::pair<float, float>;
    switch (form) {
        case BladeForm::Chef:
            return Rows(24, [](float y) {
                const float belly = y < 0.5f ? 1.0f : std::sqrt(std::max(0.0f, 1 - Pow((y - 0.5f) / 0.5f, 2)));
                return Span{-0.5f + 0.12f * Pow((y - 0.8f) / 0.2f, 2), -0.5f + belly};
            });
        case BladeForm::Cleaver:
            // The edge slopes only over the last tenth, from 0.5 to 0.42, which leaves a blunt
            // end.
            return Rows(8, [](float y) { return Span{-0.5f, y < 0.9f ? 0.5f : 0.5f - 0.8f * (y - 0.9f)}; });
        case BladeForm::Dagger:
            return Rows(16, [](float y) {
                const float w = 0.5f * Pow(1 - y, 0.75f);
                return Span{-w, w};
            });
        case BladeForm::Serrated:
            return Rows(48, [](float y) {
                // Ten teeth would fit the full height, each covered by about five of the 48 rows;
                // fewer rows would blur them. Above 0.82 the edge runs straight to the spine
                // instead.
                const float teeth = 0.12f * std::fabs(std::sin(y * platform::Mathf::PI * 10));
                const float r = y < 0.82f ? 0.38f + teeth : 0.5f - (y - 0.82f) / 0.18f;
                return Span{-0.5f, std::max(r, -0.5f)};
            });
        case BladeForm::Scimitar:
            return Rows(24, [](float y) {
                // The centre line sweeps towards the spine side, reaching -0.9 at the tip, while
                // the blade widens up to 0.8 and then closes to a point.
                const float c = -0.9f * y * y;
                const float w = (0.3f + 0.4f * y) * (y < 0.8f ? 1.0f : std::max(0.0f, (1 - y) / 0.2f));
                return Span{c - 0.3f * w, c + w};
            });
        case BladeForm::Wavy:
            return Rows(36, [](float y) {
                // One and three quarter waves from guard to tip, with the width shrinking to zero
                // at the tip.
                const float c = 0.2f * std::sin(y * platform::Mathf::PI * 3.5f);
                const float w = 0.3f * Pow(1 - y, 0.6f);
                return Span{c - w, c + w};
            });
        case BladeForm::Tanto:
            return Rows(12, [](float y) {
                return Span{-0.5f, y < 0.78f ? 0.5f : 0.5f - (y - 0.78f) / 0.22f};
            });
        case BladeForm::Leaf:
            return Rows(20, [](float y) {
                // Starting the sine at 0.12 of a half turn gives the guard a half-width of about
                // 0.22 instead of zero; the widest row is near y = 0.43. At the tip the sine can
                // round to just below zero, which Pow clamps.
                const float w = 0.5f * Pow(std::sin(platform::Mathf::PI * (0.12f + 0.88f * y)), 0.8f);
                return Span{-w, w};
            });
        case BladeForm::Katana:
            return Rows(24, [](float y) {
                // The curve moves both sides towards the edge, and the last 0.12 brings the edge
                // back to meet the spine.
                const float c = 0.7f * y * y;
                const float r = y < 0.88f ? 0.5f : 0.5f - (y - 0.88f) / 0.12f * 1.0f;
                return Span{c - 0.5f, c + r};
            });
    }
    // A value outside the enum gets a plain rectangle of two rows.
    return Rows(1, [](float) { return Span{-0.5f, 0.5f}; });
}

float KnifeLook::Profile(FruitForm form, float u) {
    // Past the ends the body has no radius, so u is held to -1..1.
    u = std::clamp(u, -1.0f, 1.0f);
    const float round = std::sqrt(std::max(0.0f, 1 - u * u));
    switch (form) {
        case FruitForm::Egg:
            return round * (1 - 0.08f * u);
        case FruitForm::Long:
            // The absolute value matters: Pow turns a negative base into 0, so the back half would
            // lose this part of its taper. At u = 0.5 the radius is about 0.94 * 0.87 = 0.81.
            return Pow(1 - Pow(std::fabs(u), 3), 0.5f) * (0.55f + 0.45f * std::cos(u * platform::Mathf::PI * 0.5f));
        case FruitForm::Striped:
            return Pow(1 - u * u, 0.4f);
        case FruitForm::Leafy:
            // The smaller the exponent, the fuller the ends: at u = 0.9 this gives about 0.61,
            // where the plain circle gives 0.44.
            return Pow(1 - u * u, 0.3f);
        case FruitForm::Scaled:
            return round * (1 - 0.15f * u);
        case FruitForm::Crowned:
            // The second factor narrows from 1 at the back to 0.58 at the front; the division
            // brings the widest point back close to 1.
            return Pow(1 - u * u, 0.35f) * (1 - 0.42f * (u + 1) * 0.5f) / 0.86f;
        case FruitForm::Bulb:
            // Leans the same way: about 0.95 at u = -0.5 but 0.64 at u = 0.5.
            return round * (0.72f - 0.28f * u) / 0.78f;
        case FruitForm::Round:
            return Pow(1 - u * u, 0.45f);
        case FruitForm::Block:
            // The eighth power keeps the sides nearly flat, still about 0.93 at u = 0.9, before
            // they round off.
            return Pow(1 - Pow(std::fabs(u), 8), 0.125f);
        case FruitForm::Bar:
            // The one form that does not close at its ends: the radius falls only to 0.85 at u =
            // -1 and 1.
            return std::fabs(u) < 0.85f ? 1.0f : 1 - 0.6f * (std::fabs(u) - 0.85f) / 0.15f * 0.25f;
    }
    return round;
}

// The middle dips to -0.315 and the ends rise to 0.585. The 0.35 is close to the mean of u * u
// over the length, so the bent body stays roughly centred on its axis. Unlike Profile, this does
// not clamp u.
float KnifeLook::Bend(FruitForm form, float u) { return form == FruitForm::Long ? 0.9f * (u * u - 0.35f) : 0.0f; }

}  // namespace scenes
