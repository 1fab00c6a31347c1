// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace app {

TCatalogues::TCatalogues(const QLocale& locale) {
    // A missing catalogue is no error: the texts stay English.
    (void)Ours.load(locale, QStringLiteral("morvex3d"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    // Qt's only where ours is, so that a language of ours is never half Qt's.
    if (!Ours.isEmpty())
        (void)Qts.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

TCatalogues::~TCatalogues() {
    if (!Installed || QCoreApplication::instance() == nullptr) return;
    QCoreApplication::removeTranslator(&Ours);
    QCoreApplication::removeTranslator(&Qts);
}

void TCatalogues::Install() {
    // The one installed last is asked first: ours before Qt's.
    if (!Qts.isEmpty()) QCoreApplication::installTranslator(&Qts);
    if (!Ours.isEmpty()) QCoreApplication::installTranslator(&Ours);
    Installed = true;
}

}  // namespace app
