// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Game.h"
#include "scene/BoardScene.h"

#include <QObject>
#include <QString>

class QAccessibleInterface;
class QWidget;

namespace app {

// What a screen reader tells of the board. The view is an accessible object named "Board" whose
// description says what a sighted player sees at a glance: the cursor's point and what stands
// there, the computer's answer, the end of the game. The same text is the name of the board's
// focused child, its report, and the window reports the board as the object with its focus. The
// keyboard focus itself stays with the window.
//
// Screen readers present a change of the focused object's name or description from the new text
// the event carries, and Qt 6.4 sends these events without it; what they do present is a focus
// move to another object. So the board has two report objects and every new text moves the
// focus from the one to the other.
//
// Refresh() after anything that may change what the board shows keeps the text current; only
// while an accessibility client listens does it tell the client. Nothing is drawn for it.
class TBoardAccessibility : public QObject {
public:
    static const QString Name;

    TBoardAccessibility(QWidget& window, QWidget& view, const game::TGame& game, const scene::TBoardScene& scene);
    ~TBoardAccessibility() override;

    void Refresh();
    const QString& Text() const { return Description; }

    QWidget& Window() const { return WindowWidget; }
    QWidget& View() const { return ViewWidget; }
    // The report object that tells the current text, and the other one.
    QAccessibleInterface* Report(int index) const { return Reports[index]; }
    int CurrentReport() const { return Current; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the board shows, as far as its text tells it.
    struct TShown {
        bool HasGame = false;
        bool Over = false;
        int Pieces = 0;
        int ComputerPieces = 0;
        game::TCellPos Cursor;
        friend bool operator==(const TShown&, const TShown&) = default;
    };

    TShown Look() const;
    // The text for what is shown now, telling what has changed since the board showed `before`.
    QString Compose(const TShown& now, const TShown& before) const;
    void AnnounceFocus();

    QWidget& WindowWidget;
    QWidget& ViewWidget;
    const game::TGame& Game;
    const scene::TBoardScene& Scene;
    // The text and what it was made from: a refresh with nothing new keeps the text as it is.
    TShown Shown;
    QString Description;
    QAccessibleInterface* Reports[2] = {};
    int Current = 0;
};

}  // namespace app
