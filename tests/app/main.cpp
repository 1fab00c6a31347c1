// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window tests run inside the program's own application object, on the xcb platform.

#include "Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest does that to find them) needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    app::SetDefaultSurfaceFormat();
    qputenv("QT_QPA_PLATFORM", "xcb");
    app::TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
