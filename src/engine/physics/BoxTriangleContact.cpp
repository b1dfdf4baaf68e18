#include "engine/physics/BoxTriangleContact.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Crossings of nearly parallel edges give no direction worth testing.
constexpr btScalar kParallel = 1e-6f;
// A box face or a crossing of edges wins over the triangle's face only when it parts the
// shapes by more than a float's rounding of positions out to the end of a level: a box
// lying flat on a face then keeps the face's normal and all its corners instead of one
// edge point.
constexpr btScalar kBias = 1e-4f;
constexpr int kMaxPolygon = 12;

// A face clipped to another; each corner knows whether it is a corner of one of the two
// shapes or was made where an edge of one crosses a side of the other.
struct Polygon {
  btVector3 at[kMaxPolygon];
  bool corner[kMaxPolygon];
  int size = 0;
  void Add(const btVector3& p, bool isCorner) {
    if (size == kMaxPolygon) return;
    at[size] = p;
    corner[size++] = isCorner;
  }
};

// Keeps the part of `in` where inward.dot(x) >= limit (Sutherland-Hodgman).
void Clip(const Polygon& in, const btVector3& inward, btScalar limit, Polygon& out) {
  out.size = 0;
  for (int i = 0; i < in.size; ++i) {
    const int next = (i + 1) % in.size;
    const btVector3& a = in.at[i];
    const btVector3& b = in.at[next];
    const btScalar da = inward.dot(a) - limit, db = inward.dot(b) - limit;
    if (da >= 0.f) out.Add(a, in.corner[i]);
    if ((da > 0.f && db < 0.f) || (da < 0.f && db > 0.f)) out.Add(a + (b - a) * (da / (da - db)), false);
  }
}

// Reports the polygon's corners of either shape closer than `threshold`, or, when none is,
// the points where edges cross. A box lying across the line between two of the road's
// triangles then rests on its own four corners, two found with each triangle, and not on
// the crossings of that line as well: more points than a manifold keeps would push each
// other out every step, and a crate so held never settles.
template <typename Depth, typename OnTriangle>
int Report(const Polygon& polygon, btScalar threshold, const btVector3& towardsBox, const btTransform& pose,
           btDiscreteCollisionDetectorInterface::Result& out, Depth depthOf, OnTriangle onTriangle) {
  int reported = 0;
  for (bool corners : {true, false}) {
    for (int i = 0; i < polygon.size; ++i) {
      if (polygon.corner[i] != corners) continue;
      const btScalar depth = depthOf(polygon.at[i]);
      if (depth >= threshold) continue;
      out.addContactPoint(pose.getBasis() * towardsBox, pose(onTriangle(polygon.at[i], depth)), depth);
      ++reported;
    }
    if (reported > 0) break;
  }
  return reported;
}

// How far apart the box [-r, r] and the triangle lie along the unit `axis` (negative: how
// deep they overlap), and which way along it points from the triangle towards the box.
btScalar Separation(const btVector3& axis, const btVector3& half, const btVector3 (&p)[3], btVector3& towardsBox) {
  const btScalar r = half.x() * std::fabs(axis.x()) + half.y() * std::fabs(axis.y()) + half.z() * std::fabs(axis.z());
  btScalar lo = axis.dot(p[0]), hi = lo;
  for (int i = 1; i < 3; ++i) {
    lo = std::min(lo, axis.dot(p[i]));
    hi = std::max(hi, axis.dot(p[i]));
  }
  const btScalar beyondPlus = lo - r, beyondMinus = -r - hi;
  towardsBox = beyondPlus > beyondMinus ? -axis : axis;
  return std::max(beyondPlus, beyondMinus);
}

// The direction along which box and triangle overlap least, and what it stands for: the
// triangle's face, a face of the box, or the crossing of a box edge with a triangle edge.
struct Best {
  btScalar separation = -BT_LARGE_FLOAT;
  btVector3 towardsBox{0.f, 1.f, 0.f};
  bool triangleFace = false;
  int boxFace = -1;  // the box axis of that face
  int boxEdge = -1;  // the box axis along that edge
  int triangleEdge = -1;
  bool apart = false;  // some direction parts them by more than the threshold
};

