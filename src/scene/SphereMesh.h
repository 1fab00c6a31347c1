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
    // Per triangle: unit plane normal and its offset (normal · first vertex). The renderer
    // uses them to leave out triangles that certainly face away from the eye.
    std::vector<TVec3> FaceNormals;
    std::vector<float> FaceOffsets;
    // The largest ball about the centre that the surface encloses (0 when it is flat) and
    // the longest triangle edge: bounds for telling when the sphere certainly hides a point.
    float InnerRadius = 0;
    float LongestEdge = 0;

    std::size_t TriangleCount() const { return Indices.size() / 3; }
};

TSphereMesh BuildSphereMesh(float radius, int slices, int stacks);

// One mesh per shape, shared by every sphere of that shape while any of them holds it.
std::shared_ptr<const TSphereMesh> SharedSphereMesh(float radius, int slices, int stacks);

}  // namespace scene
