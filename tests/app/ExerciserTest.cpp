// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random real input through the window system, checked after every event against what must
// always hold, against the same keys replayed on a game core of its own (the window's input
// reaches the core as it was sent), and against the rules written a second time, apart from the
// core (RulesOracle.h): who owns each point, where the cursor jumps, how the game ends.
//
// MORVEX_EXERCISE_SEED and MORVEX_EXERCISE_EVENTS choose the run; a failure names the seed, the
// event and the events before it, so the same run can be repeated.
//
// MORVEX_SOAK=1 makes it the soak (make soak): a million events by default, another seed, a
// progress line every 10 000 events with the resident memory, and at the end a check that the
// memory stayed flat after the warm-up (TMemoryWatch says which memory that is).

#include "AppTestSupport.h"

#include "BoardText.h"
#include "EventText.h"
#include "Expected.h"
#include "RulesOracle.h"
#include "game/Lines.h"

#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <numbers>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <malloc.h>
#include <unistd.h>

namespace {

using scene::TVec3;

unsigned long EnvNumber(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtoul(text, nullptr, 10);
}

std::string Text(TVec3 v) {
    std::ostringstream s;
    s << "(" << v.X << "," << v.Y << "," << v.Z << ")";
    return s.str();
}

// The resident memory of this process: the window, Qt and Mesa all run in it.
long ResidentKiB() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// What the program holds of the C heap, freed blocks not counted: when resident memory grows and
// this does not, the heap is fragmenting rather than filling.
double HeapInUseMiB() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

// AddressSanitizer keeps freed blocks in its quarantine and never gives its pools back, so there
// the resident memory says how full those are, not whether the program holds more.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ResidentMemoryIsOurs = false;
#else
constexpr bool ResidentMemoryIsOurs = true;
#endif

// The soak's memory figures: each sample reads the resident memory as it is, and again once the C
// heap has given its free pages back (malloc_trim). glibc raises its thresholds to the largest
// block freed so far and then keeps up to twice that much freed memory resident at the top of its
// heap; how much of it is there at a moment depends on the order of the last allocations, and
// moves by a megabyte or two either way. The second figure holds no such slack, but still every
// block the program holds and everything mapped outside malloc (Mesa's code and buffers, X's
// shared memory): a leak lifts it, the allocator's slack does not. The lowest of each window of
// samples is kept, since a frame or a box being made lifts a single sample.
struct TMemoryWatch {
    struct TWindow {
        long ResidentKiB = -1;  // the lowest as it is
        long HeldKiB = -1;      // the lowest after the heap gave back its free pages
        double HeapMiB = -1;    // the lowest heap in use
    };
    TWindow Current, Warm, Last;
    long WarmResidentKiB = -1;  // the sample at the end of the warm-up

    void Sample(bool endOfWarmUp) {
        const long resident = ResidentKiB();
        malloc_trim(0);
        const long held = ResidentKiB();
        const double heap = HeapInUseMiB();
        const auto lower = [](auto& lowest, auto value) { lowest = lowest < 0 ? value : std::min(lowest, value); };
        lower(Current.ResidentKiB, resident);
        lower(Current.HeldKiB, held);
        lower(Current.HeapMiB, heap);
        if (endOfWarmUp) WarmResidentKiB = resident;
    }
    // Ends a window of samples; the one that ends the warm-up is kept for the check.
    void EndWindow(bool endOfWarmUp) {
        if (endOfWarmUp) Warm = Current;
        Last = Current;
        Current = {};
    }
    static std::string MiB(long kib) {
        std::ostringstream s;
        s << std::fixed << std::setprecision(1) << kib / 1024.0 << " MiB";
        return s.str();
    }
    static std::string Text(const TWindow& w) {
        if (!ResidentMemoryIsOurs) return MiB(w.ResidentKiB);  // the sanitizer's pools, which it never gives back
        std::ostringstream s;
        s << MiB(w.ResidentKiB) << ", " << MiB(w.HeldKiB) << " with the free heap given back, heap in use "
          << std::fixed << std::setprecision(1) << w.HeapMiB << " MiB";
        return s.str();
    }
};

bool SameBoard(const game::TGame& a, const game::TGame& b) {
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            for (int z = 0; z < 4; ++z)
                if (a.Board()[x][y][z].Owner != b.Board()[x][y][z].Owner) return false;
    return true;
}

struct TExerciser : TDrivenWindow {
    TBoxCloser Closer;
    std::mt19937 Random;
    std::deque<std::string> Recent;  // the last events, for the failure report
    Qt::MouseButton Held = Qt::NoButton;
    bool Started = false;  // a game has been started at least once
    long NewGamesSeen = 0;
    long TurnsSeen = 0;
    long BoxesSeen = 0;
    long FailuresShown = 0;  // boxes that showed an injected failure

