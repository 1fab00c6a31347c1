// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace app {

// What the window needs of the window systems beyond what Qt does for it: its size limits around
// the maximised state, and on Wayland the pictures that carry Qt's title bar. It watches the
// window's events; the window itself does nothing for it.
class TWindowPlatform : public QObject {
public:
    // Keeps the window at its designed size from now on.
    TWindowPlatform(QWidget& window, QSize designedSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyFixedSize(bool fixed);
    void WindowStateChanged(Qt::WindowState state);

    QWidget& Window;
    const QSize DesignedSize;
    bool FirstPaintPending = false;  // from the window being shown to its first paint
    bool FixedSizePending = false;   // from leaving the maximised state to the designed size
};

// Whether Qt talks to a Wayland compositor; otherwise to an X server.
bool OnWayland();

// Once a modal box over the window has closed: on X11, where the X server has left the keyboard
// with the window already, makes Qt take the window for the active one (see WindowPlatform.cpp).
// Does nothing elsewhere.
void ConfirmKeyboardHeld(QWidget& window);

}  // namespace app
