// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computers played against each other and against two reference players
// (tests/support/reference-players), on the game core alone: every pair in both orders where both
// are computers, the reference players always first, as the human is. Each game draws from its own
// seed. Prints each pair's results from the answering computer's side, what each computer is meant
// to reach (a missed target is reported, as the other measurements do, not turned into a failing
// exit status), and each computer's think time per move.
//
//   tournament_bench [GAMES_PER_PAIR]     (default 1000)

#include "ReferencePlayers.h"

#include "game/Computer.h"
#include "game/Game.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

namespace {

using game::TCellPos;
using game::TGame;

// The time this thread has run: a thought's own cost, whatever else shares the machine.
double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

struct TThinkTimes {
    std::mutex Lock;
    std::vector<double> Micros;
};

// A computer whose every answer is timed.
class TTimedComputer final : public game::TComputer {
public:
    TTimedComputer(const game::TComputer& computer, TThinkTimes& times) : Computer(computer), Times(times) {}
    std::optional<TCellPos> ChoosePoint(const TGame& g, std::uint8_t side, std::uint32_t& seed) const override {
        const double start = ThreadMicros();
        const auto point = Computer.ChoosePoint(g, side, seed);
        Local.push_back(ThreadMicros() - start);
        return point;
    }
    void Flush() const {
        const std::lock_guard lock(Times.Lock);
        Times.Micros.insert(Times.Micros.end(), Local.begin(), Local.end());
        Local.clear();
    }

private:
    const game::TComputer& Computer;
    TThinkTimes& Times;
    mutable std::vector<double> Local;  // one game's times, each game on one thread
};

struct TPlayer {
    std::string Name;
    const game::TComputer* Computer = nullptr;  // or a reference player:
    reference::TPlayer Reference = nullptr;
    TThinkTimes* Times = nullptr;
};

using reference::TResult;

// One game, from the answering computer's side; each player's answers are timed.
void PlayGame(const TPlayer& first, const TPlayer& second, std::uint32_t seed, TResult& result) {
    reference::TSource source(seed);
    std::optional<TTimedComputer> firstTimed;
    if (first.Computer) firstTimed.emplace(*first.Computer, *first.Times);
    const TTimedComputer secondTimed(*second.Computer, *second.Times);
    reference::PlayGame(
        [&](TGame& g) { return firstTimed ? g.ChooseWith(*firstTimed, game::Human) : first.Reference(g, source); },
        secondTimed, seed, result);
    if (firstTimed) firstTimed->Flush();
    secondTimed.Flush();
}

double Percent(int n, int games) { return 100.0 * n / games; }

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (games <= 0) {
        std::fprintf(stderr, "usage: %s [GAMES_PER_PAIR]\n", argv[0]);
        return 2;
    }
    std::vector<TThinkTimes> times(game::Computers().size());
    std::vector<TPlayer> computers;
    for (const game::TNamedComputer& c : game::Computers())
        computers.push_back({std::string(c.Name), &c.Computer, nullptr, &times[computers.size()]});
    std::vector<TPlayer> firsts = {{"random", nullptr, reference::RandomMove, nullptr},
                                   {"tactical", nullptr, reference::TacticalMove, nullptr}};
    firsts.insert(firsts.end(), computers.begin(), computers.end());

    struct TPairing {
        const TPlayer* First;
        const TPlayer* Second;
        TResult Result;
    };
    std::vector<TPairing> pairings;
    for (const TPlayer& first : firsts)
        for (const TPlayer& second : computers) pairings.push_back({&first, &second, {}});

    // The pairs run side by side; each game is on its own, so the results do not depend on it.
    const char* threadsText = std::getenv("MORVEX_TOURNAMENT_THREADS");
    const unsigned threads = threadsText ? unsigned(std::max(1, std::atoi(threadsText))) : 4u;
    std::mutex next;
    std::size_t nextPairing = 0;
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (;;) {
                std::size_t i;
                {
                    const std::lock_guard lock(next);
                    if (nextPairing == pairings.size()) return;
                    i = nextPairing++;
                }
                for (int n = 0; n < games; ++n)
                    PlayGame(*pairings[i].First, *pairings[i].Second, reference::GameSeed(n), pairings[i].Result);
            }
        });
    for (std::thread& t : pool) t.join();

    std::printf("%d games a pair, the second player answering as the computer does\n\n", games);
    std::printf("%-10s %-10s %12s %12s %12s\n", "first", "answering", "answer wins", "answer loses", "full boards");
    for (const TPairing& p : pairings)
        std::printf("%-10s %-10s %11.1f%% %11.1f%% %11.1f%%\n", p.First->Name.c_str(), p.Second->Name.c_str(),
                    Percent(p.Result.AnswerWins, games), Percent(p.Result.AnswerLosses, games),
                    Percent(p.Result.FullBoards, games));

    // What each computer is for, from the answering side.
    struct TTarget {
        const char* First;
        const char* Answering;
        const char* What;
        int TResult::*Count;
        bool AtLeast;
        double Percent;
    };
    const TTarget targets[] = {
        {"normal", "strong", "wins", &TResult::AnswerWins, true, 80},
        {"normal", "strong", "loses", &TResult::AnswerLosses, false, 1},
        {"tactical", "strong", "wins", &TResult::AnswerWins, true, 50},
        {"tactical", "strong", "loses", &TResult::AnswerLosses, false, 2},
        {"random", "easy", "wins", &TResult::AnswerWins, true, 90},
        {"tactical", "easy", "loses", &TResult::AnswerLosses, true, 60},
        {"normal", "easy", "loses", &TResult::AnswerLosses, true, 70},
        {"easy", "normal", "wins", &TResult::AnswerWins, true, 70},
    };
    std::printf("\ntargets\n");
    for (const TTarget& t : targets)
        for (const TPairing& p : pairings)
            if (p.First->Name == t.First && p.Second->Name == t.Answering) {
                const double got = Percent(p.Result.*t.Count, games);
                const bool met = t.AtLeast ? got >= t.Percent : got <= t.Percent;
                std::printf("%-10s %-10s %-6s %s %3.0f%%: %5.1f%% %s\n", t.First, t.Answering, t.What, t.AtLeast ? ">=" : "<=",
                            t.Percent, got, met ? "met" : "MISSED");
            }

    std::printf("\nthink time per move, the thread's own time (%u threads)\n%-10s %10s %12s %12s %12s\n", threads,
                "computer", "moves", "median us", "99 % us", "worst us");
    for (const TPlayer& c : computers) {
        std::vector<double>& t = c.Times->Micros;
        std::sort(t.begin(), t.end());
        const auto at = [&](double share) { return t.empty() ? 0.0 : t[std::size_t(double(t.size() - 1) * share)]; };
        std::printf("%-10s %10zu %12.1f %12.1f %12.1f\n", c.Name.c_str(), t.size(), at(0.5), at(0.99), at(1.0));
    }
    return 0;
}