// In the box's frame: the box's face turned towards the triangle, clipped to the
// triangle's sides.
int FaceOfTriangle(const btVector3& half, const btVector3 (&p)[3], const btVector3& n, const btVector3& towardsBox,
                   btScalar threshold, const btTransform& pose, btDiscreteCollisionDetectorInterface::Result& out) {
  int k = 0;
  for (int i = 1; i < 3; ++i) {
    if (std::fabs(towardsBox[i]) > std::fabs(towardsBox[k])) k = i;
  }
  const int u = (k + 1) % 3, v = (k + 2) % 3;
  Polygon a, b;
  const btScalar su[4] = {1.f, -1.f, -1.f, 1.f}, sv[4] = {1.f, 1.f, -1.f, -1.f};
  for (int c = 0; c < 4; ++c) {
    btVector3 corner;
    corner[k] = towardsBox[k] > 0.f ? -half[k] : half[k];
    corner[u] = su[c] * half[u];
    corner[v] = sv[c] * half[v];
    a.Add(corner, true);
  }
  for (int j = 0; j < 3; ++j) {
    const btVector3 inward = n.cross(p[(j + 1) % 3] - p[j]);
    Clip(j % 2 == 0 ? a : b, inward, inward.dot(p[j]), j % 2 == 0 ? b : a);
  }
  // After three clips the last one wrote into b.
  return Report(
      b, threshold, towardsBox, pose, out, [&](const btVector3& x) { return towardsBox.dot(x - p[0]); },
      [&](const btVector3& x, btScalar depth) { return x - towardsBox * depth; });
}

// In the box's frame: the triangle clipped to the sides of the box face `k` that it lies on.
int FaceOfBox(const btVector3& half, const btVector3 (&p)[3], int k, const btVector3& towardsBox, btScalar threshold,
              const btTransform& pose, btDiscreteCollisionDetectorInterface::Result& out) {
  Polygon a, b;
  for (int i = 0; i < 3; ++i) a.Add(p[i], true);
  const int u = (k + 1) % 3, v = (k + 2) % 3;
  btVector3 axis(0.f, 0.f, 0.f);
  axis[u] = 1.f;
  Clip(a, -axis, -half[u], b);
  Clip(b, axis, -half[u], a);
  axis[u] = 0.f;
  axis[v] = 1.f;
  Clip(a, -axis, -half[v], b);
  Clip(b, axis, -half[v], a);
  // The face's outward normal points away from the box, towards the triangle.
  const btScalar outward = towardsBox[k] > 0.f ? -1.f : 1.f;
  return Report(
      a, threshold, towardsBox, pose, out, [&](const btVector3& x) { return outward * x[k] - half[k]; },
      [](const btVector3& x, btScalar) { return x; });
}

// The closest points of segments [p0, p1] and [q0, q1], as parameters along each.
void ClosestOnSegments(const btVector3& p0, const btVector3& p1, const btVector3& q0, const btVector3& q1, btScalar& s,
                       btScalar& t) {
  const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  const btScalar a = d1.dot(d1), e = d2.dot(d2), f = d2.dot(r), c = d1.dot(r), b = d1.dot(d2);
  if (!(a > SIMD_EPSILON)) {
    s = 0.f;
    t = btClamped(f / e, btScalar(0.f), btScalar(1.f));
    return;
  }
  const btScalar denominator = a * e - b * b;
  s = denominator > SIMD_EPSILON ? btClamped((b * f - c * e) / denominator, btScalar(0.f), btScalar(1.f)) : 0.f;
  t = (b * s + f) / e;
  if (t < 0.f) {
    t = 0.f;
    s = btClamped(-c / a, btScalar(0.f), btScalar(1.f));
  } else if (t > 1.f) {
    t = 1.f;
    s = btClamped((b - c) / a, btScalar(0.f), btScalar(1.f));
  }
}

// In the box's frame: the one point where a box edge crosses a triangle edge.
int EdgeCrossing(const btVector3& half, const btVector3 (&p)[3], int boxAxis, int edge, const btVector3& towardsBox,
                 btScalar threshold, const btTransform& pose, btDiscreteCollisionDetectorInterface::Result& out) {
  btVector3 from, to;
  for (int m = 0; m < 3; ++m) from[m] = towardsBox[m] > 0.f ? -half[m] : half[m];
  to = from;
  from[boxAxis] = -half[boxAxis];
  to[boxAxis] = half[boxAxis];
  btScalar s = 0.f, t = 0.f;
  ClosestOnSegments(p[edge], p[(edge + 1) % 3], from, to, s, t);
  const btVector3 onTriangle = p[edge] + (p[(edge + 1) % 3] - p[edge]) * s;
  const btVector3 onBox = from + (to - from) * t;
  const btScalar depth = towardsBox.dot(onBox - onTriangle);
  if (depth >= threshold) return 0;
  out.addContactPoint(pose.getBasis() * towardsBox, pose(onTriangle), depth);
  return 1;
}

