#include "BoardAccessible.h"

#include "game/Lines.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

const QString TBoardAccessibility::Name = QStringLiteral("Board");

namespace {

const QString NewGameKey = QStringLiteral("Press Control+N for a new game.");

// The windows whose board is told; the factory below finds the board's owner here.
std::vector<TBoardAccessibility*>& Live() {
    static std::vector<TBoardAccessibility*> live;
    return live;
}

QString PointText(game::TCellPos p) { return QStringLiteral("x %1, y %2, z %3").arg(p.x).arg(p.y).arg(p.z); }

QString OwnerText(const game::TGame& game, game::TCellPos p) {
    switch (game.Cell(p).Owner) {
        case game::Empty:
            return QStringLiteral("empty");
        case game::Human:
            return QStringLiteral("your piece");
        default:
            return p == game.LastComputerMove ? QStringLiteral("the computer's newest piece") : QStringLiteral("a computer piece");
    }
}

// The first completed line, as the evaluation finds it; nullptr when there is none.
const game::TLine* CompletedLine(const game::TGame& game) {
    for (const game::TLine& line : game::Lines) {
        const std::uint8_t owner = game.Cell(line.Cells[0]).Owner;
        if (owner != game::Empty &&
            std::all_of(line.Cells.begin(), line.Cells.end(), [&](game::TCellPos p) { return game.Cell(p).Owner == owner; }))
            return &line;
    }
    return nullptr;
}

// The view: a focusable object named "Board" whose description is the board's text. It has the
// focus whenever the window has the keyboard's.
class TBoardInterface : public QAccessibleWidget {
public:
    TBoardInterface(QWidget* view, TBoardAccessibility* owner) : QAccessibleWidget(view, QAccessible::Canvas), Owner(owner) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return TBoardAccessibility::Name;
            case QAccessible::Description:
                return Owner ? Owner->Text() : QString();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.focused = Owner && Owner->Window().hasFocus();
        return s;
    }

private:
    QPointer<TBoardAccessibility> Owner;
};

// The window: as before, except that the object with the focus is the board.
class TWindowInterface : public QAccessibleWidget {
public:
    TWindowInterface(QWidget* window, TBoardAccessibility* owner) : QAccessibleWidget(window), Owner(owner) {}

    QAccessibleInterface* focusChild() const override {
        return Owner && Owner->Window().hasFocus() ? QAccessible::queryAccessibleInterface(&Owner->View()) : nullptr;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focused = false;
        return s;
    }

private:
    QPointer<TBoardAccessibility> Owner;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    for (TBoardAccessibility* owner : Live()) {
        if (object == &owner->View()) return new TBoardInterface(&owner->View(), owner);
        if (object == &owner->Window()) return new TWindowInterface(&owner->Window(), owner);
    }
    return nullptr;
}

// Qt makes an object's interface once and keeps it; one made before the factory knew the object
// is dropped so that the next request goes through the factory.
void ForgetInterface(QWidget& widget) {
    if (!QAccessible::isActive()) return;  // then nothing has asked for one yet
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

TBoardAccessibility::TBoardAccessibility(QWidget& window, QWidget& view, const game::TGame& game,
                                         const scene::TBoardScene& scene)
    : WindowWidget(window), ViewWidget(view), Game(game), Scene(scene) {
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
    Live().push_back(this);
    ForgetInterface(window);
    ForgetInterface(view);
    // The toolbar's extension button never shows at this window's size, but it is in the tree.
    for (QToolButton* more : window.findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("More buttons"));
    window.installEventFilter(this);
    Description = Compose();
}

TBoardAccessibility::~TBoardAccessibility() { std::erase(Live(), this); }

bool TBoardAccessibility::eventFilter(QObject* watched, QEvent* event) {
    // Qt tells the client that the window has the focus once the focus-in event has been handled;
    // the board's own focus follows that.
    if (watched == &WindowWidget && event->type() == QEvent::FocusIn && QAccessible::isActive())
        QMetaObject::invokeMethod(this, &TBoardAccessibility::AnnounceFocus, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void TBoardAccessibility::AnnounceFocus() {
    if (!QAccessible::isActive() || !WindowWidget.hasFocus()) return;
    QAccessibleEvent event(&ViewWidget, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void TBoardAccessibility::Refresh() {
    QString text = Compose();
    if (text == Description) return;
    Description = std::move(text);
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(&ViewWidget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QString TBoardAccessibility::Compose() {
    const bool hasGame = Game.Cursor != nullptr;
    int pieces = 0;
    int computerPieces = 0;
    for (const auto& plane : Game.Board)
        for (const auto& row : plane)
            for (const game::TCell& cell : row) {
                pieces += cell.Owner != game::Empty;
                computerPieces += cell.Owner == game::Computer;
            }
    const bool newGame = hasGame && pieces == 0 && (!HadGame || WasOver || PiecesSeen > 0);
    const bool computerPlayed = computerPieces > ComputerPiecesSeen && Game.LastComputerMove.x != game::NoMove;
    HadGame = hasGame;
    WasOver = Game.GameOver;
    PiecesSeen = pieces;
    ComputerPiecesSeen = computerPieces;

    if (!hasGame) return QStringLiteral("No game yet. ") + NewGameKey;
    if (Game.GameOver) {
        const game::TLine* line = CompletedLine(Game);
        if (line == nullptr) return QStringLiteral("Game over: the board is full. ") + NewGameKey;
        const bool won = Game.Cell(line->Cells[0]).Owner == game::Human;
        return QStringLiteral("Game over: %1 the line from %2 to %3. ")
                   .arg(won ? QStringLiteral("you completed") : QStringLiteral("the computer completed"),
                        PointText(line->Cells[0]), PointText(line->Cells[3])) +
               NewGameKey;
    }
    const scene::TVec3 at = Scene.CursorPosition();
    const game::TCellPos cursor{std::uint8_t(std::lround(at.X)), std::uint8_t(std::lround(at.Y)), std::uint8_t(std::lround(at.Z))};
    QString text;
    if (newGame) text = QStringLiteral("New game. ");
    if (computerPlayed) text += QStringLiteral("Computer played %1. ").arg(PointText(Game.LastComputerMove));
    return text + PointText(cursor) + QStringLiteral(": ") + OwnerText(Game, cursor);
}
