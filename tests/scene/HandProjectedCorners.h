// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the lattice's corners land in the viewer of the expected size, worked out from the camera's
// definition alone, not from the project's matrices, so that a check against them does not
// lean on the code it checks.
//
// The eye at C looks at the lattice's centre T = (3, 3, 3) with up (0, 1, 0): forward
// f = (T - C) / |T - C|, right s = f x up / |f x up|, true up u = s x f. A point P, at
// r = P - C, lies at depth f.r and lands K (s.r) / (f.r) pixels right of the viewer's centre
// (265.5, 222) and K (u.r) / (f.r) up, where K = 2 x 160 x 96 / 25.4 = 1209.449: the focal
// length of 160 at 96 dots per inch, whatever the viewer's size. (y counts up from the
// bottom row.)
//
// From C = (3, 33, 2), 1.9 degrees from straight above the centre: f = (0, -30, 1) / sqrt(901),
// s = (-1, 0, 0), u = (0, 1, 30) / sqrt(901), so P lands at
//   x = 265.5 - K (Px - 3) sqrt(901) / D,  y = 222 + K ((Py - 33) + 30 (Pz - 2)) / D,
//   D = (Pz - 2) - 30 (Py - 33);
// for P = (0, 0, 0): D = 988, x = 265.5 + 3 K sqrt(901) / 988 = 375.734, y = 222 - 93 K / 988 = 108.155.
// Should the right vector s go without being made of length 1, everything shrinks towards the
// centre by |f x up| = 1 / sqrt(901), to a dot.
//
// From the starting camera C = (-10, 10, -25), 77.2 degrees from the up axis:
// f = (13, -7, 28) / sqrt(1002), s = (-28, 0, 13) / sqrt(953), u = s x f; there the same fault
// shrinks the picture by 2.5 %.

#include <vector>

#include "Expected.h"
#include "scene/Vector.h"

namespace scene {

struct THandProjectedCorner {
    TVec3 Camera;
    TVec3 Corner;  // world coordinates; the lattice spans 0..6 on each axis
    float X, Y;    // window pixels in that viewer
};

inline const std::vector<THandProjectedCorner>& HandProjectedCorners() {
    static const std::vector<THandProjectedCorner> corners = {
        {{-10, 10, -25}, {0, 0, 0}, 327.508f, 60.065f},  {{-10, 10, -25}, {0, 0, 6}, 408.326f, 128.677f},
        {{-10, 10, -25}, {0, 6, 0}, 330.543f, 313.232f}, {{-10, 10, -25}, {0, 6, 6}, 414.173f, 343.199f},
        {{-10, 10, -25}, {6, 0, 0}, 109.530f, 94.852f},  {{-10, 10, -25}, {6, 0, 6}, 216.803f, 153.695f},
        {{-10, 10, -25}, {6, 6, 0}, 102.531f, 328.483f}, {{-10, 10, -25}, {6, 6, 6}, 214.950f, 354.012f},
        {{3, 33, 2}, {0, 0, 0}, 375.734f, 108.155f},     {{3, 33, 2}, {0, 0, 6}, 375.068f, 327.857f},
        {{3, 33, 2}, {0, 6, 0}, 400.291f, 91.775f},      {{3, 33, 2}, {0, 6, 6}, 399.297f, 360.180f},
        {{3, 33, 2}, {6, 0, 0}, 155.266f, 108.155f},     {{3, 33, 2}, {6, 0, 6}, 155.932f, 327.857f},
        {{3, 33, 2}, {6, 6, 0}, 130.709f, 91.775f},      {{3, 33, 2}, {6, 6, 6}, 131.703f, 360.180f},
    };
    return corners;
}

}  // namespace scene
