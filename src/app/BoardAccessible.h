// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoardDescription.h"

#include "game/Game.h"

#include <QObject>
#include <QString>

class QAccessibleInterface;
class QWidget;

namespace app {

// What a screen reader tells of the board. The view is an accessible object named "Board" whose
// description is the board's text (TBoardDescription). The same text is the name of the board's
// focused child, its report, and the window reports the board as the object with its focus. The
// keyboard focus itself stays with the window.
//
// Screen readers present a change of the focused object's name or description from the new text
// the event carries, and Qt 6.4 sends these events without it; what they do present is a focus
// move to another object. So the board has two report objects and every new text moves the
// focus from the one to the other.
//
// It follows the board as it is shown: each time the window has shown the game's events (and
// before each box they bring) the text is brought up to date, and only while an accessibility
// client listens is the client told of a new text. Nothing is drawn for it.
class TBoardAccessibility : public QObject {
public:
    TBoardAccessibility(QWidget& window, QWidget& view, const game::TGame& game, const game::TNamedComputer& opponent);
    ~TBoardAccessibility() override;

    const QString& Text() const { return Board.Text(); }
    // The board once these events of the game's are shown; a new text is told.
    void GameChanged(std::span<const game::TEvent> shown);

    QWidget& Window() const { return WindowWidget; }
    QWidget& View() const { return ViewWidget; }
    // The report object that tells the current text, and the other one.
    QAccessibleInterface* Report(int index) const { return Reports[index]; }
    int CurrentReport() const { return Current; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AnnounceFocus();

    QWidget& WindowWidget;
    QWidget& ViewWidget;
    TBoardDescription Board;
    QAccessibleInterface* Reports[2] = {};
    int Current = 0;
};

}  // namespace app
