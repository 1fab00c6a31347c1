// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Frames drawn by the real renderer through Mesa, read back pixel by pixel.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QOpenGLExtraFunctions>
#include <QOpenGLFunctions>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Expected.h"
#include "GameScene.h"
#include "HandProjectedCorners.h"
#include "OffscreenGl.h"
#include "scene/BoardScene.h"
#include "scene/CameraMaths.h"
#include "scene/Renderer.h"

namespace scene {
namespace {

using testsupport::TImage;
using testsupport::TOffscreenGl;

constexpr int Width = expected::ViewWidth;
constexpr int Height = expected::ViewHeight;
constexpr double PixelsPerUnitAtDepthOne = 2 * 160 * 96 / 25.4;

struct TRgb {
    float Red, Green, Blue;
};

TRgb At(const TImage& image, int x, int y) {
    const std::uint8_t* p = image.Pixel(x, y);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

std::string Text(TVec3 v) {
    return "(" + std::to_string(int(v.X)) + ", " + std::to_string(int(v.Y)) + ", " + std::to_string(int(v.Z)) + ")";
}

bool IsBlack(const std::uint8_t* p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }

// Lit within a pixel of the point: the smooth lines spread over the pixels they touch.
bool LitNear(const TImage& image, float x, float y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!IsBlack(image.Pixel(static_cast<int>(x) + dx, static_cast<int>(y) + dy))) return true;
    return false;
}

// Where a lattice point's sphere is drawn: its centre in window pixels and the radius in
// pixels of a sphere of the given world radius there.
struct TDisc {
    float X, Y, Radius;
};

TDisc DiscOf(const TBoardScene& board, TVec3 lattice, float worldRadius) {
    const TVec3 world = lattice * 2;
    const TVec3 centre = ProjectToViewport(*board.GLCamera, Width, Height, world);
    const float distance = Length(world - board.GLCamera->WorldPosition());
    return {centre.X, centre.Y, static_cast<float>(PixelsPerUnitAtDepthOne * worldRadius / distance)};
}

// Median colour on a circle about the disc's centre; the median passes over lattice lines.
TRgb RingMedian(const TImage& image, const TDisc& disc, float fraction) {
    std::array<std::vector<float>, 3> channels;
    for (int i = 0; i < 72; ++i) {
        const double angle = 2 * std::numbers::pi * i / 72;
        const int x = static_cast<int>(std::lround(disc.X + fraction * disc.Radius * std::cos(angle)));
        const int y = static_cast<int>(std::lround(disc.Y + fraction * disc.Radius * std::sin(angle)));
        const TRgb c = At(image, x, y);
        channels[0].push_back(c.Red);
        channels[1].push_back(c.Green);
        channels[2].push_back(c.Blue);
    }
    auto median = [](std::vector<float>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    return {median(channels[0]), median(channels[1]), median(channels[2])};
}

template <class TVisit>
void ForEachPixelInDisc(const TDisc& disc, float fraction, TVisit visit) {
    const float r = disc.Radius * fraction;
    for (int y = static_cast<int>(disc.Y - r); y <= static_cast<int>(disc.Y + r) + 1; ++y)
        for (int x = static_cast<int>(disc.X - r); x <= static_cast<int>(disc.X + r) + 1; ++x)
            if (std::hypot(x + 0.5f - disc.X, y + 0.5f - disc.Y) <= r) visit(x, y);
}

class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Gl = std::make_unique<TOffscreenGl>(Width, Height); }
    static void TearDownTestSuite() { Gl.reset(); }
    void SetUp() override { ASSERT_TRUE(Gl->Error().empty()) << Gl->Error(); }

    TImage Render(TRenderer& renderer) {
        Gl->Begin();
        renderer.RenderFrame(Board.GLScene, *Board.GLCamera, Width, Height);
        return Gl->ReadPixels();
    }
    TImage Render() { return Render(Renderer); }

