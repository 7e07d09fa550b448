// vec3.cpp: vector and z-rotation math.
#include "platform/vec3.h"

#include <cmath>

namespace gs {

namespace {

// Brings any finite angle into (-180, 180] in double; fmod is exact, so no drift.
double wrapDegrees(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r > 180.0) r -= 360.0;
  if (r <= -180.0) r += 360.0;
  return r;
}

struct SinCos {
  double s, c;
};

// Sine and cosine of an angle in degrees, exact at every multiple of 90 so that
// axis-aligned objects stay exactly axis-aligned.
SinCos sinCosDegrees(double degrees) {
  if (!std::isfinite(degrees)) return {std::nan(""), std::nan("")};
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360.0;
  // Quarter turns are taken exactly; only the remainder in [-45, 45] uses the library.
  const int quarter = static_cast<int>(std::nearbyint(r / 90.0)) % 4;
  const double rest = (r - 90.0 * std::nearbyint(r / 90.0)) * (3.14159265358979323846 / 180.0);
  // sin(±0) is ±0 and cos(±0) is 1 in every library: a quarter turn needs no call.
  const double s = rest == 0.0 ? rest : std::sin(rest);
  const double c = rest == 0.0 ? 1.0 : std::cos(rest);
  switch (quarter) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
  }
}

}  // namespace

float distance2D(Vec3 a, Vec3 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

float length(Vec3 v) { return std::sqrt(dot(v, v)); }

Vec3 normalized(Vec3 v) {
  const float len = length(v);
  if (!(len > 0.00001f)) return {};
  return {v.x / len, v.y / len, v.z / len};
}

Vec3 rotateZ(Vec3 v, float degrees) {
  const SinCos sc = sinCosDegrees(degrees);
  const double x = v.x, y = v.y;
  return {static_cast<float>(x * sc.c - y * sc.s), static_cast<float>(x * sc.s + y * sc.c), v.z};
}

Vec3 rightAxis(float rotationDeg) { return rotateZ({1, 0, 0}, rotationDeg); }

Vec3 upAxis(float rotationDeg) { return rotateZ({0, 1, 0}, rotationDeg); }

float normalizeAngle(float degrees) {
  if (!std::isfinite(degrees)) return degrees;
  const float r = static_cast<float>(wrapDegrees(degrees));
  // Rounding to float can land a value just above -180 on -180 itself.
  return r <= -180.0f ? 180.0f : r;
}

float deltaAngle(float a, float b) {
  if (!std::isfinite(a) || !std::isfinite(b)) return std::nanf("");
  return normalizeAngle(static_cast<float>(wrapDegrees(static_cast<double>(b) - static_cast<double>(a))));
}

float rotateTowards(float fromDeg, float toDeg, float maxStepDeg) {
  const float step = maxStepDeg > 0.0f ? maxStepDeg : 0.0f;
  const float delta = deltaAngle(fromDeg, toDeg);
  if (std::isnan(delta)) return fromDeg;  // no sensible direction: stay put
  if (std::fabs(delta) <= step) return normalizeAngle(toDeg);
  const double turned = static_cast<double>(fromDeg) + (delta > 0.0f ? step : -step);
  return normalizeAngle(static_cast<float>(wrapDegrees(turned)));
}

}  // namespace gs
