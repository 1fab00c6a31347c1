// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole frame of a full board (64 pieces and the cursor marker) at the viewer's logical
// size, at the ordinary density and at twice it, through TRenderer and through a reference
// that draws every sphere from a GLU quadric compiled into a display list, with the same
// settings and materials.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Expected.h"
#include "GameScene.h"
#include "OffscreenGl.h"
#include "scene/BoardScene.h"
#include "scene/Renderer.h"

namespace {

constexpr int LogicalWidth = expected::ViewWidth;
constexpr int LogicalHeight = expected::ViewHeight;

class TGluSphereRenderer : public scene::TRenderer {
public:
    ~TGluSphereRenderer() override {
        for (const auto& [shape, list] : Lists) glDeleteLists(list, 1);
    }

protected:
    void DrawSphereSurface(const scene::TSphere& sphere) override {
        const auto shape = std::make_tuple(sphere.Radius(), sphere.Slices(), sphere.Stacks());
        auto found = Lists.find(shape);
        if (found == Lists.end()) {
            const GLuint list = glGenLists(1);
            GLUquadric* quadric = gluNewQuadric();
            gluQuadricNormals(quadric, GLU_SMOOTH);
            glNewList(list, GL_COMPILE);
            glPushMatrix();
            glRotatef(-90, 1, 0, 0);  // GLU's poles lie on z, ours on y
            gluSphere(quadric, sphere.Radius(), sphere.Slices(), sphere.Stacks());
            glPopMatrix();
            glEndList();
            gluDeleteQuadric(quadric);
            found = Lists.emplace(shape, list).first;
        }
        glCallList(found->second);
    }

private:
    std::map<std::tuple<float, int, int>, GLuint> Lists;
};

// Everything drawn at one density: its own context (display lists belong to one) and one
// renderer of each kind.
struct TDensity {
    explicit TDensity(int scale) : Gl(LogicalWidth * scale, LogicalHeight * scale) {}
    ~TDensity() { Gl.Begin(); }  // the reference's lists are deleted in their own context

    struct TVariant {
        const char* Name;
        scene::TRenderer* Renderer;
    };
    std::vector<TVariant> Variants() {
        return {{"TRenderer", &Ours}, {"GLU display lists", &Reference}};
    }

    testsupport::TOffscreenGl Gl;
    scene::TRenderer Ours;
    TGluSphereRenderer Reference;
};

struct TBench {
    scene::TBoardScene Board;
    TDensity Ordinary{1};
    TDensity Double{2};

    TBench() { FillBoard(Board); }

    void Draw(scene::TRenderer& renderer) { renderer.RenderFrame(Board.GLScene, *Board.GLCamera, LogicalWidth, LogicalHeight); }
    testsupport::TImage Frame(TDensity& density, scene::TRenderer& renderer) {
        density.Gl.Begin();
        Draw(renderer);
        return density.Gl.ReadPixels();
    }
};

TBench* Bench = nullptr;

// The two renderers in turn, a block of frames each, so that a change of load on the machine
// weighs on both alike; reports both medians and their ratio. The first frames after a
// switch are not counted: llvmpipe then rebuilds its vertex fetch code.
void BM_FramesInTurn(benchmark::State& state) {
    TDensity& density = state.range(0) == 1 ? Bench->Ordinary : Bench->Double;
    const auto variants = density.Variants();
    constexpr int Blocks = 20, BlockFrames = 8, WarmFrames = 2;
    std::vector<std::vector<double>> times(variants.size());
    auto timeFrame = [](scene::TRenderer& renderer) {
        const auto start = std::chrono::steady_clock::now();
        Bench->Draw(renderer);
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    density.Gl.Begin();
    for (auto _ : state)
        for (int block = 0; block < Blocks; ++block)
            for (std::size_t v = 0; v < variants.size(); ++v)
                for (int i = 0; i < BlockFrames; ++i) {
                    const double t = timeFrame(*variants[v].Renderer);
                    if (i >= WarmFrames) times[v].push_back(t);
                }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    std::vector<double> medians;
    for (auto& t : times) medians.push_back(median(t));
    std::printf("%d x %d device pixels, medians of %zu frames each, interleaved:\n", density.Gl.Width(), density.Gl.Height(),
                times[0].size());
    for (std::size_t v = 0; v < variants.size(); ++v)
        std::printf("  %-20s %7.2f ms  reference / this %5.3f\n", variants[v].Name, medians[v], medians.back() / medians[v]);
    state.counters["TRenderer_ms"] = medians[0];
    state.counters["GluLists_ms"] = medians.back();
    state.counters["speedup"] = medians.back() / medians[0];
}
BENCHMARK(BM_FramesInTurn)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Mesa frees and takes back half a megabyte around every clear; with glibc's default trim
    // threshold that memory goes back to the system each frame, and the page faults land on
    // whichever renderer the heap layout happens to pick. Keeping it makes the comparison fair.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    benchmark::Initialize(&argc, argv);
    auto application = testsupport::CreateGuiApplication(argc, argv);
    if (!application) {
        std::fprintf(stderr, "no X display: run under Xvfb\n");
        return 1;
    }
    TBench bench;
    for (TDensity* density : {&bench.Ordinary, &bench.Double})
        if (!density->Gl.Error().empty()) {
            std::fprintf(stderr, "%s\n", density->Gl.Error().c_str());
            return 1;
        }
    Bench = &bench;

    // Warm both paths (meshes, display lists, shader variants) and compare their pictures.
    for (TDensity* density : {&bench.Ordinary, &bench.Double}) {
        const auto ours = bench.Frame(*density, density->Ours);
        const auto difference = testsupport::CompareImages(ours, bench.Frame(*density, density->Reference));
        std::printf("%d x %d, picture against the GLU reference: %zu of %d pixels differ, largest channel difference %d\n",
                    density->Gl.Width(), density->Gl.Height(), difference.PixelsDiffering,
                    density->Gl.Width() * density->Gl.Height(), difference.LargestChannelDifference);
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Bench = nullptr;
    return 0;
}
