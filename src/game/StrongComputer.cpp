// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The strong computer. Almost every win in this game comes from a run of threats (a three whose
// fourth point is free), each forcing the other side's answer, ending in two threats at once. Such
// runs are narrow, as only the points that make a new three are tried and the answer to each is
// the one point that blocks it, so they are searched to their end. Around them an alpha-beta
// search looks a few moves ahead over the best few builders at each step, a forced block costing
// no depth, and at its leaves asks whether the side to move has a winning run: that is what sees
// the quiet move that prepares a run, which a search of runs alone misses. A full-width search
// to a fixed depth would see far less for the same effort.
//
// The answer, in this order: a win; the block of the other side's three; a winning run; otherwise
// the best move of the deepest search the node budget completed, the first depth being one move.

#include "Computer.h"

#include "Random.h"

#include <algorithm>
#include <array>
#include <limits>

namespace game {

namespace {

// The winning points of mine on the lines through the point.
TBits WinsThrough(TBits mine, TBits theirs, int point) {
    TBits points = 0;
    const TPointLines& through = PointLines[std::size_t(point)];
    for (std::uint8_t k = 0; k < through.Count; ++k) {
        const TBits line = LineBits[through.Line[k]];
        if ((line & theirs) == 0 && std::popcount(line & mine) == 3) points |= line & ~mine;
    }
    return points;
}

// A run of threats never needs more: each threat fills two points.
constexpr int MaxThreats = 16;
// Search depth and width; a won position scores about Won, less the moves to the win.
constexpr int MaxDepth = 8;
constexpr int Width = 8;
constexpr int Won = 1 << 20;
constexpr int RunCost = 32;  // a win by a run of threats, its length unknown

// One pass over the lines, for the side to move: where each side wins, where I make a three,
// what the position is worth, and how much each free point builds my lines and breaks theirs.
// A line held by both counts nothing.
struct TSurvey {
    TBits MyWins = 0;
    TBits TheirWins = 0;
    TBits MyThrees = 0;
    int Value = 0;
    std::array<int, 64> PointValue{};
};

template <bool PointValues>
TSurvey Survey(TBits mine, TBits theirs) {
    static constexpr std::array<int, 4> Worth = {0, 1, 8, 40};  // a line by the pieces on it
    static constexpr std::array<int, 4> Build = {1, 6, 30, 0};  // a point by my pieces on its line
    static constexpr std::array<int, 4> Break = {0, 4, 25, 0};  // by theirs
    TSurvey s;
    const TBits free = ~(mine | theirs);
    for (const TBits line : LineBits) {
        const int m = std::popcount(line & mine);
        const int t = std::popcount(line & theirs);
        int worth = 0;
        if (t == 0) {
            if (m == 3) s.MyWins |= line & free;
            if (m == 2) s.MyThrees |= line & free;
            s.Value += Worth[std::size_t(m)];
            worth += Build[std::size_t(m)];
        }
        if (m == 0) {
            if (t == 3) s.TheirWins |= line & free;
            s.Value -= Worth[std::size_t(t)];
            worth += Break[std::size_t(t)];
        }
        if (PointValues && worth)
            for (TBits rest = line & free; rest; rest &= rest - 1) s.PointValue[std::size_t(std::countr_zero(rest))] += worth;
    }
    return s;
}

// The points to try, best first (the first of equals first): the best builders up to the limit,
// and every point beyond it that makes a three, as those are the moves that force. Returns their
// number.
int Order(const TSurvey& survey, TBits free, std::array<int, 64>& order, int limit) {
    int count = 0;
    for (TBits rest = free; rest; rest &= rest - 1) {
        const int point = std::countr_zero(rest);
        const int value = survey.PointValue[std::size_t(point)];
        int at = count;
        while (at > 0 && survey.PointValue[std::size_t(order[std::size_t(at - 1)])] < value) --at;
        if (at >= limit) continue;
        for (int i = std::min(count, limit - 1); i > at; --i) order[std::size_t(i)] = order[std::size_t(i - 1)];
        order[std::size_t(at)] = point;
        count = std::min(count + 1, limit);
    }
    for (TBits rest = survey.MyThrees & free; rest; rest &= rest - 1) {
        const int point = std::countr_zero(rest);
        if (std::find(order.begin(), order.begin() + count, point) == order.begin() + count) order[std::size_t(count++)] = point;
    }
    return count;
}

struct TSearch {
    std::uint64_t Budget = 0;
    std::uint64_t Nodes = 0;
    bool Stopped = false;  // the budget is spent

    bool Visit() {
        if (Stopped) return false;
        if (Nodes >= Budget) {
            Stopped = true;
            return false;
        }
        ++Nodes;
        return true;
    }

    // Whether the attacker, to move, wins by a run of threats. The winning points of both sides
    // come along, each move changing them only on its own lines. A spent budget answers no.
    bool WinsByThreats(TBits attacker, TBits defender, TBits attackerWins, TBits defenderWins, int threatsLeft) {
        if (!Visit()) return false;
        if (attackerWins) return true;
        return WinsByThreesFrom(attacker, defender, defenderWins, ThreatMakingPoints(attacker, defender), threatsLeft);
    }

