// Sections: triangles with a colour each (Tris) and the helpers for fruit skins and cut faces; the
// shapes: fruit slices, blades, the gear wheel, bowls, strips; dressing the road and an object with
// its mesh (DressRoad, Dress).
#include "scenes/KnifeMeshes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/render/MeshRenderer.h"

namespace scenes {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kPi = platform::Mathf::PI;
// An even number, so colours that alternate by corner also alternate across the seam. With 15,
// corners 14 and 0 would both be even and two like stripes would touch.
constexpr int kAround = 14;  // corners around a fruit's section

// Triangles with a colour each, wound away from a hint of the outside.
class Tris {
public:
    void Add(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color, const Vector3& outside) {
        const Vector3 n = glm::cross(b - a, c - a);
        // Written as a negated test so that a NaN length is dropped as well. The return comes
        // before both lists are touched, which keeps three points for every colour.
        if (!(glm::length(n) > 1e-9f)) return;  // a corner of a pole or a point: nothing to fill
        // Only the sign counts, so `outside` needs neither unit length nor an exact direction,
        // just less than a right angle from the true normal. Swapping b and c turns the triangle
        // round.
        if (glm::dot(n, outside) < 0) {
            points_.insert(points_.end(), {a, c, b});
        } else {
            points_.insert(points_.end(), {a, b, c});
        }
        colors_.push_back(color);
    }
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& color,
              const Vector3& outside) {
        // The corners must go round the quad in order, since it is split along a to c. When two
        // neighbours coincide, as at a pole, Add drops the empty half and the other still fills
        // the shape.
        Add(a, b, c, color, outside);
        Add(a, c, d, color, outside);
    }

    // Into the unit box, with the box's place and size in the frame the corners were given in.
    LookMesh Fit() const {
        auto data = std::make_shared<platform::MeshData>();
        LookMesh out;
        // An empty mesh still gets a data object, so `data` is never null; centre and size keep
        // the defaults of LookMesh.
        if (points_.empty()) {
            out.data = data;
            return out;
        }
        Vector3 lo = points_.front(), hi = points_.front();
        for (const Vector3& p : points_) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        out.centre = (lo + hi) * 0.5f;
        // A flat part keeps a sliver of depth so the box never scales a side to nothing.
        out.size = glm::max(hi - lo, Vector3(1e-4f));
        data->triangles.reserve(points_.size());
        // Each coordinate ends up within -0.5 to 0.5. For a part from x = 2 to 6, centre and size
        // are both 4 and x = 6 becomes 0.5; multiplying by the size and adding the centre restores
        // it.
        for (const Vector3& p : points_) data->triangles.push_back((p - out.centre) / out.size);
        data->colors = colors_;
        out.data = data;
        return out;
    }

private:
    std::vector<Vector3> points_;
    std::vector<Color> colors_;
};

