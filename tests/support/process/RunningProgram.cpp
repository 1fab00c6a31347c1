// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunningProgram.h"

#include <QElapsedTimer>
#include <QTest>

// Starts a program, optionally through a wrapper, and then watches and drives its windows on one X
// display until it ends. Display, environment and output channels are settled before the start,
// since QProcess applies them when it launches the child. The later calls work on window ids,
// which WaitForWindow supplies.
TRunningProgram::TRunningProgram(const QString& program, TProgramOptions options)
    : Display(options.Display.toLocal8Bit()), Wrapped(!options.Wrapper.isEmpty()) {
    if (!options.Display.isEmpty()) options.Environment.insert(QStringLiteral("DISPLAY"), options.Display);
    Process.setProcessEnvironment(options.Environment);
    if (!options.OutputFile.isEmpty()) {
        Process.setProcessChannelMode(QProcess::MergedChannels);
        Process.setStandardOutputFile(options.OutputFile, QIODevice::Append);
    } else if (options.ForwardOutput) {
        Process.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    // A wrapper of "strace", "-f" runs strace with "-f", the program and then the program's
    // arguments, so Process and Pid() belong to strace.
    if (Wrapped)
        Process.start(options.Wrapper.first(), options.Wrapper.mid(1) << program << options.Arguments);
    else
        Process.start(program, options.Arguments);
    // A failed start throws nothing; the caller has to look at Started.
    Started = Process.waitForStarted(10000);
}

TRunningProgram::~TRunningProgram() {
    if (!Running()) return;
    Process.kill();
    Process.waitForFinished(5000);
}

unsigned long TRunningProgram::WaitForWindow(const QString& name, int timeoutMs) const {
    return ::WaitForWindow(DisplayName(), WindowOwner(), name.toStdString(), timeoutMs);
}

bool TRunningProgram::WaitForPixels(unsigned long window, const std::function<bool(const TWindowPixels&)>& condition,
                                    int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    // The condition is tried before the clock is looked at, so it runs at least once even with a
    // timeout of 0.
    while (!condition(Pixels(window))) {
        if (clock.elapsed() > timeoutMs) return false;
        QTest::qWait(50);
    }
    return true;
}

QString TRunningProgram::Xdotool(const QStringList& arguments) const {
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!Display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(Display));
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    // A timeout gives the same empty string as a command that printed nothing, and the exit code
    // isn't looked at.
    if (!xdotool.waitForFinished(10000)) return {};
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

bool TRunningProgram::CloseAndWait(unsigned long window, int timeoutMs) {
    // Without a request sent there is no wait. Under a wrapper, the end waited for is the
    // wrapper's.
    return SendCloseRequest(window, DisplayName()) && Process.waitForFinished(timeoutMs);
}

std::string TRunningProgram::Windows(bool ofAnyProcess) const {
    std::string names;
    for (const TNamedWindow& window : VisibleWindows(DisplayName(), ofAnyProcess ? 0 : WindowOwner()))
        names += (names.empty() ? "" : ", ") + std::to_string(window.Window) + " \"" + window.Name + "\"";
    return names;
}
