// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardText.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts every allocation of this test program, so a test can show that a piece of work makes none.
namespace {
std::atomic<long> Allocations{0};
}

// Out of line, so that GCC does not pair a free() it sees inlined with an allocation it takes for
// the standard library's own new (a false -Wmismatched-new-delete).
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++Allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

TEST(Allocation, EvaluateBoardAllocatesNothing) {
    game::TGame g;
    g.NewGame();
    PlaceBoard(g, {"XO.. .X.. ..O. ....", ".... O... .X.. ....", "..X. .... O... ...X", "O... .... .... X..."});
    const long before = Allocations.load();
    ASSERT_GT(before, 0) << "the counter sees the set-up's own allocations";
    for (int i = 0; i < 1000; ++i) g.EvaluateBoard();
    EXPECT_EQ(Allocations.load() - before, 0);
    EXPECT_FALSE(g.GameOver);
}
