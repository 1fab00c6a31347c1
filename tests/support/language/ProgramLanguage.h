// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The language a test gives the program it starts, written into the child's environment, so that
// what the test reads never hangs on the locale of whoever runs the suite: a French desktop, or a
// build machine that builds a second time under fr_CH.UTF-8. Qt takes LANGUAGE before the locale
// variables, even in the C locale, so English needs LANGUAGE gone as well as LC_ALL set.

#include <QProcessEnvironment>
#include <QString>

// The game's own English words, as in the C locale (UTF-8, as every Qt program wants).
inline QProcessEnvironment InEnglish(QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) {
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

// The languages a desktop lists (LANGUAGE, such as "de_AT:fr") on a system whose locale is
// `locale` (LANG), with no LC_ALL or LC_MESSAGES above them.
inline QProcessEnvironment InLanguages(const QString& languages, const QString& locale = QStringLiteral("C.UTF-8"),
                                       QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) {
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("LANGUAGE"), languages);
    return environment;
}
