// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An Xvfb of the test's own, on a free display number that it chooses itself (-displayfd), for
// tests that need a screen no other test shares: the program under a window manager of the
// test's, and KWin 6 on its X11 back end. With it, how a test ends the processes it starts.

#include "XClient.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

// The process dies with the test, even when the test itself is killed outright.
void DieWithTheTest(QProcess& process);
// Asks the process to end, and kills it if it has not in 5 s.
void Stop(QProcess& process);

// How the server is started.
struct TXServerOptions {
    QString Screen = QStringLiteral("1024x768x24");
    QStringList Arguments;  // more of Xvfb's arguments, such as {"-extension", "GLX"}
    // -noreset: the server does not reset itself when its last client goes.
    bool NoReset = true;
    bool DiesWithTheTest = false;  // see DieWithTheTest
    // A connection of this object's own held for the server's life (see TDisplayConnection); a
    // caller with a connection of its own needs none.
    bool HoldsAConnection = true;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
};

// The server, up and taking clients once the constructor returns, or Display empty and Failure
// saying why (with what Xvfb wrote on its standard error); it ends with the object.
class TOwnXServer {
public:
    explicit TOwnXServer(const TXServerOptions& options = {});
    ~TOwnXServer();
    TOwnXServer(const TOwnXServer&) = delete;
    TOwnXServer& operator=(const TOwnXServer&) = delete;

    QString Display;  // such as ":5"
    QString Failure;

    const char* DisplayName() const { return DisplayBytes.constData(); }

private:
    void Fail(const QString& why);

    QProcess Server;
    QByteArray DisplayBytes;
    std::unique_ptr<TDisplayConnection> Connection;
};
