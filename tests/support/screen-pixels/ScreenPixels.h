// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's view found on a picture of a compositor's screen, and compared with the board.

#include <QImage>
#include <QRect>

#include <algorithm>
#include <utility>
#include <vector>

// The rows and columns with more than 200 black pixels, from the first to the last: the view.
inline QRect BlackArea(const QImage& screen) {
    std::vector<int> rows(static_cast<std::size_t>(screen.height())), columns(static_cast<std::size_t>(screen.width()));
    for (int y = 0; y < screen.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x)
            if ((row[x] & 0xFFFFFF) == 0) ++rows[static_cast<std::size_t>(y)], ++columns[static_cast<std::size_t>(x)];
    }
    const auto span = [](const std::vector<int>& counts) {
        const auto many = [](int count) { return count > 200; };
        const auto first = std::find_if(counts.begin(), counts.end(), many);
        const auto last = std::find_if(counts.rbegin(), counts.rend(), many);
        return first == counts.end() ? std::pair{0, -1}
                                     : std::pair{int(first - counts.begin()), int(counts.rend() - last) - 1};
    };
    const auto [top, bottom] = span(rows);
    const auto [left, right] = span(columns);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The pixels of the screen's area that differ from the picture.
inline int DifferingPixels(const QImage& screen, const QRect& area, const QImage& picture) {
    if (area.size() != picture.size()) return area.width() * area.height();
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            differing += (screen.pixel(area.left() + x, area.top() + y) & 0xFFFFFF) != (picture.pixel(x, y) & 0xFFFFFF);
    return differing;
}
