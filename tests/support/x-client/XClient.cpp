// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "XClient.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

namespace {

// Windows of other programs can vanish between two requests; the error that follows must not
// end this program, as Xlib's default handler would.
int IgnoreError(::Display*, XErrorEvent*) { return 0; }

// Opens a connection for one function's scope, so early returns close it too. The error handler
// belongs to the whole process, not to this connection, and stays set after the connection closes.
// With it in place, a request on a vanished window comes back as a failed return value, which the
// functions below check.
struct TConnection {
    explicit TConnection(const char* name) : Display(XOpenDisplay(name)) { XSetErrorHandler(IgnoreError); }
    ~TConnection() {
        if (Display != nullptr) XCloseDisplay(Display);
    }
    // A copy would close the same connection a second time.
    TConnection(const TConnection&) = delete;
    TConnection& operator=(const TConnection&) = delete;
    ::Display* Display;
};

}  // namespace

// The connection is kept as void* so that XClient.h can do without Xlib's headers; the destructor
// casts it back.
TDisplayConnection::TDisplayConnection(const char* display) : Display(XOpenDisplay(display)) {}

TDisplayConnection::~TDisplayConnection() {
    if (Display != nullptr) XCloseDisplay(static_cast<::Display*>(Display));
}

// True means that the message was sent, not that the window exists or has closed: the program that
// owns it decides what to do.
bool SendCloseRequest(unsigned long window, const char* display) {
    const TConnection connection(display);
    if (connection.Display == nullptr) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection.Display, "WM_PROTOCOLS", False);
    // Format 32 makes data.l the part of the union that is sent.
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(connection.Display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server hands the event to the client that created the window.
    XSendEvent(connection.Display, window, False, NoEventMask, &event);
    XFlush(connection.Display);
    return true;
}

bool ServerHasExtension(const char* display, const char* extension) {
    const TConnection connection(display);
    int opcode = 0, event = 0, error = 0;
    return connection.Display != nullptr && XQueryExtension(connection.Display, extension, &opcode, &event, &error);
}

// Width and Height are set only once both the attributes and the image have been read, so a
// failure at either step leaves 0 x 0 and no pixels.
TWindowPixels ReadWindowPixels(const char* display, unsigned long window) {
    const TConnection connection(display);
    TWindowPixels pixels;
    XWindowAttributes attributes;
    if (connection.Display == nullptr || !XGetWindowAttributes(connection.Display, window, &attributes)) return pixels;
    // The server refuses this for a window that is not viewable or lies partly off the screen; the
    // ignored error then shows as a null image.
    XImage* image = XGetImage(connection.Display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return pixels;
    pixels.Width = attributes.width;
    pixels.Height = attributes.height;
    pixels.Rgb.reserve(static_cast<std::size_t>(pixels.Width) * static_cast<std::size_t>(pixels.Height));
    // The pixel value is taken as it is, less the bits above the lowest 24: 0xFF336699 becomes
    // 0x336699. This relies on a visual with red in the high byte and blue in the low one.
    for (int y = 0; y < pixels.Height; ++y)
        for (int x = 0; x < pixels.Width; ++x)
            pixels.Rgb.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    XDestroyImage(image);
    return pixels;
}

namespace {

// Up to `count` 32-bit items of a window's property of the given type; empty when it is not set.
std::vector<long> Property(::Display* display, Window window, const char* name, Atom type, long count) {
    std::vector<long> items;
    // Looks the atom up without creating it: a name the server has never seen cannot be set on a
    // window.
    const Atom property = XInternAtom(display, name, True);
    if (property == None) return items;
    Atom actualType = None;
    int format = 0;
    unsigned long found = 0, after = 0;
    unsigned char* data = nullptr;
    // Xlib hands over format 32 items as an array of long, even where long has 64 bits, hence the
    // cast below. An unset property has format 0, and one of another type comes with no items, so
    // both give an empty list.
    if (XGetWindowProperty(display, window, property, 0, count, False, type, &actualType, &format, &found, &after, &data) ==
            Success &&
        format == 32)
        items.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + found);
    // Freed whatever the format was, since Xlib may return a buffer that the test above turns
    // down.
    if (data != nullptr) XFree(data);
    return items;
}

}  // namespace