    static inline std::unique_ptr<TOffscreenGl> Gl;
    TBoardScene Board;
    TRenderer Renderer;
};

TEST_F(RenderTest, EmptyBoardIsGreyLatticeOnBlack) {
    const TImage image = Render();
    std::size_t black = 0, lit = 0;
    int brightest = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]) << "coloured pixel at " << x << ", " << y;
            brightest = std::max<int>(brightest, p[0]);
            (IsBlack(p) ? black : lit) += 1;
        }
    // One fully covered line pixel is 0.91 x 0.5 = 0.455 (116); only where a nearer line
    // crosses one already drawn do two layers add up, to at most 0.455 + 0.5 x 0.455.
    std::size_t aboveOneLayer = 0;
    for (std::size_t i = 0; i < image.Rgba.size(); i += 4) aboveOneLayer += image.Rgba[i] > 117 ? 1 : 0;
    EXPECT_LE(brightest, 175);
    EXPECT_LT(aboveOneLayer, lit / 50);
    EXPECT_GT(lit, 500u);
    EXPECT_GT(black, static_cast<std::size_t>(Width * Height * 0.9));
    // Nothing of the lattice lies outside the cube's outline, around the view's border.
    for (int x = 0; x < Width; ++x) EXPECT_TRUE(IsBlack(image.Pixel(x, 0)) && IsBlack(image.Pixel(x, Height - 1)));
}

// From the start and from an orbited camera: the light goes with the camera.
TEST_F(RenderTest, RedPieceWhereTheProjectionPutsItWithAWhiteHighlight) {
    Board.CreatePieceSphere(0, 0, 0, scene::ColourRed);
    for (const auto& [pitch, turn] : std::vector<std::pair<float, float>>{{0, 0}, {-25, 70}}) {
        SCOPED_TRACE("after an orbit of " + std::to_string(pitch) + ", " + std::to_string(turn));
        Board.OrbitCamera(pitch, turn);
        const TImage image = Render();
        const TDisc disc = DiscOf(Board, {0, 0, 0}, 0.5f);
        ASSERT_GT(disc.Radius, 15);

        const TRgb body = RingMedian(image, disc, 0.6f);
        EXPECT_GT(body.Red, 0.6f);
        EXPECT_LT(body.Green, 0.15f);
        EXPECT_LT(body.Blue, 0.15f);
        const TRgb outside = RingMedian(image, disc, 1.3f);
        EXPECT_LT(outside.Red, 0.05f);

        // The highlight faces the camera, so it sits at the middle of the disc.
        float best = -1, bestX = 0, bestY = 0;
        ForEachPixelInDisc(disc, 1, [&](int x, int y) {
            const TRgb c = At(image, x, y);
            if (c.Green > best) best = c.Green, bestX = static_cast<float>(x), bestY = static_cast<float>(y);
        });
        EXPECT_GT(best, 0.8f);
        EXPECT_LT(std::hypot(bestX - disc.X, bestY - disc.Y), 0.3f * disc.Radius);
        const TRgb highlight = At(image, static_cast<int>(bestX), static_cast<int>(bestY));
        EXPECT_GT(highlight.Red, 0.95f);
        EXPECT_GT(highlight.Blue, 0.8f);
    }
}

TEST_F(RenderTest, CursorOverAPieceLightensItByHalf) {
    Board.CreatePieceSphere(1, 1, 1, scene::ColourRed);
    const TImage piece = Render();
    Board.CreateCursor();
    for (int axis = 0; axis < 3; ++axis) Board.Cursor()->SetPositionCoord(axis, 1);
    const TImage covered = Render();

    // Near the middle the white shell is lit to full white: one layer of it at alpha 0.5
    // gives half the piece's colour plus half of white.
    const TDisc disc = DiscOf(Board, {1, 1, 1}, 0.5f);
    std::size_t checked = 0;
    ForEachPixelInDisc(disc, 0.3f, [&](int x, int y) {
        for (int c = 0; c < 3; ++c) {
            const int expected = (piece.Pixel(x, y)[c] + 255 + 1) / 2;
            EXPECT_NEAR(covered.Pixel(x, y)[c], expected, 2) << "at " << x << ", " << y << " channel " << c;
        }
        ++checked;
    });
    EXPECT_GT(checked, 20u);
    // Beyond the piece the shell alone shows, no brighter than half white.
    const TRgb shell = RingMedian(covered, DiscOf(Board, {1, 1, 1}, 0.54f), 0.97f);
    EXPECT_GT(shell.Red, 0.0f);
    EXPECT_LE(shell.Red, 0.51f);
}

