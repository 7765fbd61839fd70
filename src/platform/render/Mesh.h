#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Math.h"

namespace Tarvo {

// Triangles in an object's own space, with texture coordinates (v from the bottom) and optional colours.
class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;  // empty: white
    std::vector<int> triangles;
    void Clear() {
        vertices.clear();
        uv.clear();
        colors.clear();
        triangles.clear();
    }
};

}  // namespace Tarvo
