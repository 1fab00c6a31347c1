// One whole frame of a full board (64 pieces and the cursor marker) at the viewer's size,
// through TRenderer and through a reference that draws every sphere from a GLU quadric
// compiled into a display list, with the same settings and materials.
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

#include "GameCamera.h"
#include "OffscreenGl.h"
#include "scene/BoardScene.h"
#include "scene/Renderer.h"

namespace {

constexpr int Width = 531;
constexpr int Height = 444;

class TGluSphereRenderer : public scene::TRenderer {
public:
    ~TGluSphereRenderer() override {
        for (const auto& [shape, list] : Lists) glDeleteLists(list, 1);
    }

protected:
    void DrawSphereSurface(const scene::TSphere& sphere, scene::TVec3) override {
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
        CountTriangles(static_cast<std::size_t>(2 * sphere.Slices() * sphere.Stacks()));
    }

private:
    std::map<std::tuple<float, int, int>, GLuint> Lists;
};

struct TBench {
    testsupport::TOffscreenGl Gl{Width, Height};
    scene::TBoardScene Board{GameCameraStart};
    scene::TRenderer Ours;
    scene::TRenderer OursSendingEverything;
    TGluSphereRenderer Reference;

    TBench() {
        OursSendingEverything.SetSkipHiddenFacets(false);
        for (std::uint8_t x = 0; x < 4; ++x)
            for (std::uint8_t y = 0; y < 4; ++y)
                for (std::uint8_t z = 0; z < 4; ++z) {
                    scene::TSphere* piece = Board.CreatePieceSphere(x, y, z, (x + y + z) % 2 == 0 ? game::ColourRed : game::ColourAqua);
                    if ((x + 2 * y + z) % 3 == 0) Board.RecolourPiece(piece, game::ColourBlue);
                }
        scene::TSphere* cursor = Board.CreateCursor();
        cursor->SetPositionCoord(0, 1);
        cursor->SetPositionCoord(1, 2);
        cursor->SetPositionCoord(2, 1);
    }

    testsupport::TImage Frame(scene::TRenderer& renderer) {
        Gl.Begin();
        renderer.RenderFrame(Board.GLScene, *Board.GLCamera, Width, Height);
        return Gl.ReadPixels();
    }
};

TBench* Bench = nullptr;

void RunFrames(benchmark::State& state, scene::TRenderer& renderer) {
    Bench->Gl.Begin();
    for (auto _ : state) {
        renderer.RenderFrame(Bench->Board.GLScene, *Bench->Board.GLCamera, Width, Height);
        glFinish();
    }
    state.counters["triangles"] = static_cast<double>(renderer.TrianglesSent());
}

void BM_FrameTRenderer(benchmark::State& state) { RunFrames(state, Bench->Ours); }
void BM_FrameGluDisplayLists(benchmark::State& state) { RunFrames(state, Bench->Reference); }
// Shows what leaving out the hidden facets is worth.
void BM_FrameTRendererEveryFacet(benchmark::State& state) { RunFrames(state, Bench->OursSendingEverything); }

// The two renderers in turn, a block of frames each, so that a change of load on the
// machine weighs on both alike; reports both medians and their ratio. The first frames
// after a switch are not counted: llvmpipe then rebuilds its vertex fetch code.
void BM_FramesInTurn(benchmark::State& state) {
    constexpr int Blocks = 10, BlockFrames = 12, WarmFrames = 2;
    std::vector<double> ours, reference;
    auto timeFrame = [](scene::TRenderer& renderer) {
        const auto start = std::chrono::steady_clock::now();
        renderer.RenderFrame(Bench->Board.GLScene, *Bench->Board.GLCamera, Width, Height);
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    Bench->Gl.Begin();
    for (auto _ : state) {
        for (int block = 0; block < Blocks; ++block) {
            for (int i = 0; i < BlockFrames; ++i) {
                const double t = timeFrame(Bench->Ours);
                if (i >= WarmFrames) ours.push_back(t);
            }
            for (int i = 0; i < BlockFrames; ++i) {
                const double t = timeFrame(Bench->Reference);
                if (i >= WarmFrames) reference.push_back(t);
            }
        }
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double oursMedian = median(ours), referenceMedian = median(reference);
    state.counters["TRenderer_ms"] = oursMedian;
    state.counters["GluLists_ms"] = referenceMedian;
    state.counters["speedup"] = referenceMedian / oursMedian;
}
BENCHMARK(BM_FramesInTurn)->Iterations(1)->Unit(benchmark::kMillisecond);

// One frame per repetition so that the median is taken over single frames.
BENCHMARK(BM_FrameTRenderer)
    ->Iterations(1)
    ->Repetitions(80)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameGluDisplayLists)
    ->Iterations(1)
    ->Repetitions(80)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameTRendererEveryFacet)
    ->Iterations(1)
    ->Repetitions(80)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Keeps the console output and picks out the two medians for the ratio.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> Medians;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                Medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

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
    if (!bench.Gl.Error().empty()) {
        std::fprintf(stderr, "%s\n", bench.Gl.Error().c_str());
        return 1;
    }
    Bench = &bench;

    // Warm both paths (meshes, display lists, shader variants) and compare their pictures.
    const auto ours = bench.Frame(bench.Ours);
    const auto reference = bench.Frame(bench.Reference);
    const auto oursAll = bench.Frame(bench.OursSendingEverything);
    const auto skipping = testsupport::CompareImages(ours, oursAll);
    const auto versusGlu = testsupport::CompareImages(ours, reference);
    std::printf("picture with and without the hidden facets left out: %zu pixels differ\n", skipping.PixelsDiffering);
    std::printf("picture against the GLU reference: %zu of %d pixels differ, largest channel difference %d\n",
                versusGlu.PixelsDiffering, Width * Height, versusGlu.LargestChannelDifference);

    TMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto oursMedian = reporter.Medians.find("BM_FrameTRenderer");
    const auto gluMedian = reporter.Medians.find("BM_FrameGluDisplayLists");
    if (oursMedian != reporter.Medians.end() && gluMedian != reporter.Medians.end())
        std::printf("median frame: TRenderer %.3f ms, GLU display lists %.3f ms, speed-up %.2fx\n", oursMedian->second,
                    gluMedian->second, gluMedian->second / oursMedian->second);
    Bench = nullptr;
    return skipping.PixelsDiffering == 0 ? 0 : 1;
}