// A repeatable scatter for speckles and seeds: the same quad of a fruit always gets the same mark.
float Hash(int a, int b) {
    // `b` can be negative for rings in the back half of a fruit; the cast to unsigned wraps in a
    // defined way, so such rings get their own steady values.
    uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The low 16 bits give a value from 0 to 1, both ends included.
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// The fruit's section as a unit outline, anticlockwise seen from the front (+z).
std::vector<Vector2> Section(FruitForm form) {
    std::vector<Vector2> out;
    if (form == FruitForm::Bar) {
        // Four corners instead of kAround, with the top narrowed to 0.72. Callers must therefore
        // go by the section's size and not by the constant.
        return {{-1, -1}, {1, -1}, {0.72f, 1}, {-0.72f, 1}};
    }
    for (int j = 0; j < kAround; ++j) {
        const float a = 2 * kPi * static_cast<float>(j) / static_cast<float>(kAround);
        float x = std::cos(a), y = std::sin(a);
        if (form == FruitForm::Block) {
            // A superellipse: a block with rounded edges.
            const float k = std::pow(std::pow(std::fabs(x), 4.0f) + std::pow(std::fabs(y), 4.0f), 0.25f);
            // `k` is never zero, because the point lies on the unit circle. At 45 degrees both
            // coordinates are 0.707 and k is 0.841, so the corner moves out to 0.841 on each axis,
            // while points on the axes stay at 1.
            x /= k;
            y /= k;
        }
        out.push_back({x, y});
    }
    return out;
}

// Picks one colour for a whole quad: `j` is its place around the section, `ring` its place along
// the fruit, `u` the same place as a share from -1 to 1, and `s` the middle of its side in the
// unit section.
Color SkinAt(const FruitLook& look, int j, int ring, float u, const Vector2& s) {
    switch (look.form) {
        case FruitForm::Egg:
            return Hash(j, ring) < 0.3f ? look.mark : look.skin;
        case FruitForm::Long:
            return std::fabs(u) > 0.86f ? look.mark : look.skin;
        case FruitForm::Striped:
            // With 14 corners this gives seven marked stripes and seven plain ones.
            return j % 2 == 0 ? look.skin : look.mark;
        case FruitForm::Leafy:
            return s.y > 0.55f && Hash(j, ring) < 0.6f ? look.mark : look.skin;
        case FruitForm::Crowned:
            return Hash(j, ring) < 0.22f ? look.mark : look.skin;
        case FruitForm::Bulb:
            return u > 0.55f ? look.mark : look.skin;
        case FruitForm::Round:
        case FruitForm::Block:
            return Hash(j, ring) < 0.16f ? look.mark : look.skin;
        case FruitForm::Bar:
            // Only the bar's top side has its middle at y = 1; the slanting sides have theirs at
            // 0, so the mark covers just the top.
            return s.y > 0.99f ? look.mark : look.skin;
        case FruitForm::Scaled:
            break;
    }
    return look.skin;
}

// Concentric bands of a face, from the outline inwards: where each ends (share of the outline).
struct Band {
    // Shares must fall from band to band, and the last has to be 0 or the face keeps a hole in the
    // middle.
    float inner;
    Color color;
    Color alternate;  // every other corner, for a ring of seeds
};

void Face(Tris& t, const std::vector<Vector2>& section, const Vector3& centre, float rx, float ry, float facing,
          const std::vector<Band>& bands) {
    const size_t n = section.size();
    auto at = [&](size_t j, float share) {
        // The corner number wraps, so the last piece closes on corner 0 without a special case.
        return centre + Vector3(section[j % n].x * rx * share, section[j % n].y * ry * share, 0);
    };
    const Vector3 outside(0, 0, facing);
    float outer = 1.0f;
    for (const Band& band : bands) {
        for (size_t j = 0; j < n; ++j) {
            const Color c = j % 2 == 0 ? band.color : band.alternate;
            // A band that reaches the middle needs triangles from the centre; a quad there would
            // have two corners on one point.
            if (band.inner <= 0) {
                t.Add(centre, at(j, outer), at(j + 1, outer), c, outside);
            } else {
                t.Quad(at(j, band.inner), at(j, outer), at(j + 1, outer), at(j + 1, band.inner), c, outside);
            }
        }
        // The next band starts where this one ended, so the bands leave no gap. Bands listed after
        // one that reached 0 are ignored.
        outer = band.inner;
        if (outer <= 0) break;
    }
}

std::vector<Band> CutFace(const FruitLook& look) {
    std::vector<Band> bands{{0.9f, look.skin, look.skin}, {0.78f, look.rind, look.rind}};
    // A seed colour with zero alpha means a fruit without seeds: the flesh then runs from 0.78 to
    // the centre in one band.
    if (look.seeds.a > 0) {
        bands.push_back({0.5f, look.flesh, look.flesh});
        // Seeds and flesh alternate by corner between 0.5 and 0.36, which makes seven seeds on a
        // section of 14 corners.
        bands.push_back({0.36f, look.seeds, look.flesh});
    }
    bands.push_back({0, look.flesh, look.flesh});
    return bands;
}

}  // namespace

