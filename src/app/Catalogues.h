// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QTranslator>

namespace app {

// The translations of the player's language: the game's own catalogue, built into the program,
// and Qt's, from Qt's translations folder (the names of keys, the box's OK). The language is
// found as Qt finds the desktop's: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, each language
// with its fallbacks (de_AT, then de). A language the game has no catalogue for leaves its
// English texts, and says nothing of it.
class TCatalogues {
public:
    // Loads them; this needs no application object yet.
    explicit TCatalogues(const QLocale& locale = QLocale());
    TCatalogues(const TCatalogues&) = delete;
    TCatalogues& operator=(const TCatalogues&) = delete;
    ~TCatalogues();

    // From now on the application's texts come from them. Needs the application object.
    void Install();

    // The game's own catalogue, empty where the language has none.
    const QTranslator& Game() const { return Ours; }

private:
    QTranslator Ours;
    QTranslator Qts;
    bool Installed = false;
};

}  // namespace app