TEST_F(RenderTest, LatticeLineInFrontOfAPieceHidesIt) {
    const TImage empty = Render();
    // Seen from the start, the vertical line through (1, y, 0) passes in front of (2, 1, 2).
    Board.CreatePieceSphere(2, 1, 2, scene::ColourRed);
    const TImage image = Render();
    // The lattice is drawn first and writes depth, so where the nearer line lies the piece
    // is not drawn at all and the pixel is exactly what the lattice alone gives; everywhere
    // else the piece shows.
    std::size_t hidden = 0, piece = 0, all = 0;
    ForEachPixelInDisc(DiscOf(Board, {2, 1, 2}, 0.5f), 0.8f, [&](int x, int y) {
        const std::uint8_t* p = image.Pixel(x, y);
        const std::uint8_t* lattice = empty.Pixel(x, y);
        ++all;
        if (std::equal(p, p + 3, lattice)) {
            hidden += IsBlack(lattice) ? 0 : 1;
        } else {
            EXPECT_GT(p[0], 150) << "neither piece nor line at " << x << ", " << y;
            ++piece;
        }
    });
    EXPECT_GT(hidden, 5u);
    EXPECT_GT(piece, all * 3 / 4);
}

// Where a nearer piece covers a farther one, the nearer one shows, though the farther one is drawn
// after it (pieces are drawn in the order they were made): the depth test alone keeps it behind.
// From the start and from a turned view, the two points whose pictures overlap most.
TEST_F(RenderTest, ANearPieceHidesTheFarOneItCovers) {
    for (const auto& [pitch, turn] : std::vector<std::pair<float, float>>{{0, 0}, {35, -120}}) {
        SCOPED_TRACE("after an orbit of " + std::to_string(pitch) + ", " + std::to_string(turn));
        Board.OrbitCamera(pitch, turn);
        struct TPair {
            TVec3 Near, Far;
            TDisc NearDisc, FarDisc;
        };
        std::optional<TPair> best;
        const auto distance = [&](TVec3 p) { return Length(p * 2 - Board.GLCamera->WorldPosition()); };
        for (int a = 0; a < 64; ++a)
            for (int b = a + 1; b < 64; ++b) {
                TVec3 near{float(a / 16), float(a / 4 % 4), float(a % 4)}, far{float(b / 16), float(b / 4 % 4), float(b % 4)};
                if (distance(near) > distance(far)) std::swap(near, far);
                const TPair pair{near, far, DiscOf(Board, near, 0.5f), DiscOf(Board, far, 0.5f)};
                const auto apart = [](const TPair& p) {
                    return std::hypot(p.NearDisc.X - p.FarDisc.X, p.NearDisc.Y - p.FarDisc.Y);
                };
                if (!best || apart(pair) < apart(*best)) best = pair;
            }
        TSphere* nearPiece = Board.CreatePieceSphere(std::uint8_t(best->Near.X), std::uint8_t(best->Near.Y),
                                                     std::uint8_t(best->Near.Z), scene::ColourRed);
        TSphere* farPiece = Board.CreatePieceSphere(std::uint8_t(best->Far.X), std::uint8_t(best->Far.Y),
                                                    std::uint8_t(best->Far.Z), scene::ColourAqua);
        const TImage image = Render();
        // Inside both pictures: the near piece's red, its white highlight, or a lattice line in
        // front of it; never the far piece's aqua.
        std::size_t covered = 0, red = 0, aqua = 0;
        ForEachPixelInDisc(best->NearDisc, 0.9f, [&](int x, int y) {
            if (std::hypot(x + 0.5f - best->FarDisc.X, y + 0.5f - best->FarDisc.Y) > 0.9f * best->FarDisc.Radius) return;
            ++covered;
            const TRgb c = At(image, x, y);
            red += c.Red > 0.3f && c.Red > c.Green + 0.1f && std::abs(c.Green - c.Blue) < 0.1f;
            aqua += c.Green > c.Red + 0.2f;
        });
        SCOPED_TRACE("the near piece at " + Text(best->Near) + ", the far one at " + Text(best->Far));
        EXPECT_GT(covered, 200u);
        EXPECT_EQ(aqua, 0u) << "pixels of the far piece's colour";
        EXPECT_GT(red, covered * 3 / 4);
        Board.DestroyPiece(nearPiece);
        Board.DestroyPiece(farPiece);
    }
}

