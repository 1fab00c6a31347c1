// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene/SphereMesh.h"

#include <map>
#include <numbers>
#include <tuple>

namespace scene {

// Needs at least one slice and one stack, as both are divisors. 16 by 16 gives 17 * 17 = 289
// vertices and 2 * 16 * 16 - 2 * 16 = 480 triangles, because the two cap rows have one triangle
// per slice.
TSphereMesh BuildSphereMesh(float radius, int slices, int stacks) {
    TSphereMesh mesh;
    mesh.Radius = radius;
    mesh.Slices = slices;
    mesh.Stacks = stacks;
    const int rowLength = slices + 1;
    mesh.Positions.reserve(static_cast<std::size_t>((stacks + 1) * rowLength));
    mesh.Normals.reserve(mesh.Positions.capacity());
    for (int stack = 0; stack <= stacks; ++stack) {
        // Runs from pi/2 at the north pole to -pi/2 at the south: with 4 stacks, row 1 lies at
        // pi/4.
        const double latitude = std::numbers::pi / 2 - std::numbers::pi * stack / stacks;
        for (int slice = 0; slice <= slices; ++slice) {
            // The remainder sends the last slice back to longitude 0, so the seam vertex equals
            // the first one exactly and rounding opens no crack.
            const double longitude = 2 * std::numbers::pi * (slice % slices) / slices;
            // The poles are exact so that their normals are exactly (0, ±1, 0).
            const double ring = (stack == 0 || stack == stacks) ? 0.0 : std::cos(latitude);
            const double height = stack == 0 ? 1.0 : stack == stacks ? -1.0 : std::sin(latitude);
            const TVec3 normal{static_cast<float>(ring * std::sin(longitude)), static_cast<float>(height),
                               static_cast<float>(ring * std::cos(longitude))};
            mesh.Normals.push_back(normal);
            // About the origin, a surface point is its unit normal times the radius.
            mesh.Positions.push_back(normal * radius);
        }
    }

    // Rows lie one after another: with a row length of 17, stack 2 and slice 3 give 2 * 17 + 3 =
    // 37.
    auto vertex = [rowLength](int stack, int slice) { return static_cast<std::uint32_t>(stack * rowLength + slice); };
    auto triangle = [&mesh](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
    };
    for (int stack = 0; stack < stacks; ++stack) {
        const bool northCap = stack == 0;
        const bool southCap = stack + 1 == stacks;
        if (northCap && southCap) continue;  // a single stack is flat: both rows are poles
        for (int slice = 0; slice < slices; ++slice) {
            const auto topLeft = vertex(stack, slice), topRight = vertex(stack, slice + 1);
            const auto bottomLeft = vertex(stack + 1, slice), bottomRight = vertex(stack + 1, slice + 1);
            // Next to a pole, two corners of the quad coincide, so one of its two triangles would
            // have no area and is left out.
            if (!southCap) triangle(topLeft, bottomLeft, bottomRight);
            if (!northCap) triangle(topLeft, bottomRight, topRight);
        }
    }

    return mesh;
}

std::shared_ptr<const TSphereMesh> SharedSphereMesh(float radius, int slices, int stacks) {
    using TKey = std::tuple<float, int, int>;
    // Weak pointers let a mesh go with its last holder; the expired entry stays in the map and is
    // filled again on the next request.
    static std::map<TKey, std::weak_ptr<const TSphereMesh>> cache;
    // The radius is compared exactly, so radii that differ only by rounding get separate meshes.
    auto& slot = cache[TKey{radius, slices, stacks}];
    if (auto mesh = slot.lock()) return mesh;
    auto mesh = std::make_shared<const TSphereMesh>(BuildSphereMesh(radius, slices, stacks));
    slot = mesh;
    return mesh;
}

}  // namespace scene
