// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A real desktop started for one test: GNOME Shell (Mutter) headless, or KWin on its virtual
// back end, each in a runtime folder of its own with a private session bus, read back over D-Bus
// and driven by the desktop's own input interface, so that the program under test gets real
// keys and pointer events from the compositor. Everything it started stops with the object, by
// pid, however the test ends.

#include <QDBusConnection>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class TDesktop {
public:
    enum class TKind { GnomeShell, KWin };
    // Starts the desktop; Error() says why when it did not come up.
    static std::unique_ptr<TDesktop> Start(TKind kind);
    virtual ~TDesktop();
    TDesktop(const TDesktop&) = delete;
    TDesktop& operator=(const TDesktop&) = delete;

    const QString& Error() const { return Failure; }
    // The desktop's major version (GNOME Shell 43 or 48, ...): what it draws differs by release.
    int Version() const { return MajorVersion; }
    // The environment for a program of the session, natively on Wayland or through Xwayland.
    QProcessEnvironment ProgramEnvironment(bool wayland) const;
    QString RuntimeFolder() const { return Runtime.path(); }
    QString Log() const;

    // The whole screen as the compositor shows it; null when it could not be read.
    virtual QImage Screen() = 0;
    // A key pressed and released, with the modifiers held: X keysyms (GNOME) or Linux key codes
    // (KWin); Key() takes the key by name and picks the right one.
    enum class TKey { Control, N, Return, Escape, Alt, Tab };
    void Key(std::initializer_list<TKey> chord);
    // The pointer moved to a point of the screen, and there the left button clicked.
    virtual void Move(QPoint to) = 0;
    virtual void Click(QPoint at) = 0;
    // The left button pressed at one point, held while the pointer moves to another in
    // DragSteps steps, and let go there: a player's drag.
    virtual void Drag(QPoint from, QPoint to) = 0;
    static constexpr int DragSteps = 12;

protected:
    TDesktop();
    virtual void PressKey(TKey key, bool pressed) = 0;
    // Starts the compositor with the environment, then waits for its Wayland socket, its D-Bus
    // name and its Xwayland; beforeStart runs once the session bus is there.
    bool StartCompositor(const QString& program, const QStringList& arguments, const QString& busName,
                         const std::function<bool()>& beforeStart);
    // Called once the compositor's process is there, before it is waited for.
    virtual void CompositorStarted() {}
    // Sets XDisplay (and XAuthority where there is one) once the session's X server takes clients.
    virtual bool FindXServer();
    bool StartBus(const QStringList& arguments, QString& address, QProcess& daemon);
    bool Fail(const QString& why);
    // Sets MajorVersion from what `program --version` says: the number pattern's first group captures.
    bool ReadMajorVersion(const QString& program, const QString& pattern);

    QTemporaryDir Runtime;
    QProcessEnvironment Environment;  // the compositor's and its clients'
    QString Socket;
    QString XDisplay, XAuthority;
    QProcess SessionBus, SystemBus, Compositor;
    std::unique_ptr<QDBusConnection> Bus;
    QString Failure;
    int MajorVersion = 0;
};