LookMesh KnifeMeshes::FruitSlice(const FruitLook& look, const FruitBody& body, float z0, float z1, float sliceZ) {
    const std::vector<Vector2> section = Section(look.form);
    // Half the length of the whole fruit, not of the slice, because profile and bend are read by
    // the place in the whole. The floor keeps a body of no length from dividing by zero.
    const float half = std::max(body.length * 0.5f, 1e-4f);
    const float rx = body.radius, ry = body.radius * body.height;
    constexpr int kSteps = 2;
    // z0 and z1 count from the middle of the fruit. Subtracting `sliceZ` puts the points in the
    // frame of an object that stands at that z.
    auto centreAt = [&](float z) { return Vector3(0, KnifeLook::Bend(look.form, z / half) * body.radius, z - sliceZ); };
    auto share = [&](float z) { return KnifeLook::Profile(look.form, z / half); };

    Tris t;
    const size_t n = section.size();
    for (int s = 0; s < kSteps; ++s) {
        // Two steps to a slice let its skin follow the curve at one point between the cuts.
        const float za = z0 + (z1 - z0) * static_cast<float>(s) / kSteps;
        const float zb = z0 + (z1 - z0) * static_cast<float>(s + 1) / kSteps;
        const Vector3 ca = centreAt(za), cb = centreAt(zb);
        const float pa = share(za), pb = share(zb);
        const float um = (za + zb) * 0.5f / half;
        // The ring is named by its middle in hundredths of a unit: a step from 0.10 to 0.20 gives
        // 15. It depends on the place in the fruit and not on the slice's number, so building the
        // same span again gives the same speckles.
        const int ring = static_cast<int>(std::lround((za + zb) * 50));
        for (size_t j = 0; j < n; ++j) {
            const Vector2 s0 = section[j], s1 = section[(j + 1) % n];
            const Vector3 a = ca + Vector3(s0.x * rx * pa, s0.y * ry * pa, 0);
            const Vector3 b = ca + Vector3(s1.x * rx * pa, s1.y * ry * pa, 0);
            const Vector3 c = cb + Vector3(s1.x * rx * pb, s1.y * ry * pb, 0);
            const Vector3 d = cb + Vector3(s0.x * rx * pb, s0.y * ry * pb, 0);
            const Vector2 mid = (s0 + s1) * 0.5f;
            // The side's middle, seen from the axis, serves as the hint. It ignores the taper
            // along z, which is enough because Add uses only its sign.
            t.Quad(a, b, c, d, SkinAt(look, static_cast<int>(j), ring, um, mid), Vector3(mid.x, mid.y, 0));
        }
    }
    // The ends of the whole fruit are skin; a face between two slices is a cut face.
    const std::vector<Band> skin{{0, look.form == FruitForm::Long ? look.mark : look.skin, look.skin}};
    const std::vector<Band> cut = CutFace(look);
    for (float z : {z0, z1}) {
        const float p = share(z);
        // Where the fruit has narrowed to under 4% of its section there is no face worth filling.
        if (p < 0.04f) continue;
        // For a fruit of length 1, a slice from 0.3 to 0.5 gets a cut face at 0.3 and skin at 0.5.
        // The tolerance absorbs rounding in the slice positions.
        const bool end = std::fabs(std::fabs(z) - half) < 1e-4f;
        // `z` is a copy of z0 or z1, so the exact comparison is reliable here.
        Face(t, section, centreAt(z), rx * p, ry * p, z == z0 ? -1.0f : 1.0f, end ? skin : cut);
    }
    return t.Fit();
}

