// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "OffscreenGl.h"

// Test discovery only lists the tests, so it needs no display; running them does.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QGuiApplication> application;
    if (!::testing::GTEST_FLAG(list_tests)) application = testsupport::CreateGuiApplication(argc, argv);
    return RUN_ALL_TESTS();
}
