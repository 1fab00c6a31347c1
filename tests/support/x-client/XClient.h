// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Plain Xlib requests the process tests make of an X server, kept apart because Xlib's macros
// clash with other headers. `display` is an X display name; null means $DISPLAY.

// A connection held open for as long as this lives. An X server whose last client goes resets
// itself and refuses connections for a while; a program that only polls with short connections of
// its own would keep it resetting, and the program it waits for could not connect.
class TDisplayConnection {
public:
    explicit TDisplayConnection(const char* display = nullptr);
    ~TDisplayConnection();
    TDisplayConnection(const TDisplayConnection&) = delete;
    TDisplayConnection& operator=(const TDisplayConnection&) = delete;
    bool IsOpen() const { return Display != nullptr; }

private:
    void* Display;
};

// A viewable window and its name (_NET_WM_NAME, or WM_NAME when that is not set).
struct TNamedWindow {
    unsigned long Window = 0;
    std::string Name;
};

// Every viewable window of the process `pid` (of any process when pid is 0), in the order of the
// window tree; empty when the display cannot be opened.
std::vector<TNamedWindow> VisibleWindows(const char* display, long pid);

// The first viewable window of the process (of any, when pid is 0) named exactly `name`, polled
// for up to `timeoutMs`: 0 when none has appeared within the time.
unsigned long WaitForWindow(const char* display, long pid, const std::string& name, int timeoutMs);

// Asks a window to close, as its title bar's close button does (WM_DELETE_WINDOW). False when
// the display cannot be opened.
bool SendCloseRequest(unsigned long window, const char* display = nullptr);

// Whether the X server offers the named extension (such as "GLX").
bool ServerHasExtension(const char* display, const char* extension);

// The window's pixels as 0xRRGGBB, row by row from the top; empty when it cannot be read.
struct TWindowPixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Rgb;
};
TWindowPixels ReadWindowPixels(const char* display, unsigned long window);

// Whether a window manager has announced itself on the display (_NET_SUPPORTING_WM_CHECK).
bool WindowManagerRunning(const char* display);

// A managed window's outer frame on the screen, from the frame extents its window manager
// gives it; Known is false until the window manager has framed it.
struct TWindowFrame {
    bool Known = false;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
};
TWindowFrame OuterFrame(const char* display, unsigned long window);

// The decorations a window asks its window manager for (_MOTIF_WM_HINTS: flags, functions,
// decorations, in Motif's bits); Known is false when the window sets none.
struct TMotifHints {
    bool Known = false;
    long Flags = 0;
    long Functions = 0;
    long Decorations = 0;
};
TMotifHints MotifHints(const char* display, unsigned long window);

// The names of what the window manager lets a player do with the window (_NET_WM_ALLOWED_ACTIONS),
// such as "_NET_WM_ACTION_CLOSE".
std::vector<std::string> AllowedActions(const char* display, unsigned long window);

// A panel along the screen's left edge, `width` pixels wide and as tall as the screen: a dock
// window (_NET_WM_WINDOW_TYPE_DOCK) that reserves its strip (_NET_WM_STRUT_PARTIAL), as a desktop's
// panel does. It is mapped while this lives; Shown is false when the display cannot be opened.
class TLeftPanel {
public:
    TLeftPanel(const char* display, int width);
    ~TLeftPanel();
    TLeftPanel(const TLeftPanel&) = delete;
    TLeftPanel& operator=(const TLeftPanel&) = delete;
    bool Shown() const { return Display != nullptr; }

private:
    void* Display;
};

// The work area the window manager gives the first desktop (_NET_WORKAREA); Known is false while
// it gives none.
struct TWorkArea {
    bool Known = false;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};
TWorkArea WorkArea(const char* display);
