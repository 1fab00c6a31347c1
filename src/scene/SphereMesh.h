// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "scene/Vector.h"

namespace scene {

// Triangulated sphere surface about the origin: rows of vertices from the north pole
// (+y) to the south pole, each row running once round the y axis with the seam vertex
// repeated. Triangles wind counter-clockwise seen from outside.
struct TSphereMesh {
    float Radius = 0;
    int Slices = 0;
    int Stacks = 0;
    std::vector<TVec3> Positions;
    std::vector<TVec3> Normals;          // unit, outward
    std::vector<std::uint32_t> Indices;  // three per triangle

    std::size_t TriangleCount() const { return Indices.size() / 3; }
};

TSphereMesh BuildSphereMesh(float radius, int slices, int stacks);

// One mesh per shape, shared by every sphere of that shape while any of them holds it.
std::shared_ptr<const TSphereMesh> SharedSphereMesh(float radius, int slices, int stacks);

}  // namespace scene
