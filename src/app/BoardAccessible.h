#pragma once

#include "game/Game.h"
#include "scene/BoardScene.h"

#include <QObject>
#include <QString>

class QWidget;

// What a screen reader tells of the board. The view is an accessible object named "Board" whose
// description says what a sighted player sees at a glance (the cursor's point and what stands
// there, the computer's answer, the end of the game), and the window reports the board as the
// object that has its focus. The keyboard focus itself stays with the window.
//
// Refresh() after anything that may change what the board shows keeps the text current; while an
// accessibility client listens it also tells the client of the change. Nothing is drawn for it.
class TBoardAccessibility : public QObject {
public:
    static const QString Name;

    TBoardAccessibility(QWidget& window, QWidget& view, const game::TGame& game, const scene::TBoardScene& scene);
    ~TBoardAccessibility() override;

    void Refresh();
    const QString& Text() const { return Description; }

    QWidget& Window() const { return WindowWidget; }
    QWidget& View() const { return ViewWidget; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString Compose();
    void AnnounceFocus();

    QWidget& WindowWidget;
    QWidget& ViewWidget;
    const game::TGame& Game;
    const scene::TBoardScene& Scene;
    QString Description;
    // What the current text was made from, so the next one can say what has changed since.
    bool HadGame = false;
    bool WasOver = false;
    int PiecesSeen = 0;
    int ComputerPiecesSeen = 0;
};
