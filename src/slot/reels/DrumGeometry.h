#pragma once
#include <cmath>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace Tarvo {

// Tiles on a cylinder that turns about its horizontal (x) axis, its front in the plane of the drum's
// parent. A positive angle turns the front upward.
namespace DrumGeometry {

// The radius at which `tileCount` tiles of that pitch (height plus gap) close the ring.
inline float Radius(float pitch, int tileCount) { return pitch * 0.5f / std::tan(kPi / tileCount); }

// A tile `degrees` up the front of a drum of `radius`, facing outward.
inline void PlaceTile(Transform& tile, float radius, float degrees) {
    float rad = degrees * kDeg2Rad;
    tile.SetLocalPosition({0, radius * std::sin(rad), -radius * std::cos(rad)});
    tile.SetLocalEulerAngles({degrees, 0, 0});
}

}  // namespace DrumGeometry
}  // namespace Tarvo