LookMesh KnifeMeshes::Blade(const KnifeSkinLook& look, float length, float width, float thickness) {
    const std::vector<BladeRow> rows = KnifeLook::BladeOutline(look.blade);
    const float e = KnifeLook::kEdgeShare;
    // Row heights go from 0 at the foot to 1 at the tip, so the blade is centred on y = 0, as in
    // the knife pictures.
    auto point = [&](float x, float y, float z) { return Vector3(x * width, -length * 0.5f + y * length, z); };
    Tris t;
    // Each pass joins a row to the next one, so the rows have to be in order along the blade.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const BladeRow& r0 = rows[i];
        const BladeRow& r1 = rows[i + 1];
        // The face's strips across the blade: [spine or edge, steel, edge].
        auto cuts = [&](const BladeRow& r) {
            const float w = r.right - r.left;
            // Without a second edge the first strip starts and ends at r.left. Its triangles have
            // no area and Add drops them, so three strips and three colours serve both kinds of
            // blade.
            return std::array<float, 4>{r.left, look.doubleEdged ? r.left + w * e : r.left, r.right - w * e, r.right};
        };
        const auto c0 = cuts(r0), c1 = cuts(r1);
        const Color colors[3] = {look.edge, look.steel, look.edge};
        for (float z : {thickness * 0.5f, -thickness * 0.5f}) {
            for (int k = 0; k < 3; ++k) {
                t.Quad(point(c0[k], r0.y, z), point(c0[k + 1], r0.y, z), point(c1[k + 1], r1.y, z),
                       point(c1[k], r1.y, z), colors[k], Vector3(0, 0, z));
            }
        }
        // The walls along the spine and the edge.
        const float midX = (r0.left + r0.right + r1.left + r1.right) * 0.25f;
        for (int side = 0; side < 2; ++side) {
            const float x0 = side == 0 ? r0.left : r0.right, x1 = side == 0 ? r1.left : r1.right;
            const Vector2 d((x1 - x0) * width, (r1.y - r0.y) * length);
            Vector2 normal(d.y, -d.x);
            // Turns the normal away from the middle of this piece. On a straight left side d
            // points up and the first normal points right, towards the middle, so the product is
            // negative and the normal is flipped.
            if (glm::dot(normal, Vector2(((x0 + x1) * 0.5f - midX) * width, 0)) < 0) normal = -normal;
            // Side 0 is the spine of a single-edged blade and stays steel; side 1 always has the
            // edge's colour.
            const Color c = side == 1 || look.doubleEdged ? look.edge : look.steel;
            t.Quad(point(x0, r0.y, thickness * 0.5f), point(x0, r0.y, -thickness * 0.5f),
                   point(x1, r1.y, -thickness * 0.5f), point(x1, r1.y, thickness * 0.5f), c,
                   Vector3(normal.x, normal.y, 0));
        }
    }
    // Closes the two ends. Taking the first and last row requires that the outline is not empty.
    for (const BladeRow* r : {&rows.front(), &rows.back()}) {
        // A row this narrow is a point and needs no cap.
        if (r->right - r->left < 1e-3f) continue;
        const float up = r == &rows.front() ? -1.0f : 1.0f;
        t.Quad(point(r->left, r->y, thickness * 0.5f), point(r->right, r->y, thickness * 0.5f),
               point(r->right, r->y, -thickness * 0.5f), point(r->left, r->y, -thickness * 0.5f), look.steel,
               Vector3(0, up, 0));
    }
    return t.Fit();
}