    // The same once the attacker is known to have no win yet, with the points where it makes a three.
    bool WinsByThreesFrom(TBits attacker, TBits defender, TBits defenderWins, TBits moves, int threatsLeft) {
        if (std::popcount(defenderWins) > 1 || threatsLeft == 0) return false;
        if (defenderWins) moves &= defenderWins;
        // Two threats at once win outright, so they are looked for before any deeper run.
        for (TBits rest = moves; rest; rest &= rest - 1)
            if (std::popcount(WinsThrough(attacker | (rest & -rest), defender, std::countr_zero(rest))) > 1) return true;
        for (TBits rest = moves; rest; rest &= rest - 1) {
            const int m = std::countr_zero(rest);
            const TBits a = attacker | Bit(m);
            const TBits reply = WinsThrough(a, defender, m);  // the one threat: moves made one
            const TBits d = defender | reply;
            const TBits dWins = (defenderWins & ~Bit(m) & ~reply) | WinsThrough(d, a, std::countr_zero(reply));
            if (WinsByThreats(a, d, 0, dWins, threatsLeft - 1)) return true;
            if (Stopped) return false;
        }
        return false;
    }

    // The value of the position for the side to move, searched depth moves on; a forced block
    // costs no depth. Wins count higher the sooner they come.
    int Negamax(TBits mine, TBits theirs, int depth, int alpha, int beta, int ply) {
        const TBits free = ~(mine | theirs);
        if (!free) return 0;
        if (!Visit()) return 0;
        // Only a node that goes on needs what each point is worth.
        const TSurvey survey = depth > 0 ? Survey<true>(mine, theirs) : Survey<false>(mine, theirs);
        if (survey.MyWins) return Won - ply;
        if (std::popcount(survey.TheirWins) > 1) return -(Won - ply - 1);
        if (survey.TheirWins) return -Negamax(theirs, mine | survey.TheirWins, depth, -beta, -alpha, ply + 1);
        if (depth <= 0) {
            if (WinsByThreesFrom(mine, theirs, 0, survey.MyThrees, MaxThreats)) return Won - ply - RunCost;
            return survey.Value;
        }
        std::array<int, 64> order{};
        const int count = Order(survey, free, order, Width);
        int best = -Won;
        for (int i = 0; i < count; ++i) {
            const int value = -Negamax(theirs, mine | Bit(order[std::size_t(i)]), depth - 1, -beta, -alpha, ply + 1);
            if (Stopped) return 0;
            best = std::max(best, value);
            alpha = std::max(alpha, value);
            if (alpha >= beta) break;
        }
        return best;
    }

    // The same from a whole position.
    bool WinsByThreats(TBits attacker, TBits defender, int threatsLeft) {
        return WinsByThreats(attacker, defender, WinningPoints(attacker, defender), WinningPoints(defender, attacker),
                             threatsLeft);
    }
};

}  // namespace

TStrongAnswer StrongAnswer(const TPosition& position, std::uint64_t nodeBudget) {
    TStrongAnswer answer;
    answer.Seed = position.Seed;
    const TBits mine = position.Mine;
    const TBits theirs = position.Theirs;
    const TBits free = ~(mine | theirs);
    if (free == 0) return answer;

    TSearch search{nodeBudget};
    auto play = [&](TBits points) {
        std::uint32_t seed = position.Seed;
        answer.Point = NthPoint(points, DrawBelow(seed, static_cast<std::uint32_t>(std::popcount(points))));
        answer.Seed = seed;
        answer.Nodes = search.Nodes;
        return answer;
    };

    if (const TBits wins = WinningPoints(mine, theirs)) return play(wins);
    // Two threes of theirs cannot both be blocked; either block is as good.
    if (const TBits blocks = WinningPoints(theirs, mine)) return play(blocks);

    // Our winning runs, within a quarter of the budget: the rest is for the defence, which
    // matters on every move.
    search.Budget = nodeBudget / 4;
    TBits winning = 0;
    const TBits attacks = ThreatMakingPoints(mine, theirs);
    for (TBits rest = attacks; rest; rest &= rest - 1)
        if (std::popcount(WinningPoints(mine | (rest & -rest), theirs)) > 1) winning |= rest & -rest;
    for (TBits rest = attacks; rest && !winning && !search.Stopped; rest &= rest - 1) {
        const TBits a = mine | (rest & -rest);
        if (search.WinsByThreats(a, theirs | WinningPoints(a, theirs), MaxThreats - 1)) winning |= rest & -rest;
    }
    if (winning) return play(winning);

    // Otherwise a search of every reply to a growing depth, the points that build and break
    // most first, each leaf asking whether the side to move there has a winning run. A depth the
    // budget cut short is not used.
    search.Stopped = false;
    search.Budget = nodeBudget;
    std::array<int, 64> order{};
    const int count = Order(Survey<true>(mine, theirs), free, order, 64);
    TBits bestPoints = 0;
    for (int depth = 1; depth <= MaxDepth; ++depth) {
        TBits points = 0;
        int best = -Won;
        for (int i = 0; i < count && !search.Stopped; ++i) {
            const int m = order[std::size_t(i)];
            // A window just below the best so far finds every move as good as it.
            const int value = -search.Negamax(theirs, mine | Bit(m), depth - 1, -Won, -(best - 1), 1);
            if (search.Stopped) break;
            if (value > best) {
                best = value;
                points = 0;
            }
            if (value == best) points |= Bit(m);
        }
        if (search.Stopped) break;
        bestPoints = points;
        if (best >= Won - 64 || best <= -(Won - 64)) break;  // decided: deeper shows nothing new
    }
    // Even the first depth cut short: the best builder.
    if (!bestPoints) bestPoints = Bit(order[0]);
    return play(bestPoints);
}

}  // namespace game
