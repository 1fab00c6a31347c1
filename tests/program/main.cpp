// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program tests drive other processes only; Qt's core gives them QProcess and its waits.

#include "XClient.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    const TDisplayConnection display;  // keeps the test's X server from resetting between two polls
    return RUN_ALL_TESTS();
}
