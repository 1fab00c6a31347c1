// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A program started as a process of its own on an X display, for the program tests and the
// performance harness: its windows found by name, xdotool sent at its display, its windows closed.

#include "ProgramLanguage.h"
#include "XClient.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

// How a program is started.
struct TProgramOptions {
    QString Display;  // empty: $DISPLAY
    QProcessEnvironment Environment = InEnglish();  // InLanguages() for another language
    QStringList Wrapper;    // a program and its arguments that starts the program, such as strace
    QStringList Arguments;  // the program's own
    bool ForwardOutput = true;
    QString OutputFile;  // when set, the program's output and errors are appended there instead
};

// The program as a process of its own; the destructor ends it if the caller has not.
class TRunningProgram {
public:
    explicit TRunningProgram(const QString& program, TProgramOptions options = {});
    ~TRunningProgram();
    TRunningProgram(const TRunningProgram&) = delete;
    TRunningProgram& operator=(const TRunningProgram&) = delete;

    bool Started = false;
    QProcess Process;

    bool Running() const { return Process.state() != QProcess::NotRunning; }
    long Pid() const { return long(Process.processId()); }

    // Its window of that exact name, waited for; 0 when none appeared in the time. Under a wrapper
    // the program is not the started process, so a window of any process counts.
    unsigned long WaitForWindow(const QString& name, int timeoutMs = 30000) const;
    TWindowPixels Pixels(unsigned long window) const { return ReadWindowPixels(DisplayName(), window); }
    // Polls the window's pixels until they satisfy the condition, up to the deadline.
    bool WaitForPixels(unsigned long window, const std::function<bool(const TWindowPixels&)>& condition,
                       int timeoutMs = 10000) const;

    // xdotool on the program's display, run to its end; what it printed.
    QString Xdotool(const QStringList& arguments) const;

    // Asks the window to close, as its title bar's close button does, and waits for the end.
    bool CloseAndWait(unsigned long window, int timeoutMs = 10000);

    // "id name" of every visible window of the program (or of any), for the message of a failure.
    std::string Windows(bool ofAnyProcess = false) const;

private:
    const char* DisplayName() const { return Display.isEmpty() ? nullptr : Display.constData(); }
    long WindowOwner() const { return Wrapped ? 0 : Pid(); }

    QByteArray Display;
    bool Wrapped;
};
