// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Desktop.h"

#include "OwnXServer.h"
#include "ProgramLanguage.h"

#include "fake-input-client-protocol.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <linux/input-event-codes.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <thread>

namespace {

// The Xwayland the compositor started: its display and, where it has one, its auth file.
bool FindXwayland(qint64 compositor, QString& display, QString& authority) {
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')');
        if (close < 0 || !line.mid(0, close).contains("(Xwayland")) continue;
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() < 2 || fields[1].toLongLong() != compositor) continue;
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!commandLine.open(QIODevice::ReadOnly)) continue;
        const QList<QByteArray> arguments = commandLine.readAll().split('\0');
        for (int i = 0; i < arguments.size(); ++i) {
            if (arguments[i].startsWith(':')) display = QString::fromLatin1(arguments[i]);
            if (arguments[i] == "-auth" && i + 1 < arguments.size()) authority = QString::fromLocal8Bit(arguments[i + 1]);
        }
        return !display.isEmpty();
    }
    return false;
}

// The X display that a process listens on, from its sockets and the kernel's table of them.
QString ListenedXDisplay(qint64 pid) {
    std::set<QByteArray> sockets;
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[64];
        const ssize_t n = ::readlink(QFile::encodeName(fds + '/' + fd).constData(), target, sizeof target);
        if (n > 9 && QByteArray(target, n).startsWith("socket:[")) sockets.insert(QByteArray(target + 8, n - 9));
    }
    QFile table(QStringLiteral("/proc/net/unix"));
    if (!table.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression path(QStringLiteral("^@?/tmp/\\.X11-unix/X(\\d+)$"));
    for (const QByteArray& line : table.readAll().split('\n')) {
        // Num RefCount Protocol Flags Type St Inode Path; St 01 is a socket that takes connections.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 8 || fields[5] != "01" || sockets.count(fields[6]) == 0) continue;
        const QRegularExpressionMatch display = path.match(QString::fromLocal8Bit(fields[7]));
        if (display.hasMatch()) return ':' + display.captured(1);
    }
    return {};
}

// A method call without introspection (the shell refuses to be introspected by callers it does not know).
QDBusMessage Call(QDBusConnection& bus, const QString& service, const QString& path, const QString& interface,
                  const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, 30000);
}

