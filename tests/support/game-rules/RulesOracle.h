// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rules of the game written a second time, from the rules alone and sharing nothing with the
// game core, so that a test can hold the program to them: a fault in the core's rules would play
// the same in the program and in any replay on the core. It keeps only what the rules decide
// (who owns each point, where the cursor jumps, how the game ended), none of what is shown.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace oracle {

inline constexpr int Empty = 0, Human = 1, Computer = 2;

struct TPoint {
    int x = 0, y = 0, z = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

enum class TResult { Playing, HumanWon, ComputerWon, FullBoard };

using TLine = std::array<TPoint, 4>;

// Every straight line of four points in the lattice: from each point, a step along each of the 13
// directions that are not the reverse of another, where four steps stay inside.
constexpr std::array<TLine, 76> AllLines() {
    std::array<TLine, 76> lines{};
    std::size_t n = 0;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dz = -1; dz <= 1; ++dz) {
                // One of each pair of opposite directions: the first non-zero step is +1.
                const int first = dx != 0 ? dx : dy != 0 ? dy : dz;
                if (first != 1) continue;
                for (int x = 0; x < 4; ++x)
                    for (int y = 0; y < 4; ++y)
                        for (int z = 0; z < 4; ++z) {
                            const auto inside = [](int v) { return v >= 0 && v < 4; };
                            if (!inside(x + 3 * dx) || !inside(y + 3 * dy) || !inside(z + 3 * dz)) continue;
                            if (n == lines.size()) throw std::logic_error("more than 76 lines");
                            for (int i = 0; i < 4; ++i) lines[n][i] = {x + i * dx, y + i * dy, z + i * dz};
                            ++n;
                        }
            }
    if (n != lines.size()) throw std::logic_error("fewer than 76 lines");
    return lines;
}
inline constexpr std::array<TLine, 76> Lines = AllLines();

class TRules {
public:
    int Owner[4][4][4]{};  // [x][y][z]
    std::optional<TPoint> Cursor;
    TResult Result = TResult::Playing;
    std::uint32_t Seed = 0;  // the draws' source, never reseeded: it runs on across games

    // The board emptied, the game on again, the cursor on the first free point.
    void NewGame() {
        for (auto& plane : Owner)
            for (auto& row : plane)
                for (int& cell : row) cell = Empty;
        Result = TResult::Playing;
        Cursor = FirstFree();
    }

    // What Enter plays with the cursor on `at`: the human's piece there when the point is free,
    // the computer's answer unless the human has won, and the cursor's jump. Nothing before the
    // first game or after the end of one.
    void Turn(TPoint at) {
        if (!Cursor || Result != TResult::Playing) return;
        if (OwnerOf(at) == Empty) OwnerOf(at) = Human;
        Judge();
        if (Result == TResult::Playing) {
            if (const auto p = ComputersChoice()) {
                OwnerOf(*p) = Computer;
                Judge();
            } else {
                Result = TResult::FullBoard;
            }
        }
        if (const auto free = FirstFree()) Cursor = free;
    }

    int& OwnerOf(TPoint p) { return Owner[p.x][p.y][p.z]; }
    int OwnerOf(TPoint p) const { return Owner[p.x][p.y][p.z]; }

    // The sum over the lines through the point: a line that holds pieces of one side alone is
    // worth 10 to the power of their number, an empty one 1, one that holds both sides' nothing.
    int Score(TPoint p) const {
        int score = 0;
        for (const TLine& line : Lines) {
            bool through = false;
            int count[3] = {};
            for (const TPoint& q : line) {
                through = through || q == p;
                ++count[OwnerOf(q)];
            }
            if (!through || (count[Human] > 0 && count[Computer] > 0)) continue;
            const int pieces = count[Human] + count[Computer];
            score += pieces == 0 ? 1 : pieces == 1 ? 10 : pieces == 2 ? 100 : 1000;
        }
        return score;
    }

private:
    std::optional<TPoint> FirstFree() const {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                for (int z = 0; z < 4; ++z)
                    if (Owner[x][y][z] == Empty) return TPoint{x, y, z};
        return std::nullopt;
    }

    void Judge() {
        for (const TLine& line : Lines) {
            const int first = OwnerOf(line[0]);
            if (first != Empty && OwnerOf(line[1]) == first && OwnerOf(line[2]) == first && OwnerOf(line[3]) == first)
                Result = first == Human ? TResult::HumanWon : TResult::ComputerWon;
        }
    }

    // A free point of the highest score; among several, the draw's pick in the order x, y, z.
    std::optional<TPoint> ComputersChoice() {
        int best = -1, candidates = 0;
        std::array<TPoint, 64> found{};
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                for (int z = 0; z < 4; ++z) {
                    if (Owner[x][y][z] != Empty) continue;
                    const int score = Score({x, y, z});
                    if (score > best) best = score, candidates = 0;
                    if (score == best) found[std::size_t(candidates++)] = {x, y, z};
                }
        if (candidates == 0) return std::nullopt;
        Seed = Seed * 134775813u + 1u;
        const auto index = std::size_t((std::uint64_t(std::uint32_t(candidates)) * Seed) >> 32);
        return found[index];
    }
};

}  // namespace oracle
