// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window tests run inside the program's own application object, on the xcb platform; built
// with MORVEX_TEST_SCALE_FACTOR, on a screen of that many times the usual density.

#include "Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest does that to find them) needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
#ifdef MORVEX_TEST_SCALE_FACTOR
    qputenv("QT_SCALE_FACTOR", MORVEX_TEST_SCALE_FACTOR);
#endif
    qputenv("QT_QPA_PLATFORM", "xcb");
    app::SetDefaultSurfaceFormat();
    app::TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
