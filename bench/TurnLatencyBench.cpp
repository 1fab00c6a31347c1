// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One turn in the real window, from the Enter key to the frame that shows both new pieces, next
// to a frame of the same board with no game work in it. Needs an X display.

#include "Application.h"
#include "BoardText.h"
#include "Tf_Main.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

namespace {

// 40 pieces, 20 each, and no line holding three of one player and none of the other, so neither
// move of the turn can end the game.
constexpr game::TCellPos HumanCells[20] = {{0, 0, 0}, {0, 2, 2}, {0, 2, 3}, {0, 3, 2}, {1, 0, 0}, {1, 0, 3}, {1, 1, 2},
                                           {1, 1, 3}, {1, 2, 0}, {1, 2, 1}, {1, 2, 2}, {1, 3, 2}, {2, 0, 1}, {2, 0, 2},
                                           {2, 1, 3}, {2, 2, 2}, {2, 3, 1}, {2, 3, 3}, {3, 0, 1}, {3, 1, 1}};
constexpr game::TCellPos ComputerCells[20] = {{0, 2, 0}, {0, 3, 3}, {1, 0, 1}, {1, 0, 2}, {1, 1, 1}, {1, 2, 3}, {1, 3, 0},
                                              {1, 3, 1}, {1, 3, 3}, {2, 1, 0}, {2, 1, 2}, {2, 2, 0}, {2, 2, 1}, {2, 2, 3},
                                              {2, 3, 2}, {3, 0, 3}, {3, 1, 0}, {3, 2, 2}, {3, 3, 0}, {3, 3, 2}};

app::Tf_Main* Window = nullptr;

// Runs the event loop until the view has drawn a frame after the given count (or 5 s have gone
// by). QTest::keyClick processes events itself, so the frame may already be there.
bool WaitForFrameAfter(long before) {
    if (Window->GLSViewer->FramesDrawn() > before) return true;
    QEventLoop loop;
    const auto c = QObject::connect(Window->GLSViewer, &app::TGLSViewer::FrameDrawn, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
    return Window->GLSViewer->FramesDrawn() > before;
}

// Lets every queued event (and any frame it asks for) run, so the timed region starts idle.
void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void BuildBoard() {
    const long before = Window->GLSViewer->FramesDrawn();
    Window->act_NewGameExecute();
    Window->ChangeGame([](game::TGame& g) {
        for (int i = 0; i < 20; ++i) {
            const auto& h = HumanCells[i];
            const auto& c = ComputerCells[i];
            g.PlacePiece(game::Human, game::PackPos(h.x, h.y, h.z));
            g.PlacePiece(game::Computer, game::PackPos(c.x, c.y, c.z));
        }
        g.EvaluateBoard();
        g.MoveCursorToFirstFree();
    });
    WaitForFrameAfter(before);
    Settle();
}

void BM_TurnToFrame(benchmark::State& state) {
    bool played = true;
    long turns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The previous turn is checked here, outside the timed region.
        if (turns++ > 0) played = played && PieceCount(Window->Session().Game()) == 42 && !Window->Session().Game().GameOver();
        BuildBoard();
        const long before = Window->GLSViewer->FramesDrawn();
        state.ResumeTiming();
        QTest::keyClick(Window->windowHandle(), Qt::Key_Return);
        if (!WaitForFrameAfter(before)) state.SkipWithError("no frame after Enter");
    }
    played = played && PieceCount(Window->Session().Game()) == 42 && !Window->Session().Game().GameOver();
    if (!played) state.SkipWithError("a turn did not add two pieces");
}

void BM_FrameAlone(benchmark::State& state) {
    // The board the turn's frame shows: the 40 pieces and the two of one turn.
    BuildBoard();
    const long setup = Window->GLSViewer->FramesDrawn();
    QTest::keyClick(Window->windowHandle(), Qt::Key_Return);
    WaitForFrameAfter(setup);
    Settle();
    if (PieceCount(Window->Session().Game()) != 42) state.SkipWithError("the set-up turn did not add two pieces");
    for (auto _ : state) {
        const long before = Window->GLSViewer->FramesDrawn();
        Window->GLSViewer->SceneChanged();  // the same board, drawn again
        if (!WaitForFrameAfter(before)) state.SkipWithError("no frame after SceneChanged()");
    }
}

BENCHMARK(BM_TurnToFrame)->UseRealTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_FrameAlone)->UseRealTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// The console's report, and the median real times (µs) of the two benchmarks kept aside.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
    double TurnUs = -1, FrameUs = -1;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
            if (run.run_name.function_name == "BM_TurnToFrame") TurnUs = run.GetAdjustedRealTime();
            if (run.run_name.function_name == "BM_FrameAlone") FrameUs = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    app::SetDefaultSurfaceFormat();
    app::TApplication application(argc, argv);
    auto window = std::make_unique<app::Tf_Main>();
    Window = window.get();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return 1;
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window.get(), 2000);
    window->setFocus();
    (void)QTest::qWaitFor([&] { return window->GLSViewer->FramesDrawn() > 0; }, 5000);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TMedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The performance harness reads the two medians, run with repetitions, from this file.
    if (const char* medians = std::getenv("MORVEX_TURN_MEDIANS")) {
        std::ofstream out(medians);
        out << reporter.TurnUs << ' ' << reporter.FrameUs << '\n';
    }
    return 0;
}