// GNOME Shell 43 starts ibus-daemon with GLib.spawn_async and a child-setup function written in
// JavaScript, which runs in the forked child before its exec. There it may wait forever on a lock
// of GLib's type system that another thread of the shell held at the fork (seen here: the child
// in g_type_get_qdata under g_spawn_async, the shell waiting for its exec and answering no D-Bus
// call any more, the child left behind after the shell had been killed). A child of the shell's
// that is still the shell's own program, with one thread, waiting on a futex for over a second
// is such a child; it is killed, which the shell takes for a started program, and the shell goes
// on. Nothing else of the shell's is touched.
class TStuckForkWatch {
public:
    explicit TStuckForkWatch(qint64 shell) : Shell(shell), Watcher([this] { Watch(); }) {}
    ~TStuckForkWatch() {
        Stopping = true;
        Watcher.join();
    }
    TStuckForkWatch(const TStuckForkWatch&) = delete;
    TStuckForkWatch& operator=(const TStuckForkWatch&) = delete;
    int Killed() const { return KilledCount; }

private:
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void Watch() {
        const QString shellProgram = QFileInfo(QStringLiteral("/proc/%1/exe").arg(Shell)).symLinkTarget();
        std::map<qint64, int> waitingSince;  // child, in ticks of the watch
        for (int tick = 0; !Stopping; ++tick) {
            std::map<qint64, int> waiting;
            QDir tasks(QStringLiteral("/proc/%1/task").arg(Shell));
            for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                for (const QByteArray& child : Read(tasks.filePath(task + QStringLiteral("/children"))).split(' ')) {
                    const qint64 pid = child.trimmed().toLongLong();
                    if (pid <= 0) continue;
                    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
                    if (QFileInfo(proc + QStringLiteral("exe")).symLinkTarget() != shellProgram ||
                        !Read(proc + QStringLiteral("status")).contains("\nThreads:\t1\n") ||
                        !Read(proc + QStringLiteral("wchan")).startsWith("futex"))
                        continue;
                    const auto seen = waitingSince.find(pid);
                    waiting[pid] = seen == waitingSince.end() ? tick : seen->second;
                    if (tick - waiting[pid] >= 10) {
                        ::kill(pid_t(pid), SIGKILL);
                        ++KilledCount;
                        std::fprintf(stderr, "killed %lld, a child of GNOME Shell stuck between its fork and its exec\n", pid);
                    }
                }
            waitingSince = std::move(waiting);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    const qint64 Shell;
    std::atomic<bool> Stopping{false};
    std::atomic<int> KilledCount{0};
    std::thread Watcher;
};

// The capabilities of the compositor's seat (WL_SEAT_CAPABILITY_*) as a client of its sees them.
class TSeat {
public:
    explicit TSeat(const QString& socket) : Display(wl_display_connect(socket.toLocal8Bit().constData())) {
        if (Display == nullptr) return;
        wl_registry* registry = wl_display_get_registry(Display);
        static const wl_registry_listener listener = {
            [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
                TSeat& seat = *static_cast<TSeat*>(data);
                if (std::strcmp(interface, wl_seat_interface.name) != 0 || seat.Seat != nullptr) return;
                seat.Seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
                static const wl_seat_listener seatListener = {
                    [](void* data, wl_seat*, uint32_t capabilities) { static_cast<TSeat*>(data)->Capabilities = capabilities; },
                    [](void*, wl_seat*, const char*) {}};
                wl_seat_add_listener(seat.Seat, &seatListener, data);
            },
            [](void*, wl_registry*, uint32_t) {}};
        wl_registry_add_listener(registry, &listener, this);
        wl_display_roundtrip(Display);
        wl_registry_destroy(registry);
    }
    ~TSeat() {
        if (Seat) wl_seat_destroy(Seat);
        if (Display) wl_display_disconnect(Display);
    }
    TSeat(const TSeat&) = delete;
    TSeat& operator=(const TSeat&) = delete;
    // Waits until the seat has all of the capabilities.
    bool Has(uint32_t wanted, int timeoutMs) {
        return Display != nullptr && QTest::qWaitFor(
                                         [&] {
                                             wl_display_roundtrip(Display);
                                             return (Capabilities & wanted) == wanted;
                                         },
                                         timeoutMs);
    }

private:
    wl_display* Display;
    wl_seat* Seat = nullptr;
    uint32_t Capabilities = 0;
};

// GNOME Shell headless on a virtual monitor; pictures through org.gnome.Shell.Screenshot, input
// through a remote-desktop session of Mutter's, which lasts as long as the test's bus connection.
class TGnomeShell : public TDesktop {
public:
    bool Start() {
        // Without a system bus the shell ends in its login-manager code; an empty one will do.
        const QString config = Runtime.filePath(QStringLiteral("system-bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) return Fail(QStringLiteral("cannot write ") + config);
        file.write(QStringLiteral(
                       "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                       "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig><type>system</type><listen>unix:path=%1</listen><auth>EXTERNAL</auth>"
                       "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                       "<allow user=\"*\"/></policy></busconfig>\n")
                       .arg(Runtime.filePath(QStringLiteral("system-bus")))
                       .toUtf8());
        file.close();
        QString systemAddress;
        if (!StartBus({"--config-file=" + config}, systemAddress, SystemBus)) return false;
        Environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), systemAddress);
        // Mutter's Xwayland puts its socket there, and refuses a folder that not everyone may write to.
        QFileInfo sockets(QStringLiteral("/tmp/.X11-unix"));
        if (sockets.exists() && (sockets.permissions() & QFile::WriteOther) == 0)
            return Fail(QStringLiteral("/tmp/.X11-unix is not writable by everyone (it should have mode 1777): "
                                       "Mutter cannot start its Xwayland"));
        Socket = QStringLiteral("morvex-gnome");
        if (!ReadMajorVersion(QStringLiteral("gnome-shell"), QStringLiteral("^GNOME Shell (\\d+)\\."))) return false;
        // No hot corner and no banners: they would open over the program's windows.
        const auto settings = [this] {
            for (const QStringList& setting : {QStringList{"org.gnome.desktop.interface", "enable-hot-corners", "false"},
                                                               QStringList{"org.gnome.desktop.notifications", "show-banners", "false"}}) {
                QProcess gsettings;
                gsettings.setProcessEnvironment(Environment);
                gsettings.start(QStringLiteral("gsettings"), QStringList{"set"} + setting);
                if (!gsettings.waitForFinished(20000) || gsettings.exitCode() != 0)
                        return Fail("gsettings could not set " + setting.join(' ') + ": " + gsettings.readAllStandardError());
            }
            return true;
        };
        if (!StartCompositor(QStringLiteral("gnome-shell"),
                             {"--headless", "--wayland", "--virtual-monitor", "1280x1024", "--wayland-display", Socket},
                             QStringLiteral("org.gnome.Shell"), settings))
            return false;
        if (!LeaveOverview())
            return Fail("the shell stays in its overview: " + Property(QStringLiteral("Get"), {}).errorMessage() + "\n" + Log());
        // The shell hands out pictures of the screen only to callers that own one of its names.
        if (!Bus->registerService(QStringLiteral("org.gnome.Screenshot")))
            return Fail(QStringLiteral("cannot own org.gnome.Screenshot: ") + Bus->lastError().message());
        const QDBusMessage session = Call(*Bus, QStringLiteral("org.gnome.Mutter.RemoteDesktop"), QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
                                          QStringLiteral("org.gnome.Mutter.RemoteDesktop"), QStringLiteral("CreateSession"));
        if (session.type() != QDBusMessage::ReplyMessage || session.arguments().isEmpty())
            return Fail(QStringLiteral("no remote-desktop session: ") + session.errorMessage());
        SessionPath = qdbus_cast<QDBusObjectPath>(session.arguments()[0]).path();
        const QDBusMessage started = Remote(QStringLiteral("Start"), {});
        if (started.type() == QDBusMessage::ErrorMessage)
            return Fail(QStringLiteral("the remote-desktop session did not start: ") + started.errorMessage());
        // The headless seat has no pointer and no keyboard: Mutter adds the session's virtual
        // ones to it with their first events, and a client hears of them only then; what comes
        // before the client has taken up the new device is lost (the program missed the Ctrl
        // and N of its first Ctrl+N, and the first move of the pointer). They are made here, and
        // the seat seen to offer them, before any program starts.
        Remote(QStringLiteral("NotifyPointerMotionRelative"), {-10000.0, -10000.0});
        PressKey(TKey::Control, true);
        PressKey(TKey::Control, false);
        if (!TSeat(Runtime.filePath(Socket)).Has(WL_SEAT_CAPABILITY_POINTER | WL_SEAT_CAPABILITY_KEYBOARD, 10000))
            return Fail("the shell's seat has no pointer and keyboard after the remote-desktop session's first events\n" + Log());
        // Wait till the shell has drawn the desktop after the overview.
        QTest::qWait(1000);
        return true;
    }

    QImage Screen() override {
        LeaveOverview();
        const QString file = Runtime.filePath(QStringLiteral("screen.png"));
        const QDBusMessage reply = Call(*Bus, QStringLiteral("org.gnome.Shell.Screenshot"), QStringLiteral("/org/gnome/Shell/Screenshot"),
                                        QStringLiteral("org.gnome.Shell.Screenshot"), QStringLiteral("Screenshot"), {false, false, file});
        if (reply.type() == QDBusMessage::ErrorMessage || reply.arguments().isEmpty() || !reply.arguments()[0].toBool()) return {};
        QImage screen = QImage(file).convertToFormat(QImage::Format_RGB32);
        QFile::remove(file);
        // The shell's top bar is black, as the view is; it is left out (grey) so that the view is
        // the only large black area, and the clock does not change the pictures.
        for (int y = 0; y < std::min(TopBar, screen.height()); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(screen.scanLine(y)), screen.width(), qRgb(128, 128, 128));
        return screen;
    }

    void Move(QPoint to) override {
        LeaveOverview();
        // No screen-cast stream, so no absolute motion: the pointer goes to the corner, then to the point.
        Remote(QStringLiteral("NotifyPointerMotionRelative"), {-10000.0, -10000.0});
        Remote(QStringLiteral("NotifyPointerMotionRelative"), {double(to.x()), double(to.y())});
    }

    void Click(QPoint at) override {
        Move(at);
        QTest::qWait(50);
        Remote(QStringLiteral("NotifyPointerButton"), {int(BTN_LEFT), true});
        Remote(QStringLiteral("NotifyPointerButton"), {int(BTN_LEFT), false});
    }

    // Pressed where a click goes, then moved on relatively, step by step: back by way of the
    // corner would drag through it.
    void Drag(QPoint from, QPoint to) override {
        LeaveOverview();
        Remote(QStringLiteral("NotifyPointerMotionRelative"), {-10000.0, -10000.0});
        Remote(QStringLiteral("NotifyPointerMotionRelative"), {double(from.x()), double(from.y())});
        QTest::qWait(50);
        Remote(QStringLiteral("NotifyPointerButton"), {int(BTN_LEFT), true});
        const QPointF step = QPointF(to - from) / DragSteps;
        for (int i = 0; i < DragSteps; ++i) {
            QTest::qWait(20);
            Remote(QStringLiteral("NotifyPointerMotionRelative"), {step.x(), step.y()});
        }
        QTest::qWait(50);
        Remote(QStringLiteral("NotifyPointerButton"), {int(BTN_LEFT), false});
    }

protected:
    void CompositorStarted() override { ForkWatch = std::make_unique<TStuckForkWatch>(Compositor.processId()); }
    void PressKey(TKey key, bool pressed) override {
        static constexpr unsigned keysyms[] = {0xffe3 /* Control_L */, 0x006e /* n */, 0xff0d /* Return */, 0xff1b /* Escape */,
                                               0xffe9 /* Alt_L */, 0xff09 /* Tab */};
        Remote(QStringLiteral("NotifyKeyboardKeysym"), {keysyms[int(key)], pressed});
    }

private:
    QDBusMessage Property(const QString& method, const QVariantList& arguments) {
        return Call(*Bus, QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                    QStringLiteral("org.freedesktop.DBus.Properties"), method,
                    QVariantList{QStringLiteral("org.gnome.Shell"), QStringLiteral("OverviewActive")} + arguments);
    }
    bool InOverview() {
        const QDBusMessage reply = Property(QStringLiteral("Get"), {});
        return reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty() ||
               qdbus_cast<QDBusVariant>(reply.arguments()[0]).variant().toBool();
    }
    // The shell starts in its overview, and enters it again when its start-up animation ends,
    // which under load may be seconds later: every picture and every input leaves it first.
    bool LeaveOverview() {
        return QTest::qWaitFor(
            [&] {
                if (!InOverview()) return true;
                Property(QStringLiteral("Set"), {QVariant::fromValue(QDBusVariant(false))});
                QTest::qWait(500);
                return !InOverview();
            },
            20000);
    }
    QDBusMessage Remote(const QString& method, const QVariantList& arguments) {
        // A refused call says why in the test's output.
        const QDBusMessage r = Call(*Bus, QStringLiteral("org.gnome.Mutter.RemoteDesktop"), SessionPath,
                    QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session"), method, arguments);
        if (r.type() == QDBusMessage::ErrorMessage) qWarning("remote %s: %s", qPrintable(method), qPrintable(r.errorMessage()));
        return r;
    }
    QString SessionPath;
    std::unique_ptr<TStuckForkWatch> ForkWatch;
    static constexpr int TopBar = 36;
};

// KWin, with input through the fake-input protocol on its Wayland socket. KWin 5 composites with
// OpenGL through Mesa on its virtual back end, and gives pictures through
// org.kde.KWin.ScreenShot2. KWin 6 composites with OpenGL there only on a GPU's render node, and
// otherwise with QPainter, for which it offers no picture at all (no screenshot effect, no
// virtual output's frames); so KWin 6 runs on its X11 back end, as a window filling an Xvfb of
// the test's own, and the picture is that X server's.
class TKWin : public TDesktop {
public:
    ~TKWin() override {
        if (FakeInput) org_kde_kwin_fake_input_destroy(FakeInput);
        if (Display) wl_display_disconnect(Display);
        if (XScreen) xcb_disconnect(XScreen);
        // KWin first: it would end badly on losing its X server.
        Stop(Compositor);
        XServer.reset();
    }

    bool Start() {
        // The installed binary carries a file capability that a container may refuse to grant;
        // a copy has none.
        const QString kwin = Runtime.filePath(QStringLiteral("kwin_wayland"));
        if (!QFile::copy(QStringLiteral("/usr/bin/kwin_wayland"), kwin))
            return Fail(QStringLiteral("cannot copy /usr/bin/kwin_wayland (package kwin-wayland)"));
        Environment.insert(QStringLiteral("KWIN_SCREENSHOT_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
        Environment.insert(QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
        Socket = QStringLiteral("morvex-kwin");
        if (!ReadMajorVersion(kwin, QStringLiteral("(\\d+)\\.\\d+"))) return false;
        QStringList backEnd{"--virtual"};
        if (MajorVersion >= 6) {
            if (!StartXServer()) return false;
            backEnd = QStringList{"--x11-display", XServer->Display};
        }
        if (!StartCompositor(kwin, backEnd + QStringList{"--width", "1280", "--height", "1024", "--socket", Socket, "--xwayland"},
                             QStringLiteral("org.kde.KWin"), [] { return true; }))
            return false;
        Display = wl_display_connect(Runtime.filePath(Socket).toLocal8Bit().constData());
        if (Display == nullptr) return Fail(QStringLiteral("cannot connect to KWin's Wayland socket"));
        wl_registry* registry = wl_display_get_registry(Display);
        static const wl_registry_listener listener = {
            [](void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
                if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0)
                    static_cast<TKWin*>(data)->FakeInput = static_cast<org_kde_kwin_fake_input*>(
                        wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, std::min(version, 4u)));
            },
            [](void*, wl_registry*, uint32_t) {}};
        wl_registry_add_listener(registry, &listener, this);
        wl_display_roundtrip(Display);
        wl_registry_destroy(registry);
        if (FakeInput == nullptr) return Fail(QStringLiteral("KWin offers no org_kde_kwin_fake_input"));
        org_kde_kwin_fake_input_authenticate(FakeInput, "morvex3d tests", "plays the game under test");
        wl_display_roundtrip(Display);
        return true;
    }

    QImage Screen() override { return XScreen ? XServerScreen() : ScreenShot(); }

    void Move(QPoint to) override {
        org_kde_kwin_fake_input_pointer_motion_absolute(FakeInput, wl_fixed_from_int(to.x()), wl_fixed_from_int(to.y()));
        wl_display_roundtrip(Display);
    }

    void Click(QPoint at) override {
        Move(at);
        QTest::qWait(50);
        for (const uint32_t state : {1u, 0u}) {
            org_kde_kwin_fake_input_button(FakeInput, BTN_LEFT, state);
            wl_display_roundtrip(Display);
        }
    }

    void Drag(QPoint from, QPoint to) override {
        const auto move = [&](QPointF at) {
            org_kde_kwin_fake_input_pointer_motion_absolute(FakeInput, wl_fixed_from_double(at.x()),
                                                            wl_fixed_from_double(at.y()));
            wl_display_roundtrip(Display);
        };
        const auto button = [&](uint32_t state) {
            org_kde_kwin_fake_input_button(FakeInput, BTN_LEFT, state);
            wl_display_roundtrip(Display);
        };
        move(from);
        QTest::qWait(50);
        button(1);
        for (int i = 1; i <= DragSteps; ++i) {
            QTest::qWait(20);
            move(QPointF(from) + QPointF(to - from) * i / DragSteps);
        }
        QTest::qWait(50);
        button(0);
    }

protected:
    void PressKey(TKey key, bool pressed) override {
        static constexpr int codes[] = {KEY_LEFTCTRL, KEY_N, KEY_ENTER, KEY_ESC, KEY_LEFTALT, KEY_TAB};
        org_kde_kwin_fake_input_keyboard_key(FakeInput, codes[int(key)], pressed ? 1 : 0);
        wl_display_roundtrip(Display);
    }

    // KWin holds its X socket itself; KWin 6 starts its Xwayland only when the first X client
    // connects. Without an auth file either way.
    bool FindXServer() override {
        XDisplay = ListenedXDisplay(Compositor.processId());
        return !XDisplay.isEmpty();
    }

private:
    bool StartXServer() {
        TXServerOptions options;
        options.Screen = QStringLiteral("1280x1024x24");
        options.NoReset = false;
        options.DiesWithTheTest = true;
        options.HoldsAConnection = false;  // XScreen is its connection
        options.Environment = Environment;
        XServer = std::make_unique<TOwnXServer>(options);
        if (XServer->Display.isEmpty()) return Fail(XServer->Failure);
        XScreen = xcb_connect(XServer->DisplayName(), nullptr);
        if (xcb_connection_has_error(XScreen)) return Fail("cannot connect to Xvfb on " + XServer->Display);
        return true;
    }

    // The X server's whole screen, which KWin's window fills.
    QImage XServerScreen() {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(XScreen)).data;
        const auto reply = std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)>(
            xcb_get_image_reply(XScreen,
                                xcb_get_image(XScreen, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, screen->width_in_pixels,
                                              screen->height_in_pixels, ~0u),
                                nullptr),
            &std::free);
        const int width = screen->width_in_pixels, height = screen->height_in_pixels;
        if (!reply || reply->depth != 24 || xcb_get_image_data_length(reply.get()) < width * height * 4) return {};
        QImage image(width, height, QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const quint32*>(xcb_get_image_data(reply.get()));
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) line[x] = 0xff000000 | pixels[y * width + x];
        }
        return image;
    }

    QImage ScreenShot() {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0) return {};
        const QDBusMessage reply = Call(*Bus, QStringLiteral("org.kde.KWin"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
                                        QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("CaptureWorkspace"),
                                        {QVariantMap{{"native-resolution", true}}, QVariant::fromValue(QDBusUnixFileDescriptor(pipe[1]))});
        ::close(pipe[1]);
        QByteArray data;
        char chunk[65536];
        for (ssize_t n; (n = ::read(pipe[0], chunk, sizeof chunk)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            data.append(chunk, n);
        }
        ::close(pipe[0]);
        if (reply.type() == QDBusMessage::ErrorMessage || reply.arguments().isEmpty()) return {};
        const QVariantMap results = qdbus_cast<QVariantMap>(reply.arguments()[0]);
        const int width = results.value("width").toInt(), height = results.value("height").toInt(),
                  stride = results.value("stride").toInt();
        if (width <= 0 || qsizetype(stride) * height > data.size()) return {};
        const auto format = static_cast<QImage::Format>(results.value("format").toInt());
        return QImage(reinterpret_cast<const uchar*>(data.constData()), width, height, stride, format)
            .convertToFormat(QImage::Format_RGB32);
    }

    wl_display* Display = nullptr;
    org_kde_kwin_fake_input* FakeInput = nullptr;
    std::unique_ptr<TOwnXServer> XServer;
    xcb_connection_t* XScreen = nullptr;
};

}  // namespace

// The desktop and the program speak English whatever the runner's locale: the tests read the
// program's captions and the boxes' sizes follow their texts.
TDesktop::TDesktop() : Environment(InEnglish()) {
    ::chmod(Runtime.path().toLocal8Bit().constData(), 0700);
    Environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime.path());
    // The desktop's settings stay in the test's folder.
    QDir(Runtime.path()).mkdir(QStringLiteral("home"));
    Environment.insert(QStringLiteral("HOME"), Runtime.filePath(QStringLiteral("home")));
    Environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    Environment.remove(QStringLiteral("XDG_DATA_HOME"));
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                             "DBUS_SYSTEM_BUS_ADDRESS", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "SESSION_MANAGER"})
        Environment.remove(QString::fromLatin1(name));
}