    // The same game played on a session of its own, from the same keys and New Games; nothing
    // shows its events.
    game::TGameSession Replay;
    // The game by the rules alone, told of each Enter with the point the cursor stood on and of
    // each New Game; the seed starts at 0, as the program's does.
    oracle::TRules Rules;
    bool RulesMovedCursor = false;  // a turn or a New Game since the cursor was last compared

    explicit TExerciser(unsigned seed) : Random(seed) {}

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Random); }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }

    const game::TGame& Game() const { return Main->Session().Game(); }

    Qt::KeyboardModifiers RandomModifiers(bool allowKeypad) {
        Qt::KeyboardModifiers m;
        if (Chance(30)) m |= Qt::ShiftModifier;
        if (Chance(25)) m |= Qt::ControlModifier;
        if (Chance(10)) m |= Qt::AltModifier;
        if (allowKeypad && Chance(10)) m |= Qt::KeypadModifier;
        return m;
    }

    static std::string ModifierText(Qt::KeyboardModifiers m) {
        std::string s;
        if (m & Qt::ShiftModifier) s += "Shift+";
        if (m & Qt::ControlModifier) s += "Ctrl+";
        if (m & Qt::AltModifier) s += "Alt+";
        if (m & Qt::KeypadModifier) s += "Keypad+";
        return s;
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers m, std::string& what) {
        what = "key " + ModifierText(m) + QKeySequence(key).toString().toStdString();
        const TVec3 at = Cursor();
        PressKey(*Main, key, m);
        // Enter plays whatever the modifiers.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Rules.Turn({int(at.X), int(at.Y), int(at.Z)});
            RulesMovedCursor = true;
        }
        // Ctrl+N reaches the replay too: the key table makes nothing of it, and the New Game it
        // starts in the window is replayed as New Game.
        (void)Replay.KeyDown(app::VirtualKeyOf(key), app::ModifierStateOf(m));
    }

    void Click(QWidget* w, std::string& what) {
        what = "click " + w->objectName().toStdString();
        ClickOn(w);
    }

    // Points in the view, near it and far outside the window, negative ones included.
    QPoint RandomViewPoint() {
        const int w = Main->GLSViewer->width(), h = Main->GLSViewer->height();
        if (Chance(80)) return {Uniform(0, w - 1), Uniform(0, h - 1)};
        return {Uniform(-400, w + 400), Uniform(-400, h + 400)};
    }

    // Sends one random event and says what it was.
    std::string SendRandomEvent() {
        static const Qt::Key tableKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        static const Qt::Key otherKeys[] = {Qt::Key_A,  Qt::Key_N,   Qt::Key_Q,      Qt::Key_Z,   Qt::Key_0,    Qt::Key_F1,
                                            Qt::Key_F4, Qt::Key_F10, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Space};
        std::string what;
        if (Held != Qt::NoButton) {
            // Go on with the drag: move or let go.
            const QPoint p = RandomViewPoint();
            if (Chance(25)) {
                what = "release " + std::to_string(int(Held)) + " at " + std::to_string(p.x()) + "," + std::to_string(p.y());
                QTest::mouseRelease(Main->windowHandle(), Held, {}, ViewPoint(p.x(), p.y()));
                Held = Qt::NoButton;
            } else {
                what = "move " + std::to_string(p.x()) + "," + std::to_string(p.y());
                QTest::mouseMove(Main->windowHandle(), ViewPoint(p.x(), p.y()));
            }
            return what;
        }
        const int kind = Uniform(1, 1000);
        if (kind <= 650) {
            // Enter often enough that most games are played to their end before the next New Game.
            const Qt::Key key = Chance(20) ? tableKeys[Uniform(0, 1)] : tableKeys[Uniform(2, 5)];
            Key(key, RandomModifiers(true), what);
        } else if (kind <= 780) {
            Key(otherKeys[Uniform(0, int(std::size(otherKeys)) - 1)], RandomModifiers(false), what);
        } else if (kind <= 785) {
            Key(Qt::Key_N, Qt::ControlModifier, what);
        } else if (kind <= 790) {
            Click(Main->tb_NewGame, what);
        } else if (kind <= 792) {
            Click(Main->tb_Help, what);
        } else if (kind <= 795) {
            Key(Qt::Key_F12, {}, what);
        } else if (kind <= 900) {
            static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
            Held = buttons[Uniform(0, 3)];
            const QPoint p = RandomViewPoint();
            what = "press " + std::to_string(int(Held)) + " at " + std::to_string(p.x()) + "," + std::to_string(p.y());
            QTest::mousePress(Main->windowHandle(), Held, {}, ViewPoint(p.x(), p.y()));
        } else {
            const QPoint p = RandomViewPoint();
            what = "hover " + std::to_string(p.x()) + "," + std::to_string(p.y());
            QTest::mouseMove(Main->windowHandle(), ViewPoint(p.x(), p.y()));
        }
        return what;
    }

    // What must hold after any event; the first thing that does not, or "".
    std::string CheckInvariants() const {
        const game::TGame& g = Game();
        const auto& children = Main->Scene.GLDummyCube->Children();
        std::set<const scene::TSceneObject*> present;
        for (const auto& c : children) present.insert(c.get());

        std::set<const void*> pieces;
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                for (int z = 0; z < 4; ++z) {
                    const game::TCell& cell = g.Board()[x][y][z];
                    const std::string at = PointName({std::uint8_t(x), std::uint8_t(y), std::uint8_t(z)});
                    if ((cell.Owner != 0) != cell.HasPiece) return "Owner and HasPiece disagree at " + at;
                    if (!cell.HasPiece) continue;
                    auto* sphere = Main->Adapter().SphereOf(cell.Piece);
                    if (present.count(sphere) == 0) return "the piece sphere of " + at + " is not on the board node";
                    if (!pieces.insert(sphere).second) return "two cells share the sphere of " + at;
                    if (sphere->Position() != TVec3{float(x), float(y), float(z)})
                        return "the sphere of " + at + " stands at " + Text(sphere->Position());
                }
        const scene::TSphere* cursor = Main->Scene.Cursor();
        if (cursor != nullptr && present.count(cursor) == 0) return "the cursor marker is not on the board node";
        if (Started && cursor == nullptr) return "no cursor marker after a game was started";
        const std::size_t expected = 2 + pieces.size() + (cursor != nullptr ? 1 : 0);
        if (children.size() != expected)
            return "the board node holds " + std::to_string(children.size()) + " children, expected " + std::to_string(expected);
        if (present.count(Main->Scene.GLXYZGrid1) == 0 || present.count(Main->Scene.GLDummyNav) == 0)
            return "the lattice or the target left the board node";

        const game::TCellPos last = g.LastComputerMove();
        if (last.x != game::NoMove) {
            if (last.x > 3 || last.y > 3 || last.z > 3) return "LastComputerMove is off the lattice";
            const game::TCell& cell = g.Cell(last);
            if (cell.Owner != game::Computer || !cell.HasPiece) return "LastComputerMove names a cell the computer does not hold";
            const scene::TColour d = Main->Adapter().SphereOf(cell.Piece)->Material().Diffuse;
            if (d.Red != 0 || d.Green != 1 || d.Blue != 1) return "the computer's newest piece is not aqua";
        }

        if (cursor != nullptr) {
            const TVec3 c = Cursor();
            for (float v : {c.X, c.Y, c.Z})
                if (v != std::floor(v) || v < 0 || v > 3) return "the cursor stands at " + Text(c);
        }

        const TVec3 offset = Main->Scene.GLCamera->WorldPosition() - Main->Scene.GLDummyNav->WorldPosition();
        const double distance =
            std::sqrt(double(offset.X) * offset.X + double(offset.Y) * offset.Y + double(offset.Z) * offset.Z);
        const double expectedDistance = std::sqrt(1002.0);
        if (std::abs(distance - expectedDistance) > expectedDistance * 1e-3)
            return "the camera is " + std::to_string(distance) + " from the target";
        const double polar = std::acos(std::clamp(offset.Y / distance, -1.0, 1.0));
        if (polar < 0.025 - 1e-3 || polar > std::numbers::pi - 0.025 + 1e-3)
            return "the camera's polar angle is " + std::to_string(polar);

        return {};
    }

    // Checks and counts the boxes closed since the last call, and forgets them, so that a long
    // run keeps no record that grows.
    std::string TakeBoxes() {
        std::string why;
        for (const auto& box : Closer.Boxes) {
            const QString& t = box.Text;
            if (t != expected::YouWin && t != expected::YouLose && t != expected::GameOver && t != expected::HelpText &&
                t != TThrowOnF12::Failure && why.empty())
                why = "a box said \"" + t.toStdString() + "\"";
            ++BoxesSeen;
            FailuresShown += t == TThrowOnF12::Failure;
        }
        Closer.Boxes.clear();
        return why;
    }

    std::string CompareWithReplay() const {
        const game::TGame& replayed = Replay.Game();
        if (!SameBoard(Game(), replayed)) return "the board differs from the replayed game";
        if (Game().RandomSeed() != replayed.RandomSeed()) return "RandomSeed differs from the replayed game";
        if (Game().GameOver() != replayed.GameOver()) return "GameOver differs from the replayed game";
        return {};
    }

    // The program's board, result and cursor against the rules'.
    std::string CompareWithRules() {
        const game::TGame& g = Game();
        const auto side = [](int owner) -> std::string {
            return owner == oracle::Human ? "the human" : owner == oracle::Computer ? "the computer" : "nobody";
        };
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                for (int z = 0; z < 4; ++z) {
                    const std::uint8_t owner = g.Board()[x][y][z].Owner;
                    const int played = owner == game::Human      ? oracle::Human
                                       : owner == game::Computer ? oracle::Computer
                                                                 : oracle::Empty;
                    if (played != Rules.Owner[x][y][z])
                        return "(" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) + ") is owned by " +
                               side(played) + ", by the rules by " + side(Rules.Owner[x][y][z]);
                }
        static const char* const results[] = {"playing", "won by the human", "won by the computer", "over on a full board"};
        oracle::TResult result = oracle::TResult::Playing;
        if (g.GameOver()) {
            const game::TLine* line = g.CompletedLine();
            result = line == nullptr                               ? oracle::TResult::FullBoard
                     : g.Cell(line->Cells[0]).Owner == game::Human ? oracle::TResult::HumanWon
                                                                   : oracle::TResult::ComputerWon;
        }
        if (result != Rules.Result)
            return std::string("the game is ") + results[int(result)] + ", by the rules " + results[int(Rules.Result)];
        if (std::exchange(RulesMovedCursor, false) && Rules.Cursor) {
            const TVec3 expected{float(Rules.Cursor->x), float(Rules.Cursor->y), float(Rules.Cursor->z)};
            if (Cursor() != expected) return "the cursor stands at " + Text(Cursor()) + ", by the rules at " + Text(expected);
        }
        return {};
    }

    // While the game is over an arrow changes nothing, whatever the modifiers.
    std::string CheckKeyboardLock() {
        static const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        const TVec3 cursor = Cursor(), camera = Camera();
        const auto children = Main->Scene.GLDummyCube->Children().size();
        const std::uint32_t seed = Game().RandomSeed();
        std::string what;
        Key(arrows[Uniform(0, 3)], RandomModifiers(true), what);
        Recent.push_back("(game over) " + what);
        if (Cursor() != cursor || Camera() != camera || Main->Scene.GLDummyCube->Children().size() != children ||
            Game().RandomSeed() != seed || !Game().GameOver())
            return "an arrow changed something after the end of the game";
        return {};
    }
};

}  // namespace