TEST_F(RenderTest, CompletedLineShowsItsColour) {
    std::vector<TSphere*> line;
    for (std::uint8_t x = 0; x < 4; ++x) line.push_back(Board.CreatePieceSphere(x, 0, 0, x % 2 == 0 ? scene::ColourRed : scene::ColourAqua));
    Board.RecolourPiece(line[1], scene::ColourBlue);
    Board.CreatePieceSphere(0, 3, 3, scene::ColourRed);  // not in the line: stays red
    struct TCase {
        const char* Name;
        std::uint32_t Colour;
        TRgb Expected;
    };
    for (const TCase& c : {TCase{"purple", scene::ColourPurple, {0.5f, 0, 0.5f}}, TCase{"aqua", scene::ColourAqua, {0, 1, 1}}}) {
        SCOPED_TRACE(c.Name);
        for (TSphere* piece : line) Board.RecolourPiece(piece, c.Colour);
        const TImage image = Render();
        for (std::uint8_t x = 0; x < 4; ++x) {
            SCOPED_TRACE(int(x));
            // At 0.6 of the radius the light falls at about 35 degrees: 0.04 + 0.82 x colour.
            const TRgb seen = RingMedian(image, DiscOf(Board, {float(x), 0, 0}, 0.5f), 0.6f);
            EXPECT_NEAR(seen.Red, 0.06f + 0.8f * c.Expected.Red, 0.1f);
            EXPECT_NEAR(seen.Green, 0.06f + 0.8f * c.Expected.Green, 0.1f);
            EXPECT_NEAR(seen.Blue, 0.06f + 0.8f * c.Expected.Blue, 0.1f);
        }
        const TRgb other = RingMedian(image, DiscOf(Board, {0, 3, 3}, 0.5f), 0.6f);
        EXPECT_GT(other.Red, 0.6f);
        EXPECT_LT(other.Blue, 0.15f);
    }
}

TEST_F(RenderTest, ResetAfterOrbitsRestoresThePictureExactly) {
    FillBoard(Board);
    const TImage before = Render();
    Board.OrbitCamera(-90, 33);
    Board.OrbitCamera(200, -71);
    Board.OrbitCamera(12.5f, 531);
    EXPECT_NE(Render(), before);
    Board.PutCameraBack();
    EXPECT_EQ(Board.GLCamera->Position(), GameCameraStart);
    EXPECT_EQ(Render(), before);
}

// Where the lattice's smooth edges and the translucent cursor blend in too, every pixel stays
// opaque: a compositor that honours the window's alpha would show the desktop through the rest.
TEST_F(RenderTest, TheFrameIsOpaqueEverywhere) {
    FillBoard(Board);
    const TImage image = Render();
    std::size_t seeThrough = 0;
    for (std::size_t i = 3; i < image.Rgba.size(); i += 4) seeThrough += image.Rgba[i] != 255;
    EXPECT_EQ(seeThrough, 0u);
}

