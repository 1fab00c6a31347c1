// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "Expected.h"
#include "GameScene.h"
#include "HandProjectedCorners.h"
#include "scene/BoardScene.h"
#include "scene/CameraMaths.h"

namespace scene {
namespace {

// A length L at depth d covers L * this / d pixels, whatever the viewer's size: 0.7 at depth 20
// comes to about 42.33 pixels.
constexpr double PixelsPerUnitAtDepthOne = 2 * 160 * 96 / 25.4;  // 1209.449
const TVec3 Target{3, 3, 3};
// The start lies 13, 7 and 28 from Target along the axes, and 169 + 49 + 784 = 1002, a distance of
// about 31.654.
const float StartDistance = std::sqrt(1002.0f);

void ExpectNear(TVec3 actual, TVec3 expected, float tolerance) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

TEST(CameraProjection, FrustumOfTheViewer) {
    TBoardScene board;
    // The longer side of the viewer spans 1 on the near plane and the shorter one its share of
    // that. The near distance is PixelsPerUnitAtDepthOne divided by the longer side in pixels,
    // which keeps the scale fixed, and the far plane lies 100 behind it.
    const TFrustum f = CameraFrustum(*board.GLCamera, expected::ViewWidth, expected::ViewHeight);
    EXPECT_NEAR(f.Near, 2.2776814, 1e-6);
    EXPECT_NEAR(f.Far, 102.2776814, 1e-6);
    EXPECT_DOUBLE_EQ(f.Left, -0.5);
    EXPECT_DOUBLE_EQ(f.Right, 0.5);
    EXPECT_NEAR(f.Bottom, -0.4180791, 1e-7);
    EXPECT_NEAR(f.Top, 0.4180791, 1e-7);
    const double degrees = 180 / std::numbers::pi;
    EXPECT_NEAR(2 * std::atan(f.Right / f.Near) * degrees, 24.763, 1e-3);
    EXPECT_NEAR(2 * std::atan(f.Top / f.Near) * degrees, 20.802, 1e-3);

    // A viewer of no size counts as 1 x 1.
    const TFrustum tiny = CameraFrustum(*board.GLCamera, 0, -5);
    EXPECT_NEAR(tiny.Near, PixelsPerUnitAtDepthOne, 1e-9);
    EXPECT_DOUBLE_EQ(tiny.Right, 0.5);
    EXPECT_DOUBLE_EQ(tiny.Top, 0.5);
}

// The swapped and the 1200 x 300 sizes make first one side and then the other the longer, so a
// scale taken from a fixed side would fail here. At 64 x 64 the near distance is 1209.449 / 64,
// about 18.9, so a depth of 20 is still beyond the near plane.
TEST(CameraProjection, SamePixelsPerUnitWhateverTheViewerSize) {
    TDummyCube target;
    target.SetPosition({0, 0, -10});
    TCamera camera;
    camera.SetTarget(&target);
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{
             {expected::ViewWidth, expected::ViewHeight}, {expected::ViewHeight, expected::ViewWidth}, {1200, 300}, {64, 64}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const float lateral = 0.7f, depth = 20;
        const TVec3 right = ProjectToViewport(camera, width, height, {lateral, 0, -depth});
        const TVec3 up = ProjectToViewport(camera, width, height, {0, lateral, -depth});
        EXPECT_NEAR(right.X - width / 2.0, PixelsPerUnitAtDepthOne * lateral / depth, 1e-3);
        EXPECT_NEAR(right.Y, height / 2.0, 1e-3);
        // Viewport Y grows upwards: a point above the view axis gets a Y greater than half the
        // height.
        EXPECT_NEAR(up.Y - height / 2.0, PixelsPerUnitAtDepthOne * lateral / depth, 1e-3);
    }
}

TEST(CameraProjection, ViewLooksFromTheCameraAtTheLatticeCentre) {
    TBoardScene board;
    // In eye space the camera sits at the origin and looks along -z, so its target has no sideways
    // part and a z of minus the distance.
    const TVec3 eyeTarget = TransformPoint(ViewMatrix(*board.GLCamera), Target);
    ExpectNear(eyeTarget, {0, 0, -StartDistance}, 1e-4f);
    const TVec3 centre = ProjectToViewport(*board.GLCamera, expected::ViewWidth, expected::ViewHeight, Target);
    EXPECT_NEAR(centre.X, 265.5, 1e-3);
    EXPECT_NEAR(centre.Y, 222, 1e-3);
}

// The lattice's corners where the camera's definition puts them, from the start and from high
// above, where the look-at frame's right vector is short before it is made of length 1.
TEST(CameraProjection, CornersLandWhereTheCameraDefinitionPutsThem) {
    for (const THandProjectedCorner& c : HandProjectedCorners()) {
        SCOPED_TRACE(::testing::Message() << "camera " << c.Camera.X << ", " << c.Camera.Y << ", " << c.Camera.Z
                                          << "; corner " << c.Corner.X << ", " << c.Corner.Y << ", " << c.Corner.Z);
        TBoardScene board;
        board.GLCamera->SetPosition(c.Camera);
        const TVec3 at = ProjectToViewport(*board.GLCamera, expected::ViewWidth, expected::ViewHeight, c.Corner);
        EXPECT_NEAR(at.X, c.X, 0.01);
        EXPECT_NEAR(at.Y, c.Y, 0.01);
    }
}

// Where the camera lands for an angle theta from the up axis, keeping the start's
// horizontal direction turned by turn radians about the up axis.
TVec3 OnOrbit(float theta, float turn = 0) {
    // The start's horizontal offset from Target, (-13, -28), is made of length 1 and then turned.
    // A turn of pi / 2 gives (hz, -hx), which is the camera's own right, so positive turns go that
    // way. Theta 0 is straight above Target and pi straight below.
    const float h = std::sqrt(13.0f * 13.0f + 28.0f * 28.0f);
    const float hx = -13 / h, hz = -28 / h;
    const float x = hx * std::cos(turn) + hz * std::sin(turn);
    const float z = -hx * std::sin(turn) + hz * std::cos(turn);
    return Target + TVec3{x * std::sin(theta), std::cos(theta), z * std::sin(theta)} * StartDistance;
}

// Each step is one OrbitCamera call, and starts from where the step before left the camera.
struct TOrbitCase {
    std::string Name;
    TVec3 Start;
    std::vector<std::pair<float, float>> Steps;  // (pitch, turn) in degrees
    TVec3 Expected;
    float Tolerance;
};

TEST(OrbitCamera, Cases) {
    constexpr float Margin = 0.025f;
    const float pi = std::numbers::pi_v<float>;
    // About 77.2 degrees. Pitch is added to this angle, so positive pitch lowers the camera: -90
    // would give -12.8 and 200 would give 277.2, and both stop at Margin from the pole.
    const float startTheta = std::acos(7 / StartDistance);
    // The 72 turns add up to 360 degrees and get a wider tolerance because rounding builds up over
    // the calls. In the last case even a zero step moves the camera, as theta 0 is inside Margin;
    // with x as its right, it comes down towards +z.
    const std::vector<TOrbitCase> cases = {
        {"no angle leaves the camera where it is", GameCameraStart, {{0, 0}}, GameCameraStart, 1e-4f},
        {"pitching up stops 0.025 rad from the top", GameCameraStart, {{-90, 0}}, OnOrbit(Margin), 1e-4f},
        {"a further pitch up at the limit changes nothing",
         GameCameraStart,
         {{-90, 0}, {-5, 0}},
         OnOrbit(Margin),
         1e-4f},
        {"pitching down stops 0.025 rad from the bottom", GameCameraStart, {{200, 0}}, OnOrbit(pi - Margin), 1e-4f},
        {"pitch and turn in one call", GameCameraStart, {{10, 90}}, OnOrbit(startTheta + 10 * pi / 180, pi / 2), 1e-4f},
        {"a pitch stopped at the limit keeps the turn of its call", GameCameraStart, {{-90, 90}},
         OnOrbit(Margin, pi / 2), 1e-4f},
        {"72 turns of 5 degrees come back", GameCameraStart, std::vector<std::pair<float, float>>(72, {0, 5}),
         GameCameraStart, 1e-3f},
        {"straight above the target the right falls back to x",
         Target + TVec3{0, StartDistance, 0},
         {{0, 0}},
         Target + TVec3{0, std::cos(Margin), std::sin(Margin)} * StartDistance,
         1e-4f},
    };
    for (const TOrbitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBoardScene board;
        board.GLCamera->SetPosition(c.Start);
        for (const auto& [pitch, turn] : c.Steps) board.OrbitCamera(pitch, turn);
        const TVec3 position = board.GLCamera->Position();
        ExpectNear(position, c.Expected, c.Tolerance);
        // Orbiting changes the direction only: the distance stays sqrt(1002) after every case,
        // limits included.
        EXPECT_NEAR(Length(position - Target), 31.654f, 1e-3f);
        EXPECT_EQ(board.GLCamera->Target(), board.GLDummyNav);
    }
}

TEST(OrbitCamera, TheLatticeFollowsTheDrag) {
    const TVec3 nearCorner{0, 0, 0};  // of the lattice, seen from the start
    auto screen = [&](const TBoardScene& board) {
        return ProjectToViewport(*board.GLCamera, expected::ViewWidth, expected::ViewHeight, nearCorner);
    };
    TBoardScene board;
    const TVec3 before = screen(board);
    const TVec3 cameraBefore = board.GLCamera->Position();

    board.OrbitCamera(0, 5);
    // The camera went towards its own right, so the near side went left on the screen.
    const TVec3 right = Normalised(Cross({0, 1, 0}, cameraBefore - Target));
    // The right vector is up cross the direction from Target to the camera, taken before the move;
    // a positive dot product means the camera moved that way.
    EXPECT_GT(Dot(board.GLCamera->Position() - cameraBefore, right), 0);
    EXPECT_LT(screen(board).X, before.X - 5);

    // Back to the start, so that the pitch alone is measured against the same before and
    // cameraBefore.
    board.GLCamera->SetPosition(cameraBefore);
    board.OrbitCamera(5, 0);
    EXPECT_LT(board.GLCamera->Position().Y, cameraBefore.Y);  // lower, so the near side rises
    EXPECT_GT(screen(board).Y, before.Y + 5);
}

TEST(OrbitCamera, WithoutTargetNothingMoves) {
    TCamera camera;
    camera.SetPosition({1, 2, 3});
    // Both angles are non-zero, so only the missing target, the centre to orbit about, can keep
    // the camera in place.
    OrbitCamera(camera, 30, 40);
    EXPECT_EQ(camera.Position(), (TVec3{1, 2, 3}));
}

}  // namespace
}  // namespace scene