TDesktop::~TDesktop() {
    Bus.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("morvex-desktop"));
    Stop(Compositor);
    Stop(SessionBus);
    Stop(SystemBus);
    // What the desktop started and left behind (an Xwayland, a helper the buses started) has this
    // run's folder for its runtime folder, which no other process has.
    const QByteArray mine = "XDG_RUNTIME_DIR=" + Runtime.path().toLocal8Bit();
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        if (pid.toLongLong() <= 0 || pid.toLongLong() == ::getpid() || !environment.open(QIODevice::ReadOnly)) continue;
        if (environment.readAll().split('\0').contains(mine)) ::kill(pid_t(pid.toLongLong()), SIGKILL);
    }
}

std::unique_ptr<TDesktop> TDesktop::Start(TKind kind) {
    if (kind == TKind::GnomeShell) {
        auto desktop = std::make_unique<TGnomeShell>();
        desktop->Start();
        return desktop;
    }
    auto desktop = std::make_unique<TKWin>();
    desktop->Start();
    return desktop;
}

bool TDesktop::ReadMajorVersion(const QString& program, const QString& pattern) {
    QProcess query;
    query.setProcessEnvironment(Environment);
    query.start(program, {"--version"});
    const QString said = query.waitForFinished(20000) ? QString::fromLocal8Bit(query.readAllStandardOutput()) : QString();
    const QRegularExpressionMatch number = QRegularExpression(pattern).match(said);
    if (!number.hasMatch()) return Fail(program + " --version said \"" + said.trimmed() + "\"" + query.readAllStandardError());
    MajorVersion = number.captured(1).toInt();
    return true;
}

