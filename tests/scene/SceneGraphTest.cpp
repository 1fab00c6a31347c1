// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "GameScene.h"
#include "scene/BoardScene.h"
#include "scene/SphereMesh.h"

namespace scene {
namespace {

// Each channel is compared within four float steps (the tolerance of EXPECT_FLOAT_EQ) and a
// mismatch does not stop the test, so one call can report several channels. Failures point into
// this helper, which is why the table-driven callers set a SCOPED_TRACE first.
void ExpectColour(const TColour& actual, TColour expected) {
    EXPECT_FLOAT_EQ(actual.Red, expected.Red);
    EXPECT_FLOAT_EQ(actual.Green, expected.Green);
    EXPECT_FLOAT_EQ(actual.Blue, expected.Blue);
    EXPECT_FLOAT_EQ(actual.Alpha, expected.Alpha);
}

TEST(Colour, TableOfNamedColours) {
    struct TCase {
        const char* Name;
        std::uint32_t Value;
        TColour Expected;
    };
    const TCase cases[] = {
        {"red", scene::ColourRed, {1, 0, 0, 1}},
        {"aqua", scene::ColourAqua, {0, 1, 1, 1}},
        {"blue", scene::ColourBlue, {0, 0, 1, 1}},
        {"purple", scene::ColourPurple, {0.50196081f, 0, 0.50196081f, 1}},
        {"white", ColourWhite, {1, 1, 1, 1}},
        {"black", 0x000000, {0, 0, 0, 1}},
        {"bytes in order r, g, b; top byte ignored", 0xAB563412u, {0x12 / 255.0f, 0x34 / 255.0f, 0x56 / 255.0f, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectColour(Colour24(c.Value), c.Expected);
    }
    // 128 / 255 = 0.5019608 rounds to a float that prints as 0.50196081. Floats just above 0.5 lie
    // about 6e-8 apart, so a tolerance of 1e-8 admits that one value, where the table's comparison
    // would also take its near neighbours.
    EXPECT_NEAR(Colour24(scene::ColourPurple).Red, 0.50196081, 1e-8);
}

TEST(SphereMesh, CountsNormalsAndOutwardWinding) {
    struct TCase {
        float Radius;
        int Slices, Stacks;
        std::size_t Vertices, Triangles;
    };
    // With the seam and the poles repeated there are (slices + 1) x (stacks + 1) vertices. The two
    // pole stacks give one triangle per slice and the stacks between them two, so 2 x slices x
    // (stacks - 1) in all: for 40 x 40, 80 + 3040 = 3120; for 3 x 2, 6.
    const TCase cases[] = {{0.25f, 40, 40, 41 * 41, 40 * 2 + 40 * 38 * 2},
                           {0.27f, 40, 40, 41 * 41, 3120},
                           {0.5f, 16, 16, 17 * 17, 16 * 2 * 15},
                           {2.0f, 3, 2, 4 * 3, 6}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Slices) + " x " + std::to_string(c.Stacks));
        const TSphereMesh mesh = BuildSphereMesh(c.Radius, c.Slices, c.Stacks);
        // The sizes are asserted, not merely expected, because the loops below index the arrays by
        // these counts.
        ASSERT_EQ(mesh.Positions.size(), c.Vertices);
        ASSERT_EQ(mesh.Normals.size(), c.Vertices);
        ASSERT_EQ(mesh.TriangleCount(), c.Triangles);
        for (std::size_t i = 0; i < c.Vertices; ++i) {
            EXPECT_NEAR(Length(mesh.Normals[i]), 1, 1e-6);
            // A position is its unit normal times the radius, which also fixes the sphere's centre
            // at the origin. The winding check below relies on that.
            EXPECT_NEAR(Length(mesh.Positions[i] - mesh.Normals[i] * c.Radius), 0, 1e-6);
        }
        // The vertices run from the pole at +Y to the pole at -Y.
        EXPECT_EQ(mesh.Normals.front(), (TVec3{0, 1, 0}));
        EXPECT_EQ(mesh.Normals.back(), (TVec3{0, -1, 0}));
        double area = 0;
        for (std::size_t t = 0; t < mesh.TriangleCount(); ++t) {
            const TVec3 a = mesh.Positions[mesh.Indices[3 * t]];
            const TVec3 b = mesh.Positions[mesh.Indices[3 * t + 1]];
            const TVec3 d = mesh.Positions[mesh.Indices[3 * t + 2]];
            // a + b + d is three times the triangle's centroid, so its dot product with the cross
            // product has the sign of "facing outwards". A triangle without area gives 0 and fails
            // the strict comparison too.
            const TVec3 normal = Cross(b - a, d - a);
            area += Length(normal) / 2;
            // Counter-clockwise seen from outside: the winding normal points away from the centre.
            EXPECT_GT(Dot(normal, a + b + d), 0) << "triangle " << t;
        }
        // Flat faces inscribed in a sphere have less area than the sphere. At 40 divisions the
        // shortfall is within the 1 % allowed; the coarser meshes are too angular for this
        // comparison.
        if (c.Slices == 40) {
            const double surface = 4 * std::numbers::pi * c.Radius * c.Radius;
            EXPECT_NEAR(area, surface, 0.01 * surface);  // no strip or cap missing
        }
    }
}

TEST(SphereMesh, OneMeshPerShapeSurvivesRecolouring) {
    TBoardScene board;
    TSphere* first = board.CreatePieceSphere(0, 0, 0, scene::ColourRed);
    TSphere* second = board.CreatePieceSphere(1, 0, 0, scene::ColourAqua);
    TSphere* cursor = board.CreateCursor();
    // Comparing what Mesh() returns compares identity, not contents: two pieces of the same radius
    // and divisions must hold the very same mesh, while the cursor's different radius gives it
    // another.
    const auto shared = first->Mesh();
    EXPECT_EQ(second->Mesh(), shared);
    EXPECT_NE(cursor->Mesh(), shared);
    EXPECT_FLOAT_EQ(cursor->Mesh()->Radius, 0.27f);

    board.RecolourPiece(first, scene::ColourPurple);
    EXPECT_EQ(first->Mesh(), shared);

    // A new radius must move this sphere to another mesh and leave the shared one alone, or the
    // second piece would change size with it.
    first->SetRadius(0.4f);
    EXPECT_FLOAT_EQ(first->Mesh()->Radius, 0.4f);
    EXPECT_EQ(second->Mesh(), shared);
}

TEST(SphereMesh, DefaultsAndClampedDivisions) {
    TSphere sphere;
    EXPECT_FLOAT_EQ(sphere.Radius(), 0.5f);
    EXPECT_EQ(sphere.Slices(), 16);
    EXPECT_EQ(sphere.Stacks(), 16);
    // Zero and negative divisions are both raised to 1, so the mesh builder is not asked for an
    // empty or negative grid.
    sphere.SetSlices(0);
    sphere.SetStacks(-3);
    EXPECT_EQ(sphere.Slices(), 1);
    EXPECT_EQ(sphere.Stacks(), 1);
    EXPECT_EQ(sphere.Mesh()->Slices, 1);
    EXPECT_EQ(sphere.Mesh()->TriangleCount(), 0u);  // a single stack from pole to pole is flat
}

TEST(SceneTree, WorldPositionsThroughTheScaledBoardNode) {
    TBoardScene board;
    struct TCase {
        TVec3 Lattice, World;
    };
    // The board node sits at the origin with scale 2, so lattice (1, 2, 3) becomes world (2, 4, 6)
    // while Position() keeps the lattice value.
    for (const TCase& c : {TCase{{0, 0, 0}, {0, 0, 0}}, TCase{{3, 3, 3}, {6, 6, 6}}, TCase{{1, 2, 3}, {2, 4, 6}}}) {
        TSphere* piece = board.CreatePieceSphere(static_cast<std::uint8_t>(c.Lattice.X), static_cast<std::uint8_t>(c.Lattice.Y),
                                                 static_cast<std::uint8_t>(c.Lattice.Z), scene::ColourRed);
        EXPECT_EQ(piece->Position(), c.Lattice);
        EXPECT_EQ(piece->WorldPosition(), c.World);
    }
    // The target's own position of 1.5 on each axis doubles to 3, the middle of a lattice that
    // spans 0 to 6 in world units.
    EXPECT_EQ(board.GLDummyNav->WorldPosition(), (TVec3{3, 3, 3}));
    // The light is a child of the camera at offset zero, and the camera hangs outside the scaled
    // board node, so the starting position comes through undoubled.
    EXPECT_EQ(board.GLLight->WorldPosition(), GameCameraStart);
    // A point in a sphere's own frame is scaled by the board node too.
    TSphere* piece = board.CreatePieceSphere(1, 1, 1, scene::ColourRed);
    // The offset is added before the scaling: x = (1 + 0.25) x 2 = 2.5, and y = z = 1 x 2 = 2.
    // These values are exact in binary, so plain equality holds.
    EXPECT_EQ(TransformPoint(piece->WorldMatrix(), {0.25f, 0, 0}), (TVec3{2.5f, 2, 2}));
}

TEST(SceneTree, DetachingAndDestroying) {
    TScene scene;
    // AddChild takes ownership and hands back a plain pointer of the child's own type, which stays
    // usable for as long as some owner keeps the node alive.
    TDummyCube* a = scene.Objects().AddChild(std::make_unique<TDummyCube>());
    TDummyCube* b = scene.Objects().AddChild(std::make_unique<TDummyCube>());
    TSphere* s = a->AddChild(std::make_unique<TSphere>());
    TSphere* t = a->AddChild(std::make_unique<TSphere>());
    ASSERT_EQ(a->ChildCount(), 2u);
    EXPECT_EQ(&a->Child(0), s);
    EXPECT_EQ(&a->Child(1), t);

    TSphere* u = b->AddChild(std::make_unique<TSphere>());
    EXPECT_EQ(u->Parent(), b);

    // Detach passes ownership to the caller. The checks on s below are valid because loose now
    // keeps the node alive.
    std::unique_ptr<TSceneObject> loose = s->Detach();
    EXPECT_EQ(loose.get(), s);
    EXPECT_EQ(s->Parent(), nullptr);
    EXPECT_EQ(s->Scene(), nullptr);
    ASSERT_EQ(a->ChildCount(), 1u);
    EXPECT_EQ(&a->Child(0), t);  // the others keep their order

    u->Destroy();
    EXPECT_EQ(b->ChildCount(), 0u);
    // If a parentless node returned an owning pointer here, it and loose would both delete the
    // same object.
    EXPECT_EQ(loose->Detach(), nullptr);  // a node without a parent stays the caller's
}

TEST(BoardScene, FixedLayout) {
    TBoardScene board;
    const TSceneObject& objects = board.GLScene.Objects();
    ASSERT_EQ(objects.ChildCount(), 1u);
    EXPECT_EQ(&objects.Child(0), board.GLDummyCube);
    EXPECT_EQ(board.GLDummyCube->Scale(), (TVec3{2, 2, 2}));
    EXPECT_EQ(board.GLDummyCube->Position(), (TVec3{0, 0, 0}));
    ASSERT_EQ(board.GLDummyCube->ChildCount(), 2u);
    EXPECT_EQ(&board.GLDummyCube->Child(0), board.GLXYZGrid1);
    EXPECT_EQ(&board.GLDummyCube->Child(1), board.GLDummyNav);
    // Lattice coordinates run from 0 to 3, so 1.5 is the centre the camera looks at.
    EXPECT_EQ(board.GLDummyNav->Position(), (TVec3{1.5f, 1.5f, 1.5f}));

    ASSERT_EQ(board.GLScene.Cameras().ChildCount(), 1u);
    EXPECT_EQ(&board.GLScene.Cameras().Child(0), board.GLCamera);
    EXPECT_EQ(board.GLCamera->Position(), (TVec3{-10, 10, -25}));
    EXPECT_EQ(board.GLCamera->Target(), board.GLDummyNav);
    EXPECT_EQ(board.GLCamera->WorldUp(), (TVec3{0, 1, 0}));

    // As a child at offset zero the light shines from the eye and follows the camera through each
    // orbit.
    EXPECT_EQ(board.GLLight->Parent(), board.GLCamera);
    EXPECT_EQ(board.GLLight->Position(), (TVec3{0, 0, 0}));
    const TLightSettings& light = board.GLLight->Settings();
    ExpectColour(light.Ambient, {0, 0, 0, 1});
    ExpectColour(light.Diffuse, {1, 1, 1, 1});
    ExpectColour(light.Specular, {1, 1, 1, 1});
    // OpenGL divides the light by constant + linear x d + quadratic x d x d. With 1, 0 and 0 that
    // is 1 at any distance d, so far pieces are lit as strongly as near ones.
    EXPECT_EQ(light.ConstantAttenuation, 1);
    EXPECT_EQ(light.LinearAttenuation, 0);
    EXPECT_EQ(light.QuadraticAttenuation, 0);
    EXPECT_FALSE(board.Cursor());
}

TEST(BoardScene, LatticeStripsInDrawingOrder) {
    TBoardScene board;
    const auto& strips = board.GLXYZGrid1->Strips();
    // Three directions with 4 x 4 lines each. Strips along x have index 4y + z, those along y 16 +
    // 4x + z, those along z 32 + 4x + y: index 20 is the y line through x = 1, z = 0.
    ASSERT_EQ(strips.size(), 48u);
    struct TCase {
        std::size_t Index;
        TVec3 From, To;
    };
    const TCase cases[] = {
        {0, {0, 0, 0}, {3, 0, 0}},  {1, {0, 0, 1}, {3, 0, 1}},  {4, {0, 1, 0}, {3, 1, 0}},  {15, {0, 3, 3}, {3, 3, 3}},
        {16, {0, 0, 0}, {0, 3, 0}}, {17, {0, 0, 1}, {0, 3, 1}}, {20, {1, 0, 0}, {1, 3, 0}}, {31, {3, 0, 3}, {3, 3, 3}},
        {32, {0, 0, 0}, {0, 0, 3}}, {33, {0, 1, 0}, {0, 1, 3}}, {36, {1, 0, 0}, {1, 0, 3}}, {47, {3, 3, 0}, {3, 3, 3}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Index);
        EXPECT_EQ(strips[c.Index].front(), c.From);
        EXPECT_EQ(strips[c.Index].back(), c.To);
    }
    std::set<std::vector<float>> distinct;
    for (const auto& strip : strips) {
        // Four lattice points, one step apart, along one axis.
        for (std::size_t i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(Length(strip[i] - strip[i - 1]), 1);
        // Three unit steps end 3 apart only if none of them turns; one right-angled bend would
        // leave the ends at most about 2.24 apart.
        EXPECT_FLOAT_EQ(Length(strip[3] - strip[0]), 3);
        // The set drops repeated end points, so a final size of 48 shows that no line is drawn
        // twice.
        distinct.insert({strip[0].X, strip[0].Y, strip[0].Z, strip[3].X, strip[3].Y, strip[3].Z});
    }
    EXPECT_EQ(distinct.size(), 48u);
    const TColour colour = board.GLXYZGrid1->LineColour();
    ExpectColour(colour, {0.91f, 0.91f, 0.91f, 0.5f});
    EXPECT_FLOAT_EQ(board.GLXYZGrid1->LineWidth(), 0.3f);
}

TEST(BoardScene, PieceSpheres) {
    struct TCase {
        std::uint32_t Colour24;
        TColour Diffuse;
    };
    for (const TCase& c : {TCase{scene::ColourRed, {1, 0, 0, 1}}, TCase{scene::ColourAqua, {0, 1, 1, 1}}}) {
        SCOPED_TRACE(c.Colour24);
        TBoardScene board;
        TSphere* piece = board.CreatePieceSphere(3, 1, 2, c.Colour24);
        EXPECT_EQ(&board.GLDummyCube->Child(board.GLDummyCube->ChildCount() - 1), piece);
        EXPECT_EQ(piece->Position(), (TVec3{3, 1, 2}));
        // The board node doubles this to a radius of 0.5 in world units.
        EXPECT_FLOAT_EQ(piece->Radius(), 0.25f);
        EXPECT_EQ(piece->Slices(), 40);
        EXPECT_EQ(piece->Stacks(), 40);
        const TMaterial& m = piece->Material();
        ExpectColour(m.Diffuse, c.Diffuse);
        ExpectColour(m.Specular, {1, 1, 1, 1});
        // Ambient and emission are compared with a fresh TMaterial because creating a piece must
        // leave both at their defaults.
        ExpectColour(m.Ambient, TMaterial{}.Ambient);
        ExpectColour(m.Emission, TMaterial{}.Emission);
        EXPECT_EQ(m.Shininess, 30);
        EXPECT_FALSE(piece->IsTranslucent());

        board.RecolourPiece(piece, scene::ColourBlue);
        ExpectColour(piece->Material().Diffuse, {0, 0, 1, 1});
        board.DestroyPiece(piece);
        // The lattice and the camera's target remain.
        EXPECT_EQ(board.GLDummyCube->ChildCount(), 2u);
    }
}

TEST(BoardScene, CreateCursorReplacesTheMarker) {
    TBoardScene board;
    board.CreatePieceSphere(1, 1, 1, scene::ColourRed);
    TSphere* first = board.CreateCursor();
    // Moving the first marker lets the position check further down show that its replacement
    // starts at the origin and does not inherit the place.
    first->SetPositionCoord(0, 2);
    board.CreatePieceSphere(2, 2, 2, scene::ColourAqua);
    TSphere* cursor = board.CreateCursor();
    EXPECT_EQ(board.Cursor(), cursor);

    std::size_t markers = 0;
    for (const auto& child : board.GLDummyCube->Children()) markers += child->IsTranslucent() ? 1 : 0;
    EXPECT_EQ(markers, 1u);
    EXPECT_EQ(board.GLDummyCube->ChildCount(), 5u);  // lattice, target, two pieces, one marker
    // The new marker is appended behind both pieces; it does not take over the slot between them
    // that the first one had.
    EXPECT_EQ(&board.GLDummyCube->Child(4), cursor);

    EXPECT_EQ(cursor->Position(), (TVec3{0, 0, 0}));
    // Slightly larger than a piece's 0.25, so the marker encloses a piece standing on the same
    // lattice point.
    EXPECT_FLOAT_EQ(cursor->Radius(), 0.27f);
    EXPECT_EQ(cursor->Slices(), 40);
    EXPECT_EQ(cursor->Stacks(), 40);
    ExpectColour(cursor->Material().Diffuse, {1, 1, 1, 0.5f});
    ExpectColour(cursor->Material().Specular, {1, 1, 1, 1});
    EXPECT_EQ(cursor->Material().Shininess, 30);
    EXPECT_TRUE(cursor->IsTranslucent());

    // Setting one coordinate must leave the other two as they were, so three single steps add up
    // to (3, 1, 2).
    cursor->SetPositionCoord(0, 3);
    cursor->SetPositionCoord(1, 1);
    cursor->SetPositionCoord(2, 2);
    EXPECT_EQ(cursor->Position(), (TVec3{3, 1, 2}));
}

TEST(BoardScene, EveryKindOfChangeReports) {
    struct TCase {
        const char* Name;
        std::function<void(TBoardScene&, TSphere&)> Change;
    };
    // The piece handed to each change starts out red, so recolouring it red alters nothing visible
    // and must be reported all the same.
    const TCase cases[] = {
        {"piece added", [](TBoardScene& b, TSphere&) { b.CreatePieceSphere(1, 2, 3, scene::ColourRed); }},
        {"piece recoloured", [](TBoardScene& b, TSphere& p) { b.RecolourPiece(&p, scene::ColourBlue); }},
        {"piece recoloured to the same colour", [](TBoardScene& b, TSphere& p) { b.RecolourPiece(&p, scene::ColourRed); }},
        {"piece destroyed", [](TBoardScene& b, TSphere& p) { b.DestroyPiece(&p); }},
        {"cursor created", [](TBoardScene& b, TSphere&) { b.CreateCursor(); }},
        {"cursor moved", [](TBoardScene& b, TSphere&) { b.Cursor()->SetPositionCoord(1, 2); }},
        {"camera put back", [](TBoardScene& b, TSphere&) { b.PutCameraBack(); }},
        {"camera orbited", [](TBoardScene& b, TSphere&) { b.OrbitCamera(5, 0); }},
        {"shape changed", [](TBoardScene&, TSphere& p) { p.SetRadius(0.3f); }},
        {"node scaled", [](TBoardScene&, TSphere& p) { p.SetScale({2, 2, 2}); }},
        {"camera retargeted", [](TBoardScene& b, TSphere& p) { b.GLCamera->SetTarget(&p); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets its own board, since some of them destroy the piece or replace the
        // cursor.
        TBoardScene board;
        TSphere* piece = board.CreatePieceSphere(0, 0, 0, scene::ColourRed);
        board.CreateCursor();
        int changes = 0;
        // The callback is installed after the setup, so creating the piece and the cursor is not
        // counted.
        board.GLScene.SetOnChange([&changes] { ++changes; });
        c.Change(board, *piece);
        // A single change may report more than once, for instance when a cursor is replaced, so
        // the check asks for at least one report.
        EXPECT_GE(changes, 1);
    }
}

TEST(BoardScene, NodesOutsideTheSceneReportNothing) {
    TBoardScene board;
    int changes = 0;
    board.GLScene.SetOnChange([&changes] { ++changes; });
    auto sphere = std::make_unique<TSphere>();
    sphere->SetRadius(1);
    sphere->AssignDiffuse24(scene::ColourRed);
    sphere->SetPosition({1, 1, 1});
    EXPECT_EQ(changes, 0);
    // The moves up to here went unreported because the node had no scene; joining one counts as
    // exactly one change.
    TSphere* attached = board.GLDummyCube->AddChild(std::move(sphere));
    EXPECT_EQ(changes, 1);
    // Detached must stay in scope: it owns the node that attached still points to, and the last
    // move below goes through that pointer.
    auto detached = attached->Detach();
    EXPECT_EQ(changes, 2);
    attached->SetPosition({2, 2, 2});
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace scene