bool WindowManagerRunning(const char* display) {
    const TConnection connection(display);
    return connection.Display != nullptr &&
           Property(connection.Display, DefaultRootWindow(connection.Display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1).size() == 1;
}

TWindowFrame OuterFrame(const char* display, unsigned long window) {
    const TConnection connection(display);
    TWindowFrame frame;
    XWindowAttributes attributes;
    if (connection.Display == nullptr || !XGetWindowAttributes(connection.Display, window, &attributes)) return frame;
    Window child = None;
    int x = 0, y = 0;
    // A window manager may put the window inside a frame of its own, and attributes.x and y are
    // then relative to that frame. Translating the window's origin gives its place on the root.
    XTranslateCoordinates(connection.Display, window, DefaultRootWindow(connection.Display), 0, 0, &x, &y, &child);
    frame.ClientWidth = attributes.width;
    frame.ClientHeight = attributes.height;
    const std::vector<long> extents = Property(connection.Display, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
    // A client area of 800 x 600 at (105, 130) with extents 5, 5, 30, 5 gives a frame at (100,
    // 100) of 810 x 635. Without extents only the client size is filled in.
    if (extents.size() == 4) {  // left, right, top, bottom
        frame.Known = true;
        frame.X = x - int(extents[0]);
        frame.Y = y - int(extents[2]);
        frame.Width = attributes.width + int(extents[0] + extents[1]);
        frame.Height = attributes.height + int(extents[2] + extents[3]);
    }
    return frame;
}

namespace {

std::string Text(::Display* display, Window window, const char* name, Atom type) {
    const Atom property = XInternAtom(display, name, True);
    if (property == None) return {};
    Atom actualType = None;
    int format = 0;
    unsigned long found = 0, after = 0;
    unsigned char* data = nullptr;
    std::string text;
    // The length counts 32-bit units, so at most 4096 bytes of text are read.
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &found, &after, &data) ==
            Success &&
        format == 8 && data != nullptr)
        text.assign(reinterpret_cast<const char*>(data), found);
    if (data != nullptr) XFree(data);
    return text;
}

// Walks the tree depth first, adding a parent before its children. Stopping at a window that is
// not viewable loses nothing, as its descendants cannot be viewable either.
void CollectVisible(::Display* display, Window window, long pid, std::vector<TNamedWindow>& found) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return;
    const std::vector<long> owner = Property(display, window, "_NET_WM_PID", XA_CARDINAL, 1);
    // A window that does not match is only left out of the list; its children are still searched,
    // because a program's window can sit inside another program's frame.
    if (pid == 0 || (owner.size() == 1 && owner[0] == pid)) {
        // UTF8_STRING is created if missing, since None as the type would match a property of any
        // type.
        std::string name = Text(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False));
        if (name.empty()) name = Text(display, window, "WM_NAME", XA_STRING);
        if (!name.empty()) found.push_back({window, name});
    }
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
    for (unsigned int i = 0; i < count; ++i) CollectVisible(display, children[i], pid, found);
    if (children != nullptr) XFree(children);
}

}  // namespace

std::vector<TNamedWindow> VisibleWindows(const char* display, long pid) {
    const TConnection connection(display);
    std::vector<TNamedWindow> found;
    if (connection.Display != nullptr) CollectVisible(connection.Display, DefaultRootWindow(connection.Display), pid, found);
    return found;
}

// Looks before it checks the time, so a timeout of 0 still makes one search. A display that cannot
// be opened counts as having no windows and is tried again every 50 ms until the deadline.
unsigned long WaitForWindow(const char* display, long pid, const std::string& name, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        for (const TNamedWindow& window : VisibleWindows(display, pid))
            if (window.Name == name) return window.Window;
        if (std::chrono::steady_clock::now() >= deadline) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

TMotifHints MotifHints(const char* display, unsigned long window) {
    const TConnection connection(display);
    TMotifHints hints;
    if (connection.Display == nullptr) return hints;
    const Atom type = XInternAtom(connection.Display, "_MOTIF_WM_HINTS", True);
    // Stops here because None, passed on as the type, would mean any type.
    if (type == None) return hints;
    const std::vector<long> items = Property(connection.Display, window, "_MOTIF_WM_HINTS", type, 5);
    // Only the first three items are used; a shorter property is treated as not set.
    if (items.size() < 3) return hints;
    hints = {true, items[0], items[1], items[2]};
    return hints;
}

std::vector<std::string> AllowedActions(const char* display, unsigned long window) {
    const TConnection connection(display);
    std::vector<std::string> names;
    if (connection.Display == nullptr) return names;
    for (const long atom : Property(connection.Display, window, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM, 64)) {
        // The name is Xlib's to allocate and ours to free, so it is copied first. An atom the
        // server does not know gives null and is skipped.
        char* name = XGetAtomName(connection.Display, Atom(atom));
        if (name == nullptr) continue;
        names.emplace_back(name);
        XFree(name);
    }
    return names;
}

// Holds a plain connection rather than a TConnection, as it must outlive the constructor: the
// server destroys the panel when it closes.
TLeftPanel::TLeftPanel(const char* display, int width) : Display(XOpenDisplay(display)) {
    auto* connection = static_cast<::Display*>(Display);
    if (connection == nullptr) return;
    const Window root = DefaultRootWindow(connection);
    const int height = DisplayHeight(connection, DefaultScreen(connection));
    const Window panel =
        XCreateSimpleWindow(connection, root, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), 0, 0, 0);
    // The type and the strut are set before the window is mapped, so that a window manager finds
    // them when it first handles the panel.
    const Atom dock = XInternAtom(connection, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(connection, panel, XInternAtom(connection, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dock), 1);
    // left, right, top, bottom, then the start and end of each strip along its edge
    const long strut[12] = {width, 0, 0, 0, 0, height - 1, 0, 0, 0, 0, 0, 0};
    XChangeProperty(connection, panel, XInternAtom(connection, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(strut), 12);
    XMapWindow(connection, panel);
    // No later request would push the buffered ones out while the panel lives.
    XFlush(connection);
}

TLeftPanel::~TLeftPanel() {
    if (Display != nullptr) XCloseDisplay(static_cast<::Display*>(Display));  // the panel goes with its connection
}

TWorkArea WorkArea(const char* display) {
    const TConnection connection(display);
    TWorkArea area;
    if (connection.Display == nullptr) return area;
    // The property holds four numbers for each desktop, so the first four are the first desktop's
    // x, y, width and height.
    const std::vector<long> items =
        Property(connection.Display, DefaultRootWindow(connection.Display), "_NET_WORKAREA", XA_CARDINAL, 4);
    if (items.size() == 4) area = {true, int(items[0]), int(items[1]), int(items[2]), int(items[3])};
    return area;
}
