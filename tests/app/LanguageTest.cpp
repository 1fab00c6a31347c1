// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in other languages: a pseudo-language in which every catalogue text is marked and
// made longer, so that a text that escaped the catalogue or does not fit shows; and the real
// languages, as the program loads them.

#include "AppTestSupport.h"
#include "BoardText.h"
#include "Expected.h"
#include "FourEnterGame.h"

#include "Catalogues.h"
#include "Words.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A text and where the player meets it.
struct TSeen {
    std::string Where;
    QString Text;
};

// Whether every letter of the text comes from the pseudo-language, inside its « » marks; texts
// made of several catalogue texts nest them.
bool Marked(QString text) {
    static const QRegularExpression innermost(QStringLiteral("\u00ab[^\u00ab\u00bb]*\u00bb"));
    if (!text.contains(u'\u00ab')) return false;
    for (qsizetype before = -1; before != text.size();) {
        before = text.size();
        text.remove(innermost);
    }
    for (const QChar c : text)
        if (c.isLetter() || c == u'\u00ab' || c == u'\u00bb') return false;
    return true;
}

// The window with the catalogue installed before it is made, and taken away after.
struct Language : ::testing::Test, TDrivenWindow {
    std::unique_ptr<QTranslator> Catalogue;
    std::unique_ptr<app::TCatalogues> Catalogues;

    void TearDown() override {
        Main.reset();
        if (Catalogue) QCoreApplication::removeTranslator(Catalogue.get());
    }

    void ShowWith(std::unique_ptr<QTranslator> catalogue) {
        Catalogue = std::move(catalogue);
        QCoreApplication::installTranslator(Catalogue.get());
        Main = ShowMainWindow();
        ASSERT_NE(Main, nullptr);
    }
    void ShowIn(const QLocale& locale) {
        Catalogues = std::make_unique<app::TCatalogues>(locale);
        Catalogues->Install();
        Main = ShowMainWindow();
        ASSERT_NE(Main, nullptr);
    }

    // The keys of a step of the four-Enter game, named as Qt names them.
    void PressScriptKeys(const TFourEnterStep& step) const {
        const QKeyCombination keys = QKeySequence::fromString(QString::fromStdString(step.Keys), QKeySequence::PortableText)[0];
        ASSERT_NE(keys.key(), Qt::Key_unknown) << step.Where;
        PressKey(*Main, keys.key(), keys.keyboardModifiers());
    }

    // What a screen reader reads of the board now.
    QString Spoken() const {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Main->GLSViewer);
        return board != nullptr ? board->text(QAccessible::Description) : QString();
    }
    QString BoardName() const {
        QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Main->GLSViewer);
        return board != nullptr ? board->text(QAccessible::Name) : QString();
    }

    // The texts of the window's widgets and actions; the product's name, which the window's
    // accessible name and caption carry in every language, is left out.
    std::vector<TSeen> WidgetTexts() const {
        std::vector<TSeen> seen;
        const auto add = [&](const QObject* o, const char* what, const QString& text) {
            if (!text.isEmpty()) seen.push_back({o->objectName().toStdString() + " " + what, text});
        };
        for (const QWidget* w : Main->findChildren<QWidget*>()) {
            add(w, "accessible name", w->accessibleName());
            add(w, "accessible description", w->accessibleDescription());
            add(w, "tooltip", w->toolTip());
            if (const auto* button = qobject_cast<const QAbstractButton*>(w)) add(w, "text", button->text());
        }
        for (const QAction* a : Main->findChildren<QAction*>()) {
            add(a, "action text", a->text());
            add(a, "action tooltip", a->toolTip());
        }
        add(Main->GLSViewer, "board name", BoardName());
        return seen;
    }
};

