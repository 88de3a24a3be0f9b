/*
 * Computes the button icons by combining a few distance fields. Distance picks the function for an
 * icon, which builds its picture from circles, boxes, strokes and polygons, joined with min and
 * hollowed out with max. Two idioms recur: subtracting a constant from a field grows the shape and
 * rounds its corners, and taking the absolute value first turns an outline into a band. Nothing is
 * kept between calls, so a result depends on the icon and the point alone. Joined and cut fields
 * have the right sign, but away from the outline their size can differ from the true distance.
 */
#include "app/art/IconShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace app {

using platform::Vector2;

namespace {

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vector2 v) { return std::sqrt(Dot(v, v)); }
float Union(float a, float b) { return std::min(a, b); }
// Negating the hole swaps its inside and outside, so the result is negative just where the point
// is in the shape and out of the hole. A point 0.1 deep in the shape and 0.05 deep in the hole
// gives max(-0.1, 0.05) = 0.05, outside.
float Cut(float shape, float hole) { return std::max(shape, -hole); }

// Counter-clockwise, with y up. Applied to the sampled point instead of a corner, it turns the
// drawn shape the opposite way.
Vector2 Rotate(Vector2 p, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f, c = std::cos(a), s = std::sin(a);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// A ring of `halfWidth` around the circle, cut to the wedge of `halfAngle` degrees facing +x: the
// sound waves.
float Arc(Vector2 p, float radius, float halfWidth, float halfAngle) {
    const float a = halfAngle * std::numbers::pi_v<float> / 180.0f;
    const float ring = std::fabs(Length(p) - radius) - halfWidth;
    // fabs folds the lower half onto the upper, so one line through the centre bounds both sides.
    // With a half angle of 48 degrees, (0.36, 0) gives about -0.27, inside, and (0, 0.36) gives
    // about 0.24, outside.
    const float wedge = -std::sin(a) * p.x + std::cos(a) * std::fabs(p.y);
    return std::max(ring, wedge);
}

float Trophy(Vector2 p) {
    const float bowlTop = IconShapes::BoxDistance(p, {0.0f, 0.45f}, {0.46f, 0.25f}, 0.03f);
    // The max keeps the half of the circle below y = 0.22. Its radius equals the half width of the
    // box above, so the sides run on without a step.
    const float bowlBottom = std::max(IconShapes::CircleDistance(p, {0.0f, 0.22f}, 0.46f), p.y - 0.22f);
    const float lip = IconShapes::BoxDistance(p, {0.0f, 0.7f}, {0.54f, 0.07f}, 0.03f);
    // Both rings are centred on the bowl's sides, so their inner halves vanish into it and the
    // outer halves show as handles.
    const float handles = Union(std::fabs(IconShapes::CircleDistance(p, {-0.46f, 0.4f}, 0.2f)) - 0.065f,
                                std::fabs(IconShapes::CircleDistance(p, {0.46f, 0.4f}, 0.2f)) - 0.065f);
    const float stem = IconShapes::BoxDistance(p, {0.0f, -0.36f}, {0.08f, 0.16f}, 0.0f);
    const float plinth = IconShapes::BoxDistance(p, {0.0f, -0.5f}, {0.2f, 0.05f}, 0.02f);
    const float base = IconShapes::BoxDistance(p, {0.0f, -0.63f}, {0.36f, 0.09f}, 0.04f);
    return Union(Union(Union(bowlTop, bowlBottom), Union(lip, handles)), Union(stem, Union(plinth, base)));
}

float Star(Vector2 p) {
    std::array<Vector2, 10> corners;
    for (int k = 0; k < 10; ++k) {
        // Even corners are the tips and odd ones the notches; k = 0 points straight up.
        const float radius = k % 2 == 0 ? 0.86f : 0.36f;
        corners[size_t(k)] = Rotate({0.0f, radius}, 36.0f * float(k));
    }
    // Adding to the point's y moves the star down by 0.06, since it reaches 0.86 up but only about
    // 0.70 down. With the 0.04 of rounding, the top ends at 0.84 and the lower tips near -0.80.
    return IconShapes::PolygonDistance(p + Vector2(0.0f, 0.06f), corners.data(), 10) - 0.04f;
}

float Gear(Vector2 p) {
    float shape = IconShapes::CircleDistance(p, {0.0f, 0.0f}, 0.58f);
    // Turning the point by -45k degrees places a tooth at +45k. A tooth starts at 0.56, just
    // within the disc's 0.58, so no gap opens between them.
    for (int k = 0; k < 8; ++k)
        shape =
            Union(shape, IconShapes::BoxDistance(Rotate(p, -45.0f * float(k)), {0.72f, 0.0f}, {0.16f, 0.13f}, 0.04f));
    return Cut(shape, IconShapes::CircleDistance(p, {0.0f, 0.0f}, 0.24f));
}

// The speaker's box and cone, its mouth at x = `mouth`.
float SpeakerBody(Vector2 p, float mouth) {
    // The box ends at mouth - 0.34 and the cone starts at mouth - 0.42, so they overlap and join
    // without a seam.
    const float box = IconShapes::BoxDistance(p, {mouth - 0.5f, 0.0f}, {0.16f, 0.2f}, 0.04f);
    const std::array<Vector2, 4> cone{Vector2(mouth - 0.42f, 0.2f), Vector2(mouth, 0.56f), Vector2(mouth, -0.56f),
                                      Vector2(mouth - 0.42f, -0.2f)};
    return Union(box, IconShapes::PolygonDistance(p, cone.data(), 4) - 0.02f);
}

float Speaker(Vector2 p) {
    constexpr float mouth = -0.04f;
    // Arc is centred on the origin, so the point is shifted to put both waves around the mouth.
    const Vector2 q = p - Vector2(mouth, 0.0f);
    return Union(SpeakerBody(p, mouth), Union(Arc(q, 0.36f, 0.075f, 48.0f), Arc(q, 0.66f, 0.075f, 48.0f)));
}

float SpeakerOff(Vector2 p) {
    const float cross = Union(IconShapes::SegmentDistance(p, {0.3f, 0.22f}, {0.74f, -0.22f}, 0.08f),
                              IconShapes::SegmentDistance(p, {0.3f, -0.22f}, {0.74f, 0.22f}, 0.08f));
    // With the mouth at 0.06 the cone ends at 0.08, clear of the cross, which begins at 0.3 - 0.08
    // = 0.22.
    return Union(SpeakerBody(p, 0.06f), cross);
}

float Sun(Vector2 p) {
    float shape = IconShapes::CircleDistance(p, {0.0f, 0.0f}, 0.36f);
    for (int k = 0; k < 8; ++k) {
        // The round ends add 0.075, so a ray begins at 0.465 and leaves a gap around the disc of
        // 0.36.
        const Vector2 from = Rotate({0.0f, 0.54f}, 45.0f * float(k)), to = Rotate({0.0f, 0.8f}, 45.0f * float(k));
        shape = Union(shape, IconShapes::SegmentDistance(p, from, to, 0.075f));
    }
    return shape;
}

float Moon(Vector2 p) {
    // The cutting circle reaches past the disc's upper right edge, which opens the hole into a
    // crescent instead of leaving a ring.
    return Cut(IconShapes::CircleDistance(p, {0.06f, -0.04f}, 0.68f),
               IconShapes::CircleDistance(p, {0.42f, 0.26f}, 0.56f));
}

float Close(Vector2 p) {
    return Union(IconShapes::SegmentDistance(p, {-0.42f, -0.42f}, {0.42f, 0.42f}, 0.13f),
                 IconShapes::SegmentDistance(p, {-0.42f, 0.42f}, {0.42f, -0.42f}, 0.13f));
}

float Play(Vector2 p) {
    const std::array<Vector2, 3> corners{Vector2(-0.34f, 0.56f), Vector2(0.6f, 0.0f), Vector2(-0.34f, -0.56f)};
    return IconShapes::PolygonDistance(p, corners.data(), 3) - 0.06f;
}

// A shield with a tick cut out of it: the privacy policy.
float Shield(Vector2 p) {
    const std::array<Vector2, 8> corners{Vector2(0.0f, 0.8f),   Vector2(0.62f, 0.58f), Vector2(0.58f, 0.0f),
                                         Vector2(0.36f, -0.5f), Vector2(0.0f, -0.82f), Vector2(-0.36f, -0.5f),
                                         Vector2(-0.58f, 0.0f), Vector2(-0.62f, 0.58f)};
    const float tick = Union(IconShapes::SegmentDistance(p, {-0.28f, 0.02f}, {-0.06f, -0.22f}, 0.085f),
                             IconShapes::SegmentDistance(p, {-0.06f, -0.22f}, {0.3f, 0.28f}, 0.085f));
    return Cut(IconShapes::PolygonDistance(p, corners.data(), 8), tick);
}

// Four tiles, as a phone shows a list of apps: more games.
float Games(Vector2 p) {
    // Larger than any tile's distance here, so the first Union takes the tile's value.
    float shape = 1e9f;
    for (const float x : {-0.36f, 0.36f})
        for (const float y : {-0.36f, 0.36f})
            shape = Union(shape, IconShapes::BoxDistance(p, {x, y}, {0.27f, 0.27f}, 0.09f));
    return shape;
}

// A round bomb with its cap and fuse to the top right and a spark at the fuse's end; a curved glint
// cut out of the body's upper left reads as its shine.
float Bomb(Vector2 p) {
    const Vector2 centre(-0.1f, -0.12f);
    const float body = IconShapes::CircleDistance(p, centre, 0.58f);
    // Turning the point by 45 degrees turns the cap by -45, so its shorter side lies along the
    // line to the top right.
    const float cap =
        IconShapes::BoxDistance(Rotate(p - Vector2(0.3f, 0.3f), 45.0f), {0.0f, 0.0f}, {0.16f, 0.12f}, 0.03f);
    const float fuse = IconShapes::SegmentDistance(p, {0.36f, 0.4f}, {0.54f, 0.62f}, 0.05f);
    const float spark = IconShapes::CircleDistance(p, {0.66f, 0.74f}, 0.13f);
    // Arc faces +x; turning the point by -135 degrees brings the upper left there. The glint is
    // cut before the fuse and spark are joined, so it cannot bite into them.
    const float glint = Arc(Rotate(p - centre, -135.0f), 0.38f, 0.06f, 28.0f);
    return Union(Cut(Union(body, cap), glint), Union(fuse, spark));
}

// Two arrows chasing each other round a circle: over the top to the right, under the bottom to the left.
float ChangeBlocks(Vector2 p) {
    // The hole is the strip where |y| < 0.16, which splits the ring into an upper and a lower arc.
    // The arrowheads have their bases on the strip's edges.
    const float ring = Cut(std::fabs(Length(p) - 0.54f) - 0.1f, std::fabs(p.y) - 0.16f);
    const std::array<Vector2, 3> down{Vector2(0.3f, 0.16f), Vector2(0.78f, 0.16f), Vector2(0.54f, -0.2f)};
    const std::array<Vector2, 3> up{Vector2(-0.3f, -0.16f), Vector2(-0.78f, -0.16f), Vector2(-0.54f, 0.2f)};
    return Union(ring,
                 Union(IconShapes::PolygonDistance(p, down.data(), 3), IconShapes::PolygonDistance(p, up.data(), 3)));
}

// One cell of a piece, with the bevel line of the cells on the board.
float SingleCell(Vector2 p) {
    const float cell = IconShapes::BoxDistance(p, {0.0f, 0.0f}, {0.5f, 0.5f}, 0.14f);
    // The absolute value makes a band 0.09 wide along the inner box's outline, so the cut leaves a
    // groove with the middle still filled.
    const float bevel = std::fabs(IconShapes::BoxDistance(p, {0.0f, 0.0f}, {0.3f, 0.3f}, 0.06f)) - 0.045f;
    return Cut(cell, bevel);
}

// A film camera: the body and the lens cone to its right.
float Video(Vector2 p) {
    const float body = IconShapes::BoxDistance(p, {-0.16f, 0.0f}, {0.5f, 0.36f}, 0.1f);
    const std::array<Vector2, 3> lens{Vector2(0.3f, 0.0f), Vector2(0.8f, 0.36f), Vector2(0.8f, -0.36f)};
    return Union(body, IconShapes::PolygonDistance(p, lens.data(), 3) - 0.03f);
}

float Used(Vector2 p) {
    return Union(IconShapes::SegmentDistance(p, {-0.5f, 0.04f}, {-0.14f, -0.34f}, 0.13f),
                 IconShapes::SegmentDistance(p, {-0.14f, -0.34f}, {0.54f, 0.44f}, 0.13f));
}

}  // namespace