bool TDesktop::Fail(const QString& why) {
    if (Failure.isEmpty()) Failure = why;
    return false;
}

QString TDesktop::Log() const {
    QFile log(Runtime.filePath(QStringLiteral("compositor.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(4000)) : QString();
}

bool TDesktop::StartBus(const QStringList& arguments, QString& address, QProcess& daemon) {
    daemon.setProcessEnvironment(Environment);
    DieWithTheTest(daemon);
    daemon.start(QStringLiteral("dbus-daemon"), arguments + QStringList{"--nofork", "--print-address=1"});
    if (!daemon.waitForStarted(10000)) return Fail(QStringLiteral("dbus-daemon did not start (package dbus)"));
    QElapsedTimer clock;
    clock.start();
    while (!daemon.canReadLine() && daemon.state() == QProcess::Running && clock.elapsed() < 10000) daemon.waitForReadyRead(100);
    address = QString::fromLocal8Bit(daemon.readLine()).trimmed();
    if (address.isEmpty()) return Fail("dbus-daemon gave no address: " + daemon.readAllStandardError());
    return true;
}

bool TDesktop::StartCompositor(const QString& program, const QStringList& arguments, const QString& busName,
                               const std::function<bool()>& beforeStart) {
    QString sessionAddress;
    if (!StartBus({"--session", "--address=unix:path=" + Runtime.filePath(QStringLiteral("bus"))}, sessionAddress, SessionBus))
        return false;
    Environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress);
    if (!beforeStart()) return false;

    Compositor.setProcessEnvironment(Environment);
    Compositor.setProcessChannelMode(QProcess::MergedChannels);
    Compositor.setStandardOutputFile(Runtime.filePath(QStringLiteral("compositor.log")));
    DieWithTheTest(Compositor);
    Compositor.setStandardInputFile(QProcess::nullDevice());
    Compositor.start(program, arguments);
    if (!Compositor.waitForStarted(10000)) return Fail(program + " did not start: " + Compositor.errorString());
    CompositorStarted();
    // The test joins the bus only once the compositor has its socket and its Xwayland.
    const auto up = [&] {
        if (!QFileInfo::exists(Runtime.filePath(Socket)) || !FindXServer()) return false;
        if (!Bus) Bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(sessionAddress, QStringLiteral("morvex-desktop")));
        return Bus->isConnected() && Bus->interface()->isServiceRegistered(busName).value();
    };
    QElapsedTimer clock;
    clock.start();
    while (!up()) {
        if (Compositor.state() == QProcess::NotRunning) return Fail(program + " ended at its start:\n" + Log());
        if (clock.elapsed() > 60000) return Fail(program + " did not come up with its socket, its bus name and Xwayland:\n" + Log());
        QTest::qWait(100);
    }
    return true;
}

bool TDesktop::FindXServer() { return FindXwayland(Compositor.processId(), XDisplay, XAuthority); }

QProcessEnvironment TDesktop::ProgramEnvironment(bool wayland) const {
    QProcessEnvironment environment = Environment;
    if (wayland) {
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), Socket);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    } else {
        environment.insert(QStringLiteral("DISPLAY"), XDisplay);
        if (!XAuthority.isEmpty()) environment.insert(QStringLiteral("XAUTHORITY"), XAuthority);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    return environment;
}

void TDesktop::Key(std::initializer_list<TKey> chord) {
    for (const TKey key : chord) PressKey(key, true);
    for (auto key = std::rbegin(chord); key != std::rend(chord); ++key) PressKey(*key, false);
    QTest::qWait(50);
}