TEST(Exerciser, RandomInputKeepsEveryInvariantAndPlaysByTheRules) {
    const bool soak = EnvNumber("MORVEX_SOAK", 0) != 0;
    const unsigned seed = unsigned(EnvNumber("MORVEX_EXERCISE_SEED", soak ? 13052027 : 20261216));
    const long events = long(EnvNumber("MORVEX_EXERCISE_EVENTS", soak ? 1000000 : 20000));
    // Until then Qt, Mesa and the allocator are still filling their caches and pools.
    const long warmUp = 20000;
    const long maxGrowthKiB = 1024;
    const long progressEvery = 10000;  // also the window over which the lowest memory is taken
    const long sampleEvery = 100;
    TExerciser ex(seed);
    ex.Main = ShowMainWindow();
    ASSERT_NE(ex.Main, nullptr) << "the main window was never exposed";
    app::Tf_Main& main = *ex.Main;
    const game::TGame& played = main.Session().Game();
    (void)ex.Replay.Change([&](game::TGame& g) { g.SeedRandomSource(played.RandomSeed()); });

    // QTest warns of every mouse event outside the window; those are wanted here.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.contains("occurs outside target window")) previous(type, context, message);
    });
    struct TRestore {
        ~TRestore() { qInstallMessageHandler(previous); }
    } restore;

    TThrowOnF12 thrower;
    main.installEventFilter(&thrower);

    // New Game is seen through its action; a turn through the board or the end of the game.
    int newGames = 0;
    QObject::connect(main.act_NewGame, &QAction::triggered, [&] { ++newGames; });

    const auto fail = [&](long index, const std::string& why) {
        std::string report;
        for (const auto& e : ex.Recent) report += "  " + e + "\n";
        ADD_FAILURE() << why << "\n  seed " << seed << ", event " << index << " of " << events
                      << " (MORVEX_EXERCISE_SEED=" << seed << ")\n  the last events:\n"
                      << report;
    };

    using TClock = std::chrono::steady_clock;
    const TClock::time_point start = TClock::now();
    TClock::time_point lastProgress = start;
    TMemoryWatch memory;
    const auto progress = [&](long done) {
        const TClock::time_point now = TClock::now();
        const double seconds = std::chrono::duration<double>(now - lastProgress).count();
        const long since = done % progressEvery == 0 ? progressEvery : done % progressEvery;
        lastProgress = now;
        memory.EndWindow(done == warmUp);
        std::cout << "[ soak ] " << done << " events, " << std::fixed << std::setprecision(0)
                  << (seconds > 0 ? since / seconds : 0.0) << " events/s, resident " << TMemoryWatch::MiB(ResidentKiB())
                  << "; the lowest of the last " << since << " events: " << TMemoryWatch::Text(memory.Last) << std::endl;
    };

    for (long i = 0; i < events; ++i) {
        if (played.GameOver() && ex.Chance(5)) {
            if (const std::string why = ex.CheckKeyboardLock(); !why.empty()) return fail(i, why);
        }
        const int gamesBefore = newGames;
        const bool overBefore = played.GameOver();
        const int ownedBefore = PieceCount(played);
        const std::uint32_t seedBefore = played.RandomSeed();

        ex.Recent.push_back(ex.SendRandomEvent());
        while (ex.Recent.size() > 20) ex.Recent.pop_front();
        // A closed box gives the keyboard back to the window (Ctrl+N needs it active).
        if (!ex.Closer.Boxes.empty() && !QTest::qWaitForWindowActive(&main, 2000))
            return fail(i, "the window did not get the keyboard back after a box closed");
        if (const std::string why = ex.TakeBoxes(); !why.empty()) return fail(i, why);

        if (newGames != gamesBefore) {
            ex.Started = true;
            ++ex.NewGamesSeen;
            for (int n = gamesBefore; n < newGames; ++n) {
                (void)ex.Replay.NewGame();
                ex.Rules.NewGame();
            }
            ex.RulesMovedCursor = true;
        } else if (ownedBefore != PieceCount(played) || overBefore != played.GameOver() ||
                   seedBefore != played.RandomSeed()) {
            ++ex.TurnsSeen;  // the replay played it from its own Enter
        }
        if (const auto r = ex.Replay.Game().Cursor()) {
            const TVec3 replayed{float(r->x), float(r->y), float(r->z)};
            if (replayed != ex.Cursor())
                return fail(i, "the cursor " + Text(ex.Cursor()) + " differs from the replayed game's " + Text(replayed));
        }

        if (const std::string why = ex.CheckInvariants(); !why.empty()) return fail(i, why);
        if (i % 50 == 49) {
            main.GLSViewer->SceneChanged();  // a real frame, not the one kept
            if (main.GLSViewer->grabFramebuffer().isNull()) return fail(i, "no frame could be drawn");
        }
        if (const std::string why = ex.CompareWithReplay(); !why.empty()) return fail(i, why);
        if (const std::string why = ex.CompareWithRules(); !why.empty()) return fail(i, why);

        if (soak) {
            const long done = i + 1;
            if (done % sampleEvery == 0 || done == events) memory.Sample(done == warmUp);
            if (done % progressEvery == 0 || done == events) progress(done);
        }
    }
    if (ex.Held != Qt::NoButton) QTest::mouseRelease(main.windowHandle(), ex.Held, {}, ex.ViewPoint(0, 0));

    // A long run that never got as far as playing would prove little.
    if (events >= 5000) {
        EXPECT_GT(ex.NewGamesSeen, 10);
        EXPECT_GT(ex.TurnsSeen, 100);
        EXPECT_GT(ex.BoxesSeen, 0);
        // Each injected failure was shown in its box, and the board went on as the replay did.
        EXPECT_GT(thrower.Thrown, 0);
        EXPECT_EQ(ex.FailuresShown, thrower.Thrown);
    }
    main.removeEventFilter(&thrower);
    std::cout << "[ exerciser ] seed " << seed << ", " << events << " events, " << ex.NewGamesSeen << " new games, "
              << ex.TurnsSeen << " turns, " << ex.BoxesSeen << " boxes\n";
    if (soak) {
        const double minutes = std::chrono::duration<double>(TClock::now() - start).count() / 60;
        std::cout << "[ soak ] " << events << " events in " << std::fixed << std::setprecision(1) << minutes
                  << " min, " << std::setprecision(0) << events / (minutes * 60) << " events/s; resident ";
        if (events > warmUp)
            std::cout << TMemoryWatch::MiB(memory.WarmResidentKiB) << " at " << warmUp << " events (the lowest of the "
                      << progressEvery << " before: " << TMemoryWatch::Text(memory.Warm) << "), ";
        std::cout << TMemoryWatch::MiB(ResidentKiB()) << " at the end (the lowest of the last events: "
                  << TMemoryWatch::Text(memory.Last) << ")" << std::endl;
        if (events > warmUp && ResidentMemoryIsOurs) {
            EXPECT_LT(memory.Last.HeldKiB - memory.Warm.HeldKiB, maxGrowthKiB) << "resident memory grew after the warm-up";
        } else if (events > warmUp) {
            std::cout << "[ soak ] the memory is not checked: AddressSanitizer's allocator holds it" << std::endl;
        }
    }
}
