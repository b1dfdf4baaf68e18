#include "engine/vehicle/WaypointRoute.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Each stretch between two waypoints is measured in this many straight pieces; enough
// that the measured length is within a fraction of a percent on level-sized bends.
constexpr int kSamplesPerSegment = 16;

Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.f * p1) + (-p0 + p2) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                 (-p0 + 3.f * p1 - 3.f * p2 + p3) * t3);
}

// Derivative of the curve above with respect to t.
Vec3 CatmullRomTangent(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  return 0.5f * ((-p0 + p2) + 2.f * (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t +
                 3.f * (-p0 + 3.f * p1 - 3.f * p2 + p3) * t * t);
}

}  // namespace

void WaypointRoute::SetWaypointsFromChildren() {
  waypoints.clear();
  for (Transform* child : transform.Children()) waypoints.push_back(&child->Owner());
}

void WaypointRoute::Refresh() const {
  bool changed = waypoints.size() != points_.size();
  if (!changed) {
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
      if (waypoints[i]->transform.Version() != versions_[i]) {
        changed = true;
        break;
      }
    }
  }
  if (!changed && !samples_.empty()) return;
  points_.clear();
  versions_.clear();
  for (const SceneObject* w : waypoints) {
    points_.push_back(w->transform.Position());
    versions_.push_back(w->transform.Version());
  }
  samples_.clear();
  if (points_.empty()) return;
  samples_.push_back({0.f, points_.front(), 0, 0.f});
  for (std::size_t s = 0; s + 1 < points_.size(); ++s) {
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      const float t = static_cast<float>(k) / kSamplesPerSegment;
      const Vec3 p = CurvePoint(s, t);
      const float step = glm::length(p - samples_.back().position);
      samples_.push_back({samples_.back().distance + step, p, s, t});
    }
  }
}

Vec3 WaypointRoute::CurvePoint(std::size_t segment, float t) const {
  const std::size_t n = points_.size();
  const Vec3& p1 = points_[segment];
  const Vec3& p2 = points_[segment + 1];
  // Past the ends the curve continues straight, so it leaves the first waypoint towards
  // the second and arrives at the last one from the one before.
  const Vec3 p0 = segment > 0 ? points_[segment - 1] : 2.f * p1 - p2;
  const Vec3 p3 = segment + 2 < n ? points_[segment + 2] : 2.f * p2 - p1;
  return CatmullRom(p0, p1, p2, p3, t);
}

Vec3 WaypointRoute::CurveTangent(std::size_t segment, float t) const {
  const std::size_t n = points_.size();
  const Vec3& p1 = points_[segment];
  const Vec3& p2 = points_[segment + 1];
  const Vec3 p0 = segment > 0 ? points_[segment - 1] : 2.f * p1 - p2;
  const Vec3 p3 = segment + 2 < n ? points_[segment + 2] : 2.f * p2 - p1;
  return CatmullRomTangent(p0, p1, p2, p3, t);
}

float WaypointRoute::Length() const {
  Refresh();
  return samples_.empty() ? 0.f : samples_.back().distance;
}

RoutePoint WaypointRoute::GetRoutePoint(float distance) const {
  Refresh();
  RoutePoint rp;
  if (samples_.empty()) {
    rp.position = transform.Position();
    return rp;
  }
  if (samples_.size() == 1) {
    rp.position = samples_.front().position;
    return rp;
  }
  const float length = samples_.back().distance;
  const float d = std::clamp(std::isfinite(distance) ? distance : 0.f, 0.f, length);
  // The first sample at or past d; the piece before it holds d.
  auto it = std::lower_bound(samples_.begin() + 1, samples_.end(), d,
                             [](const Sample& s, float value) { return s.distance < value; });
  if (it == samples_.end()) it = samples_.end() - 1;
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  const float piece = b.distance - a.distance;
  const float t = piece > 1e-6f ? (d - a.distance) / piece : 0.f;
  rp.position = glm::mix(a.position, b.position, t);
  // The curve's own tangent turns smoothly; where it vanishes (stacked waypoints) the
  // nearest piece with a length gives the way.
  // A piece that crosses into a new segment starts at that segment's t = 0.
  const float startT = a.segment == b.segment ? a.t : 0.f;
  const float curveT = glm::mix(startT, b.t, t);
  const Vec3 tangent = CurveTangent(b.segment, curveT);
  const float len = glm::length(tangent);
  rp.direction = len > 1e-4f ? tangent / len : DirectionNear(static_cast<std::size_t>(it - samples_.begin()));
  return rp;
}

Vec3 WaypointRoute::DirectionNear(std::size_t sample) const {
  // The piece ending at `sample`, or the nearest piece with any length (waypoints placed
  // on top of each other make empty pieces).
  for (std::size_t offset = 0; offset < samples_.size(); ++offset) {
    for (std::size_t i : {sample + offset, sample - offset}) {
      if (i < 1 || i >= samples_.size()) continue;
      const Vec3 d = samples_[i].position - samples_[i - 1].position;
      const float len = glm::length(d);
      if (len > 1e-6f) return d / len;
    }
  }
  return math::kForward;
}

std::vector<Vec3> WaypointRoute::SampledPositions(float stepMetres) const {
  const float length = Length();
  std::vector<Vec3> points;
  if (length <= 0.f) return points;
  const float step = std::max(0.05f, stepMetres);
  const int steps = std::max(1, static_cast<int>(std::ceil(length / step)));
  for (int i = 0; i <= steps; ++i) points.push_back(GetRoutePosition(length * static_cast<float>(i) / steps));
  return points;
}

}  // namespace engine