float IconShapes::CircleDistance(Vector2 p, Vector2 centre, float radius) { return Length(p - centre) - radius; }

// `half` includes the rounding: the box is shrunk by `radius` and then grown back, so `radius`
// must not exceed either half side. With half 0.5 and radius 0.14 around the origin, (0.6, 0)
// gives qx = 0.24 and 0.24 - 0.14 = 0.1, while the centre gives -0.36 - 0.14 = -0.5.
float IconShapes::BoxDistance(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    const float qx = std::fabs(p.x - centre.x) - (half.x - radius), qy = std::fabs(p.y - centre.y) - (half.y - radius);
    const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float IconShapes::SegmentDistance(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    const Vector2 pa = p - a, ba = b - a;
    // t is the nearest point's place along the segment; clamping it to the ends makes them round.
    // The ends must differ, as the divisor is the squared length.
    const float t = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return Length(pa - ba * t) - halfWidth;
}

// The distance to the nearest edge, negative where a ray to the right crosses the outline an odd
// number of times.
float IconShapes::PolygonDistance(Vector2 p, const Vector2* corners, int count) {
    // Lengths stay squared until the end, so one square root serves all the edges.
    float nearest = Dot(p - corners[0], p - corners[0]);
    float sign = 1.0f;
    // j trails i by one, starting at the last corner, so the first pass covers the closing edge.
    for (int i = 0, j = count - 1; i < count; j = i, ++i) {
        const Vector2 edge = corners[j] - corners[i], w = p - corners[i];
        const Vector2 b = w - edge * std::clamp(Dot(w, edge) / Dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, Dot(b, b));
        const bool above = p.y >= corners[i].y;
        const bool below = p.y < corners[j].y;
        const bool left = edge.x * w.y > edge.y * w.x;
        // One >= and one < make a corner level with the point count once. For Play's triangle at
        // the origin, the corner (0.6, 0) lies on the ray: the edge to the upper corner flips the
        // sign, the edge to the lower one does not, and the result is negative, inside.
        if ((above && below && left) || (!above && !below && !left)) sign = -sign;
    }
    return sign * std::sqrt(nearest);
}

float IconShapes::Distance(Icon icon, Vector2 p) {
    switch (icon) {
        case Icon::Trophy: return Trophy(p);
        case Icon::Star: return Star(p);
        case Icon::Gear: return Gear(p);
        case Icon::Speaker: return Speaker(p);
        case Icon::SpeakerOff: return SpeakerOff(p);
        case Icon::Sun: return Sun(p);
        case Icon::Moon: return Moon(p);
        case Icon::Close: return Close(p);
        case Icon::Play: return Play(p);
        case Icon::Shield: return Shield(p);
        case Icon::Games: return Games(p);
        case Icon::Bomb: return Bomb(p);
        case Icon::ChangeBlocks: return ChangeBlocks(p);
        case Icon::SingleCell: return SingleCell(p);
        case Icon::Video: return Video(p);
        case Icon::Used: return Used(p);
    }
    // Reached only by a value outside the enumerators; it reads as far outside, so the picture is
    // empty.
    return 1e9f;
}

}  // namespace app
