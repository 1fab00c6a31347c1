// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The expected geometry as Qt's types, for the tests that drive Qt.

#include "Expected.h"

#include <QPoint>
#include <QSize>

namespace expected {

inline constexpr QSize ClientSize{ClientWidth, ClientHeight};
inline constexpr QPoint WindowPosition{WindowX, WindowY};
inline constexpr QSize ViewSize{ViewWidth, ViewHeight};
inline constexpr QPoint ViewInClient{ViewLeft, ViewTop};
// The middle of the toolbar's New Game button, from the view's top-left corner.
inline constexpr QPoint NewGameFromView{ToolButtonWidth / 2 - ViewLeft, ToolbarHeight / 2 - ViewTop};

}  // namespace expected