// The Help box and the three result boxes, and every kind of spoken line, are reached; in the
// pseudo-language each text a player reads or hears carries the marks, and each box shows its
// whole text on the screen.
TEST_F(Language, EveryTextComesFromTheCatalogueAndFits) {
    auto pseudo = std::make_unique<QTranslator>();
    ASSERT_TRUE(pseudo->load(QStringLiteral(MORVEX_PSEUDO_QM)));
    ShowWith(std::move(pseudo));

    std::vector<TSeen> seen = WidgetTexts();
    TBoxCloser closer;
    closer.WhileOpen = [&](app::TMessageBox& box) {
        const QLabel* label = box.TextLabel();
        seen.push_back({"box button", box.OkButton()->text()});
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "cut short: " << label->text().toStdString();
        EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry())) << label->text().toStdString();
        if (const QString dir = qEnvironmentVariable("MORVEX_LANGUAGE_SHOTS"); !dir.isEmpty())
            box.grab().save(QStringLiteral("%1/box-%2.png").arg(dir).arg(closer.Boxes.size()));
    };
    const auto spoken = [&](const char* after) { seen.push_back({std::string("spoken after ") + after, Spoken()}); };

    spoken("nothing");
    Main->act_Help->trigger();
    // The four-Enter game, with looks at the pieces between its turns: each kind of line.
    for (const TFourEnterStep& step : FourEnterGame("en").Steps) {
        PressScriptKeys(step);
        spoken(step.Where.c_str());
        if (step.Board == TBoardTold::Box) {
            EXPECT_EQ(BoardLayers(Main->Session().Game()), FourTurnLoss);
        }
    }
    for (const TSetUp* setUp : {&HumanToWin, &ComputerToWin, &HumanToFillTheBoard}) {
        PressKey(*Main, Qt::Key_N, Qt::ControlModifier);
        Main->ChangeGame([&](game::TGame& g) { PlaceSetUp(g, *setUp); });
        PressKey(*Main, Qt::Key_Return);
        spoken("the last Enter");
    }
    EXPECT_EQ(closer.Boxes.size(), 5u) << "Help, the four-Enter game's end and the three set-ups' ends";
    for (const auto& box : closer.Boxes) seen.push_back({"box", box.Text});

    // What the program says where it has no window.
    seen.push_back({"error box", app::TWords::NeedsOpenGL(app::TWords::NoContext())});
    seen.push_back({"error", app::TWords::ContextNotCurrent()});
    seen.push_back({"error box", app::TWords::UnknownError()});
    seen.push_back({"stderr", app::TWords::CannotOpenWindow(*Catalogue, {QStringLiteral("wayland"), QStringLiteral("xcb"),
                                                                          QStringLiteral("vnc")})});

    // And what names a chosen computer, and the command line's words.
    for (const game::TNamedComputer& opponent : game::Computers()) {
        if (&opponent == &game::DefaultComputer()) continue;  // named in neither
        seen.push_back({"caption's ending", app::TWords::Caption(QString(), opponent)});
        seen.push_back({"spoken new game", app::TWords::NewGameStarted(opponent, QStringLiteral("..."))});
    }
    seen.push_back({"--help", app::TWords::Usage(*Catalogue)});
    seen.push_back({"stderr", app::TWords::UnknownComputer(*Catalogue, QStringLiteral("123"))});
    seen.push_back({"stderr", app::TWords::ComputerNeedsAName(*Catalogue)});
    seen.push_back({"stderr", app::TWords::UnknownOption(QStringLiteral("--123"))});

    const QString shortcut = Main->act_NewGame->shortcut().toString(QKeySequence::NativeText);
    for (TSeen& s : seen) {
        // The key's name in a tooltip is Qt's own.
        if (s.Where.find("tooltip") != std::string::npos) s.Text.remove(shortcut);
        EXPECT_TRUE(Marked(s.Text)) << s.Where << ": " << s.Text.toStdString();
    }
}

// The program's languages come through the loader as it finds them for a locale: ours, and Qt's
// own (the box's button) beside it.
TEST_F(Language, SpanishFromTheCatalogues) {
    ShowIn(QLocale(QStringLiteral("es_AR")));
    EXPECT_EQ(Main->act_NewGame->toolTip(), QString::fromUtf8(expected::es::NewGameTooltip));
    TBoxCloser closer;
    QString ok;
    closer.WhileOpen = [&](app::TMessageBox& box) { ok = box.OkButton()->text(); };
    Main->act_Help->trigger();
    ASSERT_EQ(closer.Boxes.size(), 1u);
    EXPECT_EQ(closer.Boxes[0].Text.section(u'\n', 0, 0), QString::fromUtf8(expected::es::HelpFirstLine));
    EXPECT_EQ(ok, QString::fromUtf8(expected::es::Ok)) << "Qt's own catalogue";
}

// The four-Enter game in Hungarian, word for word as the screen-reader test reads it.
TEST_F(Language, HungarianGame) {
    const TFourEnterGame script = FourEnterGame("hu");
    ShowIn(QLocale(QStringLiteral("hu_HU")));
    EXPECT_EQ(Main->act_Help->toolTip(), QString::fromUtf8(expected::hu::HelpTooltip));
    EXPECT_EQ(BoardName().toStdString(), script.BoardName);
    EXPECT_EQ(Spoken().toStdString(), script.NoGame);
    TBoxCloser closer;
    QString ok;
    closer.WhileOpen = [&](app::TMessageBox& box) { ok = box.OkButton()->text(); };
    for (const TFourEnterStep& step : script.Steps) {
        PressScriptKeys(step);
        EXPECT_EQ(Spoken().toStdString(), step.Text) << step.Where;
        if (step.Board == TBoardTold::Box) {
            EXPECT_EQ(BoardLayers(Main->Session().Game()), FourTurnLoss);
            EXPECT_EQ(closer.Texts(), std::vector<QString>{QString::fromStdString(script.ResultBox)}) << step.Where;
            EXPECT_EQ(ok.toStdString(), script.BoxButton);
        }
    }
}

// Orca reads a box's text aloud only when it has three words or more: every result box, in every
// language, is as long.
TEST_F(Language, EveryResultIsLongEnoughForTheScreenReaderToRead) {
    for (const QString& language : QStringLiteral(MORVEX_LANGUAGES).split(u',')) {
        app::TCatalogues catalogues{QLocale(language)};
        ASSERT_FALSE(catalogues.Game().isEmpty()) << language.toStdString();
        catalogues.Install();
        for (const game::TResult result : {game::TResult::HumanWon, game::TResult::ComputerWon, game::TResult::BoardFull}) {
            const QString text = app::TWords::Result(result);
            EXPECT_GE(text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size(), 3)
                << language.toStdString() << ": " << text.toStdString();
        }
    }
}

// English has no catalogue, and neither has a language the game does not speak: the game's own
// words, and Qt's English with them.
TEST_F(Language, EnglishAndUnknownLanguagesKeepTheGamesOwnWords) {
    for (const char* name : {"C", "en_GB", "ja_JP"}) {
        const app::TCatalogues catalogues{QLocale(QString::fromLatin1(name))};
        EXPECT_TRUE(catalogues.Game().isEmpty()) << name;
    }
    ShowIn(QLocale(QStringLiteral("ja_JP")));
    EXPECT_EQ(Main->act_NewGame->toolTip(), QStringLiteral("New Game (Ctrl+N)"));
    EXPECT_EQ(app::TWords::Ok(), QStringLiteral("OK"));
}

}  // namespace
