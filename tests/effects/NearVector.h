#pragma once
#include <gtest/gtest.h>

#include "platform/engine/Math.h"

namespace Tarvo {

// Points along curves come out of float sums: compare them within a tolerance.
inline void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace Tarvo
