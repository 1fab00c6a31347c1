// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "MessageBox.h"
#include "Words.h"

#include <QFileInfo>
#include <QIcon>
#include <exception>

namespace app {

QString ApplicationTitleFromFileName(const QString& fileName) {
    QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString ApplicationTitle() {
    static const QString title = ApplicationTitleFromFileName(QCoreApplication::applicationFilePath());
    return title;
}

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
