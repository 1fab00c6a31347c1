// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using game::Lines;
using game::TCellPos;

namespace {

// Copies the cells into a vector, the type the expected rows use, so that the two compare element
// by element and in order.
std::vector<TCellPos> Cells(const game::TLine& line) { return {line.Cells.begin(), line.Cells.end()}; }

}  // namespace

TEST(Lines, AreExactlyTheStraightLinesOfTheLattice) {
    // Every line of the lattice runs in one of 13 directions through 4 points; walk them all and
    // check that the table holds each once (as a set of cells, in either direction).
    std::set<std::set<int>> expected;
    // The 27 steps include each direction and its opposite. Both walk the same four cells, so the
    // outer set merges them and 26 moving steps leave 13 directions.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dz = -1; dz <= 1; ++dz) {
                if (dx == 0 && dy == 0 && dz == 0) continue;
                for (int x = 0; x < 4; ++x)
                    for (int y = 0; y < 4; ++y)
                        for (int z = 0; z < 4; ++z) {
                            std::set<int> line;
                            for (int i = 0; i < 4; ++i) {
                                const int px = x + i * dx, py = y + i * dy, pz = z + i * dz;
                                // Stops at the first point outside the lattice. From (1,0,0) with
                                // step (1,0,0) the walk takes x = 1, 2, 3 and breaks at 4, leaving
                                // three cells, so only a start at the very end of a line gives
                                // four.
                                if (px < 0 || px > 3 || py < 0 || py > 3 || pz < 0 || pz > 3) break;
                                // Packs a cell into one number in base 4, unique from 0 to 63:
                                // (1,2,3) becomes 16 + 8 + 3 = 27. The table's cells below must be
                                // packed the same way for the sets to match.
                                line.insert(px * 16 + py * 4 + pz);
                            }
                            if (line.size() == 4) expected.insert(line);
                        }
            }
    std::set<std::set<int>> table;
    for (const auto& line : Lines) {
        std::set<int> s;
        for (const auto& p : line.Cells) s.insert(p.x * 16 + p.y * 4 + p.z);
        // A line repeated in the table, even with its cells reversed, collapses into one entry
        // here.
        table.insert(s);
    }
    // 76 is 3 * 16 = 48 rows along the axes, 3 * 4 * 2 = 24 diagonals of planes and 4 space
    // diagonals.
    EXPECT_EQ(expected.size(), 76u);
    EXPECT_EQ(table, expected);
}

// Unlike the sets above, these comparisons depend on the order of the lines and of the cells
// within each. The rows are samples, many at the ends of a run: 1 and 16 run along z, 17 and 32
// along x, 33 and 48 along y, and 49 to 52 are the space diagonals.
TEST(Lines, StandInTheirFixedOrderWithCellsInOrder) {
    struct Row {
        // Counts from 1, so the lookup in Lines subtracts 1.
        int Number;
        std::vector<TCellPos> Cells;
    };
    const std::vector<Row> rows = {
        {1, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}},  {2, {{0, 1, 0}, {0, 1, 1}, {0, 1, 2}, {0, 1, 3}}},
        {16, {{3, 3, 0}, {3, 3, 1}, {3, 3, 2}, {3, 3, 3}}}, {17, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
        {32, {{0, 3, 3}, {1, 3, 3}, {2, 3, 3}, {3, 3, 3}}}, {33, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}}},
        {48, {{3, 0, 3}, {3, 1, 3}, {3, 2, 3}, {3, 3, 3}}}, {49, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}},
        {50, {{0, 0, 3}, {1, 1, 2}, {2, 2, 1}, {3, 3, 0}}}, {51, {{3, 0, 0}, {2, 1, 1}, {1, 2, 2}, {0, 3, 3}}},
        {52, {{0, 3, 0}, {1, 2, 1}, {2, 1, 2}, {3, 0, 3}}}, {53, {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}}},
        {54, {{3, 0, 0}, {2, 1, 0}, {1, 2, 0}, {0, 3, 0}}}, {60, {{3, 0, 3}, {2, 1, 3}, {1, 2, 3}, {0, 3, 3}}},
        {61, {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {0, 3, 3}}}, {62, {{0, 3, 0}, {0, 2, 1}, {0, 1, 2}, {0, 0, 3}}},
        {68, {{3, 3, 0}, {3, 2, 1}, {3, 1, 2}, {3, 0, 3}}}, {69, {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {3, 0, 3}}},
        {70, {{3, 0, 0}, {2, 0, 1}, {1, 0, 2}, {0, 0, 3}}}, {76, {{3, 3, 0}, {2, 3, 1}, {1, 3, 2}, {0, 3, 3}}},
    };
    for (const Row& row : rows) EXPECT_EQ(Cells(Lines[row.Number - 1]), row.Cells) << "line " << row.Number;
}

TEST(Lines, AFamilyIsEveryLineOfOneDirectionOrOfOnePlaneOrientation) {
    // A line's direction, with the sign chosen so that the first step that moves is forwards, and
    // the axes along which it stays put.
    using TDirection = std::array<int, 3>;
    const auto direction = [](const game::TLine& line) {
        TDirection d{line.Cells[1].x - line.Cells[0].x, line.Cells[1].y - line.Cells[0].y, line.Cells[1].z - line.Cells[0].z};
        const int sign = d[0] != 0 ? d[0] : d[1] != 0 ? d[1] : d[2];
        for (int& c : d) c *= sign;
        return d;
    };
    // A row keeps two axes fixed, a diagonal of a plane one, and a space diagonal none.
    const auto fixedAxes = [&](const game::TLine& line) {
        std::set<int> axes;
        for (int axis = 0; axis < 3; ++axis)
            if (direction(line)[axis] == 0) axes.insert(axis);
        return axes;
    };

    // The starts serve as indices into Lines below, so wrong outer bounds end the test here.
    ASSERT_EQ(game::FamilyStart.front(), 0u);
    ASSERT_EQ(game::FamilyStart.back(), game::LineCount);
    std::vector<std::set<TDirection>> familyDirections;
    for (std::size_t f = 0; f < game::FamilyCount; ++f) {
        // A family is the half-open range from its own start to the next one's, so FamilyStart
        // needs one entry more than there are families.
        const std::size_t first = game::FamilyStart[f], end = game::FamilyStart[f + 1];
        // Must stop the test, because the checks below read Lines[first] as the family's model.
        ASSERT_LT(first, end) << "family " << f + 1 << " is empty";
        std::set<TDirection> directions;
        for (std::size_t l = first; l < end; ++l) {
            directions.insert(direction(Lines[l]));
            EXPECT_EQ(fixedAxes(Lines[l]), fixedAxes(Lines[first])) << "line " << l + 1 << " in family " << f + 1;
        }
        // One direction (rows, space diagonals), or the two diagonals of planes of one orientation.
        EXPECT_TRUE(directions.size() == 1 || (directions.size() == 2 && !fixedAxes(Lines[first]).empty())) << "family " << f + 1;
        // No line of the family's directions stands outside it.
        for (std::size_t l = 0; l < game::LineCount; ++l)
            EXPECT_EQ(directions.contains(direction(Lines[l])), l >= first && l < end) << "line " << l + 1 << ", family " << f + 1;
        familyDirections.push_back(directions);
    }
    // Starts at 1 because each family is compared with the one before it; the message counts
    // families from 1.
    for (std::size_t f = 1; f < game::FamilyCount; ++f)
        EXPECT_NE(familyDirections[f], familyDirections[f - 1]) << "families " << f << " and " << f + 1;
}
