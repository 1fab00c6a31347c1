// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSurfaceFormat>

namespace app {

// Asks every OpenGL context for a compatibility profile: the view draws with the fixed-function
// pipeline, which a core profile lacks. Must run before the application object exists. Header
// only, so the benchmarks' floor program uses the very same format without linking the game.
inline void SetDefaultSurfaceFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(0);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    QSurfaceFormat::setDefaultFormat(format);
}

}  // namespace app
