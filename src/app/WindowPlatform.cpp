// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowPlatform.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

namespace app {

bool OnWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

TWindowPlatform::TWindowPlatform(QWidget& window, QSize designedSize) : Window(window), DesignedSize(designedSize) {
    ApplyFixedSize(true);
    window.installEventFilter(this);
}

void TWindowPlatform::ApplyFixedSize(bool fixed) {
    if (fixed) {
        Window.setFixedSize(DesignedSize);
    } else {
        Window.setMinimumSize(DesignedSize);
        Window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

bool TWindowPlatform::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &Window) return false;
    switch (event->type()) {
        // On Wayland Qt draws the title bar itself. For a window whose picture is composed
        // through OpenGL, as this one is, Qt 6.4 paints the title bar into the picture only when
        // a picture is sent, and leaves it out of the first one after the window is shown; a title
        // bar that changes with the window's activation waits for the next picture too. So on
        // Wayland the window sends another picture after its first one and after each activation
        // or deactivation. Nothing is drawn again in the view: its framebuffer still holds the
        // current frame.
        case QEvent::Show:
            FirstPaintPending = true;
            if (const QWindow* window = Window.windowHandle())
                connect(window, &QWindow::windowStateChanged, this, &TWindowPlatform::WindowStateChanged, Qt::UniqueConnection);
            break;
        case QEvent::Paint:
            if (FirstPaintPending) {
                FirstPaintPending = false;
                if (OnWayland()) QTimer::singleShot(0, &Window, qOverload<>(&QWidget::update));
            }
            break;
        case QEvent::ActivationChange:
            if (OnWayland()) Window.update();
            break;
        case QEvent::Resize:
            // The compositor's answer to the normal state has brought the designed size back.
            if (FixedSizePending && Window.windowState() == Qt::WindowNoState && Window.size() == DesignedSize) {
                FixedSizePending = false;
                ApplyFixedSize(true);
            }
            break;
        default:
            break;
    }
    return false;
}

// The frame cannot be dragged to another size and the title bar has no maximise button, but
// should the window be maximised all the same (by the program, by a window manager that ignores
// the hints, or with the button of the title bar Qt draws on Wayland) it fills the screen.
//
// On Wayland the compositor sizes a maximised window, and ends the connection of one whose size
// is not the one it gave. So there the size limits go as soon as the maximised state is asked
// for, before the compositor's answer, and come back only once the window has its designed
// size again, which the compositor's answer to the normal state brings. On X11 the window fills
// the work area itself, since without a window manager nobody would.
void TWindowPlatform::WindowStateChanged(Qt::WindowState state) {
    if (state == Qt::WindowMaximized) {
        FixedSizePending = false;
        ApplyFixedSize(false);
        if (const QScreen* s = Window.screen(); s != nullptr && !OnWayland()) Window.setGeometry(s->availableGeometry());
    } else if (state == Qt::WindowNoState) {
        FixedSizePending = OnWayland() && Window.size() != DesignedSize;
        if (!FixedSizePending) ApplyFixedSize(true);
    }
}

// Where the X focus stays on the window all the while its box is up, Qt is left with no active
// window once the box has closed, and the window's shortcuts (Ctrl+N) do not fire. KWin on X11
// does that: a click on the blocked window gives it the X focus; Qt's xcb plugin passes the focus
// on by asking the window manager to activate the box, which KWin does not do, and takes its
// request, which reaches the program too, for the box's activation. Closing the box destroys its
// X window, which Qt then still has for the focused one, so Qt waits a moment for a FocusIn to say
// where the focus went, and without one leaves the program with no active window. None comes: the
// X server sends no FocusIn to the window that has the focus already, however often it is
// activated, and Qt's activation at its own request does not end the wait. So where the X focus
// is on the window once its box has closed, Qt gets the FocusIn it waits for, on its own
// connection alone (an event sent with an empty mask goes to the window's creator only): it tells
// Qt what the server holds, and no other client hears of it.
void ConfirmKeyboardHeld(QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    const QWindow* handle = window.windowHandle();
    if (x11 == nullptr || handle == nullptr) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = xcb_window_t(handle->winId());
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool held = focus != nullptr && focus->focus == id;
    std::free(focus);
    if (!held) return;
    union {
        xcb_focus_in_event_t Event;
        char Bytes[32];  // xcb_send_event sends 32 bytes
    } focusIn{};
    focusIn.Event.response_type = XCB_FOCUS_IN;
    focusIn.Event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    focusIn.Event.event = id;
    focusIn.Event.mode = XCB_NOTIFY_MODE_NORMAL;
    xcb_send_event(connection, false, id, XCB_EVENT_MASK_NO_EVENT, focusIn.Bytes);
    xcb_flush(connection);
}

}  // namespace app