LookMesh KnifeMeshes::GearWheel(const GearLook& look, float radius, float thickness) {
    // Each tooth: a root, a rising flank, a flat top, a falling flank.
    std::vector<Vector2> outline;
    // Fewer than three teeth are raised to three.
    const int teeth = std::max(look.teeth, 3);
    for (int i = 0; i < teeth; ++i) {
        const float step = 2 * kPi / static_cast<float>(teeth);
        const float a = step * static_cast<float>(i);
        const float root = 0.76f * radius;
        // Shares of one tooth's step. With 8 teeth the step is 45 degrees: the tooth is at full
        // radius from 8.1 to 22.5 degrees, back at the root by 30.6, and the root runs on to the
        // next tooth.
        for (auto [share, r] : {std::pair{0.0f, root}, {0.18f, radius}, {0.5f, radius}, {0.68f, root}}) {
            outline.push_back({r * std::cos(a + share * step), r * std::sin(a + share * step)});
        }
    }
    Tris t;
    // Both stay below the root's 0.76 of the radius, so the wheel's band never turns inside out
    // between two teeth.
    const float hub = 0.3f * radius, ring = 0.42f * radius;
    const size_t n = outline.size();
    for (float z : {thickness * 0.5f, -thickness * 0.5f}) {
        const Vector3 out(0, 0, z);
        for (size_t i = 0; i < n; ++i) {
            const Vector2 p0 = outline[i], p1 = outline[(i + 1) % n];
            // Directions from the axle to the corners, so ring and hub get a corner under each one
            // of the outline. This needs a radius above zero.
            const Vector2 h0 = glm::normalize(p0), h1 = glm::normalize(p1);
            // Wheel between the outline and the ring, a dark ring, the hub.
            t.Quad(Vector3(h0 * ring, z), Vector3(p0, z), Vector3(p1, z), Vector3(h1 * ring, z), look.wheel, out);
            t.Quad(Vector3(h0 * hub, z), Vector3(h0 * ring, z), Vector3(h1 * ring, z), Vector3(h1 * hub, z),
                   look.post, out);
            t.Add(Vector3(0, 0, z), Vector3(h0 * hub, z), Vector3(h1 * hub, z), look.hub, out);
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const Vector2 p0 = outline[i], p1 = outline[(i + 1) % n];
        const Vector2 mid = (p0 + p1) * 0.5f;
        // The direction from the axle to the side's middle works as the hint on the flanks too,
        // because the outline goes round the axle without turning back.
        t.Quad(Vector3(p0, thickness * 0.5f), Vector3(p0, -thickness * 0.5f), Vector3(p1, -thickness * 0.5f),
               Vector3(p1, thickness * 0.5f), look.wheel, Vector3(mid, 0));
    }
    return t.Fit();
}

LookMesh KnifeMeshes::Bowl(const BowlLook& look, int kind, float radius, float height) {
    // The wall's section, anticlockwise: across the foot, up the outside, over the rim, down the
    // inside to the soup, across the soup to the middle.
    struct P {
        float r, y;
        int part;  // of the segment that starts here: 0 body, 1 band, 2 soup
    };
    // Radii and heights are shares of `radius` and `height`. Nine points make eight segments, so
    // the `part` of the last point is never read.
    const std::vector<P> section{{0, 0, 0},          {0.52f, 0, 0},       {0.55f, 0.1f, 0}, {0.8f, 0.3f, 0},
                                 {0.95f, 0.62f, 1}, {1.0f, 1.0f, 1},     {0.9f, 1.0f, 0},  {0.84f, 0.72f, 2},
                                 {0, 0.72f, 2}};
    // Kinds count from 1 and the soups from 0. A kind outside 1 to 4 takes the nearest one: 0
    // gives the first soup and 9 the last.
    const Color soup = look.soups[static_cast<size_t>(std::clamp(kind, 1, 4) - 1)];
    constexpr int kSegments = 20;
    Tris t;
    for (size_t i = 0; i + 1 < section.size(); ++i) {
        const P& a = section[i];
        const P& b = section[i + 1];
        const Color c = a.part == 0 ? look.body : a.part == 1 ? look.band : soup;
        const Vector2 d((b.r - a.r) * radius, (b.y - a.y) * height);
        // Turning the segment's direction a quarter to the right gives the outside, as long as the
        // section stays anticlockwise. Across the foot it points down, and across the soup, which
        // runs inwards, it points up.
        const Vector2 normal(d.y, -d.x);
        for (int s = 0; s < kSegments; ++s) {
            const float f0 = 2 * kPi * static_cast<float>(s) / kSegments;
            const float f1 = 2 * kPi * static_cast<float>(s + 1) / kSegments;
            auto at = [&](const P& p, float f) {
                return Vector3(p.r * radius * std::cos(f), p.y * height, p.r * radius * std::sin(f));
            };
            const float fm = (f0 + f1) * 0.5f;
            // The section's normal swung round the axis to the middle of the segment, so it suits
            // both corners of the quad.
            const Vector3 out(normal.x * std::cos(fm), normal.y, normal.x * std::sin(fm));
            // At the first and last point the radius is 0 and two corners meet; Add drops the
            // empty half, and the foot and the soup close as fans.
            t.Quad(at(a, f0), at(a, f1), at(b, f1), at(b, f0), c, out);
        }
    }
    return t.Fit();
}

LookMesh KnifeMeshes::Strips(Vector3 size, int pieces) {
    pieces = std::max(pieces, 1);
    const Vector3 h = size * 0.5f;
    Tris t;
    for (int i = 0; i < pieces; ++i) {
        // Both ends are worked out from `i` instead of being added up, so a piece starts where the
        // one before it ended. A size of 3 in 3 pieces gives -1.5, -0.5, 0.5 and 1.5.
        const float z0 = -h.z + size.z * static_cast<float>(i) / static_cast<float>(pieces);
        const float z1 = -h.z + size.z * static_cast<float>(i + 1) / static_cast<float>(pieces);
        // The triangles bring no colour of their own; DressRoad leaves the renderer's colour as it
        // was.
        const Color c = Color::White();
        t.Quad({-h.x, h.y, z0}, {h.x, h.y, z0}, {h.x, h.y, z1}, {-h.x, h.y, z1}, c, {0, 1, 0});
        t.Quad({-h.x, -h.y, z0}, {h.x, -h.y, z0}, {h.x, -h.y, z1}, {-h.x, -h.y, z1}, c, {0, -1, 0});
        t.Quad({-h.x, -h.y, z0}, {-h.x, h.y, z0}, {-h.x, h.y, z1}, {-h.x, -h.y, z1}, c, {-1, 0, 0});
        t.Quad({h.x, -h.y, z0}, {h.x, h.y, z0}, {h.x, h.y, z1}, {h.x, -h.y, z1}, c, {1, 0, 0});
    }
    // The two end faces are needed once for the whole box, since nothing shows between its pieces.
    t.Quad({-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, Color::White(), {0, 0, 1});
    t.Quad({-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, Color::White(), {0, 0, -1});
    return t.Fit();
}

void KnifeMeshes::DressRoad(platform::GameObject& segment, platform::GameObject& groove) {
    for (platform::GameObject* g : {&segment, &groove}) {
        if (auto* r = g->GetComponent<platform::MeshRenderer>()) {
            // Rounding up keeps each piece to one unit or less: a length of 7.4 gives 8 pieces of
            // 0.925. Only the data is taken, because the renderer already has the size and the box
            // is centred on 0.
            r->meshData = Strips(r->size, static_cast<int>(std::ceil(r->size->z))).data;
        }
    }
}

platform::GameObject& KnifeMeshes::Attach(platform::Transform& parent, const std::string& name, const LookMesh& mesh,
                                          Color tint) {
    platform::GameObject& g = platform::GameObject::Create(name, parent);
    // Together with the size below, this undoes what Fit did and puts the mesh back where its
    // corners were given, in the parent's frame.
    g.transform().localPosition(mesh.centre);
    auto& renderer = g.AddComponent<platform::MeshRenderer>();
    renderer.size = mesh.size;
    renderer.color = tint;
    renderer.meshData = mesh.data;
    return g;
}

void KnifeMeshes::Dress(platform::GameObject& g, const LookMesh& mesh) {
    if (auto* renderer = g.GetComponent<platform::MeshRenderer>()) {
        // Takes over only the triangles: the object keeps its own place and size, and the unit box
        // is stretched to that size. The mesh's centre and size are not used.
        renderer->meshData = mesh.data;
        // White leaves the triangles' own colours as they are, in place of the tint the object had
        // before.
        renderer->color = Color::White();
    }
}

}  // namespace scenes
