// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "MessageBox.h"
#include "Words.h"

#include <QIcon>
#include <exception>

namespace app {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The window has no icon of its own: it and the task-bar entry show the application's.
    setWindowIcon(QIcon(QStringLiteral(":/icons/morvex3d.png")));
    // Ties the windows to the installed desktop entry (and its icon on Wayland).
    setDesktopFileName(QStringLiteral(MORVEX_APP_ID));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowErrorBox(TWords::UnknownError());
    }
    return false;
}

}  // namespace app
