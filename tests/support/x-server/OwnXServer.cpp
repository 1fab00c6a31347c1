// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OwnXServer.h"

#include <QElapsedTimer>

#include <sys/prctl.h>

#include <csignal>

// Runs an Xvfb for one test and ends it again. The constructor starts the process, reads the
// display number from its output, opens the held connection if asked to, and fills in Display
// last, so a Display that is not empty means every step worked. Failures go through Fail, which
// adds the server's own error output. The destructor drops the connection before it stops the
// server. DieWithTheTest sets a modifier that runs in the child, so it has to be called before the
// process starts.
void DieWithTheTest(QProcess& process) {
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    // Each wait has its own 5 s, so this can block for about 10 s.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

TOwnXServer::TOwnXServer(const TXServerOptions& options) {
    Server.setProcessEnvironment(options.Environment);
    if (options.DiesWithTheTest) DieWithTheTest(Server);
    QStringList arguments{"-displayfd", "1", "-screen", "0", options.Screen, "-nolisten", "tcp"};
    if (options.NoReset) arguments << QStringLiteral("-noreset");
    Server.start(QStringLiteral("Xvfb"), arguments + options.Arguments);
    if (!Server.waitForStarted(10000)) {
        Fail(QStringLiteral("Xvfb did not start (package xvfb): ") + Server.errorString());
        return;
    }
    // The display number comes on its standard output once it takes clients.
    QElapsedTimer clock;
    // Waits for a whole line, so a number that has arrived only in part is not taken; a server
    // that ends early stops the wait at once.
    clock.start();
    while (!Server.canReadLine() && Server.state() == QProcess::Running && clock.elapsed() < 20000) Server.waitForReadyRead(100);
    const QByteArray number = Server.readLine().trimmed();
    if (number.isEmpty()) {
        Fail(Server.state() == QProcess::Running ? QStringLiteral("Xvfb gave no display in 20 s")
                                                 : QStringLiteral("Xvfb ended at its start, status %1").arg(Server.exitCode()));
        return;
    }
    const QByteArray display = ':' + number;
    if (options.HoldsAConnection) {
        Connection = std::make_unique<TDisplayConnection>(display.constData());
        if (!Connection->IsOpen()) {
            Fail(QStringLiteral("cannot connect to Xvfb on ") + QString::fromLatin1(display));
            return;
        }
    }
    DisplayBytes = display;
    Display = QString::fromLatin1(display);
}

TOwnXServer::~TOwnXServer() {
    Connection.reset();
    Stop(Server);
}

void TOwnXServer::Fail(const QString& why) {
    Failure = why;
    const QString said = QString::fromLocal8Bit(Server.readAllStandardError()).trimmed();
    if (!said.isEmpty()) Failure += QStringLiteral("; Xvfb said:\n") + said;
}
