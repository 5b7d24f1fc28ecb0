/*
 * Tests and cuts triangles against six planes whose signed distance is zero or more on the inner
 * side. Setup has to run first, as the other methods read its planes. Inside and Outside are cheap
 * tests for the whole-triangle cases; ClipTriangle does the real cutting, one plane after another.
 */
#include "platform/sdl/Clipper.h"

namespace platform {

void Clipper::Setup(float nearClip, float farClip, float halfWidth, float halfHeight, bool orthographic, float guard) {
    float gx = halfWidth * guard, gy = halfHeight * guard;
    planes_[0] = {{0, 0, 1}, -nearClip};
    planes_[1] = {{0, 0, -1}, farClip};
    if (orthographic) {
        planes_[2] = {{-1, 0, 0}, gx};
        planes_[3] = {{1, 0, 0}, gx};
        planes_[4] = {{0, -1, 0}, gy};
        planes_[5] = {{0, 1, 0}, gy};
    } else {
        // The side planes pass through the eye, so the limit grows with depth: with gx 2.5, a
        // point at z 4 is inside up to x = 10.
        planes_[2] = {{-1, 0, gx}, 0};
        planes_[3] = {{1, 0, gx}, 0};
        planes_[4] = {{0, -1, gy}, 0};
        planes_[5] = {{0, 1, gy}, 0};
    }
}

bool Clipper::Inside(const Vector3& a, const Vector3& b, const Vector3& c) const {
    for (const Plane& p : planes_) {
        if (p.Distance(a) < 0 || p.Distance(b) < 0 || p.Distance(c) < 0) return false;
    }
    return true;
}

// False does not prove visibility: a triangle can miss the volume near a corner without lying
// wholly behind one plane. ClipTriangle then returns 0.
bool Clipper::Outside(const Vector3& a, const Vector3& b, const Vector3& c) const {
    for (const Plane& p : planes_) {
        if (p.Distance(a) < 0 && p.Distance(b) < 0 && p.Distance(c) < 0) return true;
    }
    return false;
}

int Clipper::ClipTriangle(const Vector3& a, const Vector3& b, const Vector3& c, Polygon& out) const {
    Polygon scratch;
    Polygon* from = &out;
    Polygon* to = &scratch;
    out[0] = a;
    out[1] = b;
    out[2] = c;
    int count = 3;
    // Each pass reads one buffer and writes the other. An edge with distances 3 and -1 is cut at 3
    // / (3 + 1) = 0.75 of its way.
    for (const Plane& plane : planes_) {
        int next = 0;
        for (int i = 0; i < count; ++i) {
            const Vector3& p = (*from)[i];
            const Vector3& q = (*from)[(i + 1) % count];
            float dp = plane.Distance(p), dq = plane.Distance(q);
            if (dp >= 0) (*to)[next++] = p;
            // An edge crossing the plane gains the crossing point; corners on the plane count once.
            if ((dp >= 0) != (dq >= 0)) (*to)[next++] = p + (q - p) * (dp / (dp - dq));
        }
        count = next;
        std::swap(from, to);
        if (count < 3) return 0;
    }
    // Six swaps end back on out; the copy is needed only with an odd number of planes.
    if (from != &out) {
        for (int i = 0; i < count; ++i) out[i] = (*from)[i];
    }
    return count;
}

}  // namespace platform