// Hands on each point of the core box as one of the rounded box: `margin` nearer.
struct Rounded : btDiscreteCollisionDetectorInterface::Result {
  Rounded(btDiscreteCollisionDetectorInterface::Result& to, btScalar by) : out(to), margin(by) {}
  void setShapeIdentifiersA(int part, int index) override { out.setShapeIdentifiersA(part, index); }
  void setShapeIdentifiersB(int part, int index) override { out.setShapeIdentifiersB(part, index); }
  void addContactPoint(const btVector3& normal, const btVector3& at, btScalar depth) override {
    out.addContactPoint(normal, at, depth - margin);
  }
  btDiscreteCollisionDetectorInterface::Result& out;
  btScalar margin;
};

// In the box's frame: every direction that can part a box from a triangle, the triangle's
// face first, then the box's faces, then the crossings of their edges.
Best LeastOverlap(const btVector3& half, const btVector3 (&p)[3], const btVector3& up, btScalar threshold) {
  Best best;
  const auto consider = [&](btScalar separation, const btVector3& towardsBox, btScalar bias) {
    best.apart = best.apart || separation > threshold;
    if (separation <= best.separation + bias) return false;
    best.separation = separation;
    best.towardsBox = towardsBox;
    return true;
  };
  btVector3 towards;
  best.triangleFace = consider(Separation(up, half, p, towards), towards, 0.f);
  for (int k = 0; k < 3 && !best.apart; ++k) {
    const btScalar lo = std::min({p[0][k], p[1][k], p[2][k]}), hi = std::max({p[0][k], p[1][k], p[2][k]});
    btVector3 axis(0.f, 0.f, 0.f);
    axis[k] = lo - half[k] > -half[k] - hi ? -1.f : 1.f;
    if (consider(std::max(lo - half[k], -half[k] - hi), axis, kBias)) {
      best.boxFace = k;
      best.triangleFace = false;
    }
  }
  for (int j = 0; j < 3 && !best.apart; ++j) {
    const btVector3 edge = p[(j + 1) % 3] - p[j];
    const btVector3& from = p[j];
    const btVector3& other = p[(j + 2) % 3];
    for (int k = 0; k < 3 && !best.apart; ++k) {
      // The box's axis k crossed with the edge; both ends of the edge project alike.
      const int u = (k + 1) % 3, v = (k + 2) % 3;
      btVector3 axis(0.f, 0.f, 0.f);
      axis[u] = -edge[v];
      axis[v] = edge[u];
      const btScalar length2 = axis[u] * axis[u] + axis[v] * axis[v];
      if (length2 < kParallel) continue;
      const btScalar length = std::sqrt(length2);
      const btScalar r = (half[u] * std::fabs(axis[u]) + half[v] * std::fabs(axis[v])) / length;
      const btScalar a = (axis[u] * from[u] + axis[v] * from[v]) / length;
      const btScalar b = (axis[u] * other[u] + axis[v] * other[v]) / length;
      const btScalar lo = std::min(a, b), hi = std::max(a, b);
      const btScalar sign = lo - r > -r - hi ? -1.f : 1.f;
      if (consider(std::max(lo - r, -r - hi), sign * axis / length, kBias)) {
        best.boxEdge = k;
        best.triangleEdge = j;
        best.boxFace = -1;
        best.triangleFace = false;
      }
    }
  }
  return best;
}

bool CoreContacts(const btVector3& half, const btTransform& pose, const btVector3 (&corners)[3], btScalar threshold,
                  btDiscreteCollisionDetectorInterface::Result& out) {
  btVector3 p[3];
  for (int i = 0; i < 3; ++i) p[i] = pose.invXform(corners[i]);
  const btVector3 n = (p[1] - p[0]).cross(p[2] - p[0]);
  const btScalar area = n.length();
  if (!(area > SIMD_EPSILON)) return false;
  const Best best = LeastOverlap(half, p, n / area, threshold);
  if (best.apart) return true;
  int reported = 0;
  if (best.boxEdge >= 0) {
    reported = EdgeCrossing(half, p, best.boxEdge, best.triangleEdge, best.towardsBox, threshold, pose, out);
  } else if (best.triangleFace) {
    reported = FaceOfTriangle(half, p, n, best.towardsBox, threshold, pose, out);
  } else {
    reported = FaceOfBox(half, p, best.boxFace, best.towardsBox, threshold, pose, out);
  }
  return reported > 0;
}

}  // namespace

bool BoxTriangleContacts(const btVector3& core, btScalar margin, const btTransform& pose, const btVector3 (&corners)[3],
                         btScalar threshold, btDiscreteCollisionDetectorInterface::Result& out) {
  Rounded rounded(out, margin);
  return CoreContacts(core, pose, corners, threshold + margin, rounded);
}

}  // namespace engine