// State that Qt or an earlier frame may leave behind must not show in the next frame.
TEST_F(RenderTest, StateLeftBehindDoesNotShow) {
    FillBoard(Board);
    const TImage clean = Render();
    QOpenGLExtraFunctions& gl = *QOpenGLContext::currentContext()->extraFunctions();
    GLuint buffer = 0;
    struct TCase {
        const char* Name;
        std::function<void()> Mess;
    };
    const TCase cases[] = {
        {"blending and alpha test",
         [] {
             glEnable(GL_BLEND);
             glBlendFunc(GL_ONE, GL_ONE);
             glEnable(GL_ALPHA_TEST);
             glAlphaFunc(GL_NEVER, 0);
         }},
        {"depth",
         [] {
             glDisable(GL_DEPTH_TEST);
             glDepthFunc(GL_GREATER);
             glDepthMask(GL_FALSE);
         }},
        {"culling",
         [] {
             glDisable(GL_CULL_FACE);
             glCullFace(GL_FRONT);
             glFrontFace(GL_CW);
         }},
        {"scissor and masks",
         [] {
             glEnable(GL_SCISSOR_TEST);
             glScissor(0, 0, 10, 10);
             glColorMask(GL_TRUE, GL_FALSE, GL_TRUE, GL_TRUE);
         }},
        {"lighting",
         [] {
             glDisable(GL_LIGHTING);
             glEnable(GL_LIGHT3);
             glEnable(GL_COLOR_MATERIAL);
             glShadeModel(GL_FLAT);
             glDisable(GL_NORMALIZE);
         }},
        {"fog, lines and polygons",
         [] {
             glEnable(GL_FOG);
             glLineWidth(4);
             glEnable(GL_LINE_STIPPLE);
             glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
         }},
        {"matrices",
         [] {
             glMatrixMode(GL_TEXTURE);
             glMatrixMode(GL_MODELVIEW);
             glLoadIdentity();
             glScalef(3, 3, 3);
             glMatrixMode(GL_PROJECTION);
             glScalef(0.2f, 1, 1);
         }},
        {"client arrays",
         [] {
             glEnableClientState(GL_COLOR_ARRAY);
             glEnableClientState(GL_TEXTURE_COORD_ARRAY);
         }},
        {"a bound buffer object",
         [&] {
             gl.glGenBuffers(1, &buffer);
             gl.glBindBuffer(GL_ARRAY_BUFFER, buffer);
             gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Gl->Begin();
        c.Mess();
        Renderer.RenderFrame(Board.GLScene, *Board.GLCamera, Width, Height);
        const auto difference = testsupport::CompareImages(Gl->ReadPixels(), clean);
        EXPECT_EQ(difference.PixelsDiffering, 0u) << "largest channel difference " << difference.LargestChannelDifference;
    }
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    gl.glDeleteBuffers(1, &buffer);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

TEST_F(RenderTest, ViewportIsTheCallersAndTheProjectionFollowsTheLogicalSize) {
    const TImage full = Render();
    Gl->Begin();
    glViewport(0, 0, Width / 2, Height / 2);
    Renderer.RenderFrame(Board.GLScene, *Board.GLCamera, Width, Height);
    const TImage quarter = Gl->ReadPixels();
    std::size_t inside = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (!IsBlack(quarter.Pixel(x, y))) {
                EXPECT_TRUE(x < Width / 2 && y < Height / 2) << "drawn outside the viewport at " << x << ", " << y;
                ++inside;
            }
    // The same picture, half the size: the lattice's corners land at half their coordinates.
    EXPECT_GT(inside, 200u);
    for (const float x : {0.0f, 6.0f})
        for (const float y : {0.0f, 6.0f})
            for (const float z : {0.0f, 6.0f}) {
                SCOPED_TRACE("corner " + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z));
                const TVec3 corner = ProjectToViewport(*Board.GLCamera, Width, Height, {x, y, z});
                EXPECT_TRUE(LitNear(full, corner.X, corner.Y));
                EXPECT_TRUE(LitNear(quarter, corner.X / 2, corner.Y / 2));
            }
}

// The drawn lattice's corners stand where the camera's definition puts them, worked out without
// the project's projection, from the start and from high above the board.
TEST_F(RenderTest, TheLatticeCornersAreDrawnWhereTheCameraDefinitionPutsThem) {
    TImage frame;
    for (const THandProjectedCorner& c : HandProjectedCorners()) {
        SCOPED_TRACE(::testing::Message() << "camera " << c.Camera.X << ", " << c.Camera.Y << ", " << c.Camera.Z
                                          << "; corner " << c.Corner.X << ", " << c.Corner.Y << ", " << c.Corner.Z);
        if (frame.Width == 0 || Board.GLCamera->Position() != c.Camera) {
            Board.GLCamera->SetPosition(c.Camera);
            frame = Render();
        }
        EXPECT_TRUE(LitNear(frame, c.X, c.Y));
    }
}

// Records the spheres in the order they are drawn.
class TRecordingRenderer : public TRenderer {
public:
    std::vector<const TSphere*> Drawn;

protected:
    void DrawSphereSurface(const TSphere& sphere) override {
        Drawn.push_back(&sphere);
        TRenderer::DrawSphereSurface(sphere);
    }
};

TEST_F(RenderTest, PiecesInCreationOrderThenTranslucentFarthestFirst) {
    TSphere* cursor = Board.CreateCursor();
    TSphere* a = Board.CreatePieceSphere(3, 3, 3, scene::ColourRed);
    TSphere* b = Board.CreatePieceSphere(0, 0, 0, scene::ColourAqua);
    TSphere* c = Board.CreatePieceSphere(2, 0, 1, scene::ColourRed);
    // A second translucent sphere, farther from the camera than the cursor at (0, 0, 0).
    TSphere* far = Board.GLDummyCube->AddChild(std::make_unique<TSphere>());
    far->SetPosition({3, 3, 3});
    far->SetBlending(TBlending::Translucent);
    far->SetDiffuseAlpha(0.5f);

    TRecordingRenderer recorder;
    Render(recorder);
    EXPECT_EQ(recorder.Drawn, (std::vector<const TSphere*>{a, b, c, far, cursor}));

    Board.GLCamera->SetPosition({10, 10, 30});  // now the cursor is the farther one
    recorder.Drawn.clear();
    Render(recorder);
    EXPECT_EQ(recorder.Drawn, (std::vector<const TSphere*>{a, b, c, cursor, far}));
}

// A material left as it is draws as OpenGL draws with no material set: a fresh context holds the
// same front material as TMaterial's defaults.
TEST_F(RenderTest, TheDefaultMaterialIsOpenGLsOwn) {
    TOffscreenGl fresh(4, 4);
    ASSERT_TRUE(fresh.Error().empty()) << fresh.Error();
    fresh.Begin();
    const TMaterial material;
    const std::pair<GLenum, TColour> colours[] = {{GL_AMBIENT, material.Ambient},
                                                  {GL_DIFFUSE, material.Diffuse},
                                                  {GL_SPECULAR, material.Specular},
                                                  {GL_EMISSION, material.Emission}};
    for (const auto& [name, expected] : colours) {
        SCOPED_TRACE(name);
        GLfloat c[4];
        glGetMaterialfv(GL_FRONT, name, c);
        EXPECT_EQ((TColour{c[0], c[1], c[2], c[3]}), expected);
    }
    GLfloat shininess = -1;
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    EXPECT_EQ(shininess, material.Shininess);
    EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, material.Blending == TBlending::Translucent);
}

}  // namespace
}  // namespace scene
