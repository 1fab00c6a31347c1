// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SurfaceFormat.h"

#include <QApplication>
#include <QString>

namespace app {

// The program's title, from its file name: the name without folder and without everything from
// its first dot on, the first character as it is and the rest in lower case.
QString ApplicationTitleFromFileName(const QString& fileName);

// The title of this running program; it captions every message box.
QString ApplicationTitle();

// The application object. An exception that escapes an event handler ends up here: it is shown
// in an error box and the event loop goes on.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace app
