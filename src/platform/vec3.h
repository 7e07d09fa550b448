// vec3.h: the small vector and z-rotation math the game's behaviours use.
//
// Positions, directions and axes are 3D single-precision vectors, but every
// rotation in a 2D game is about z and every proximity test ignores z. Angles
// are in degrees, counter-clockwise positive. Trigonometry runs in double and
// is rounded to float so that results match across standard libraries.
#pragma once

namespace gs {

struct Vec3 {
  float x = 0, y = 0, z = 0;

  // Component-wise sum, difference, negation, scaling and exact equality.
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator*(float s, Vec3 a) { return a * s; }
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

// Distance between two points on x and y only; z never counts for proximity.
float distance2D(Vec3 a, Vec3 b);

// Dot product of two vectors.
float dot(Vec3 a, Vec3 b);

// Euclidean length of a vector.
float length(Vec3 v);

// Unit vector in the direction of v; a length of 0.00001 or less gives the zero vector.
Vec3 normalized(Vec3 v);

// v rotated about z by the given degrees, counter-clockwise positive; z is unchanged.
Vec3 rotateZ(Vec3 v, float degrees);

// Local x axis of an object whose z rotation is rotationDeg.
Vec3 rightAxis(float rotationDeg);

// Local y axis of an object whose z rotation is rotationDeg.
Vec3 upAxis(float rotationDeg);

// An angle brought into (-180, 180].
float normalizeAngle(float degrees);

// Shortest signed turn from angle a to angle b, in (-180, 180].
float deltaAngle(float a, float b);

// Turns fromDeg toward toDeg the shortest way by at most maxStepDeg; within one
// step it returns the target itself (brought into (-180, 180]). A negative step
// counts as no turn. Results are in (-180, 180].
float rotateTowards(float fromDeg, float toDeg, float maxStepDeg);

}  // namespace gs
