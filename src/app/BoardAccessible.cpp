// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardAccessible.h"

#include "Words.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QToolButton>
#include <QWindow>
#include <QWidget>

#include <vector>

namespace app {

namespace {

// The windows whose board is told; the factory below finds the board's owner here.
std::vector<TBoardAccessibility*>& Live() {
    static std::vector<TBoardAccessibility*> live;
    return live;
}

// The view: the object named "Board", its description the board's text, its children the two
// reports.
class TBoardInterface : public QAccessibleWidget {
public:
    TBoardInterface(QWidget* view, TBoardAccessibility* owner) : QAccessibleWidget(view, QAccessible::Canvas), Owner(owner) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                return TWords::BoardName();
            case QAccessible::Description:
                return Owner ? Owner->Text() : QString();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return Owner ? 2 : 0; }
    QAccessibleInterface* child(int index) const override {
        return Owner && (index == 0 || index == 1) ? Owner->Report(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; Owner && i < 2; ++i)
            if (Owner->Report(i) == child) return i;
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        return Owner && Owner->Window().hasFocus() ? Owner->Report(Owner->CurrentReport()) : nullptr;
    }

private:
    QPointer<TBoardAccessibility> Owner;
};

// One of the two report objects. The current one is named with the board's text and has the
// focus while the window has the keyboard's; the other is hidden and nameless.
class TReportInterface : public QAccessibleInterface {
public:
    TReportInterface(TBoardAccessibility* owner, int index) : Owner(owner), Index(index) {}

    bool isValid() const override { return Owner != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Owner ? Owner->View().window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return Owner ? QAccessible::queryAccessibleInterface(&Owner->View()) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && Current() ? Owner->Text() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!Owner) return {};
        const QWidget& view = Owner->View();
        return {view.mapToGlobal(QPoint(0, 0)), view.size()};
    }
    // A role that screen readers do not name, so that the player hears the text alone.
    QAccessible::Role role() const override { return QAccessible::Client; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.readOnly = true;
        s.invisible = !Current();
        s.focused = Current() && Owner->Window().hasFocus();
        return s;
    }

private:
    bool Current() const { return Owner && Owner->CurrentReport() == Index; }

    QPointer<TBoardAccessibility> Owner;
    int Index;
};

// The window: as before, except that the object with the focus is the board's report.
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

// Qt makes an object's interface once and keeps it; one that Qt made before the factory knew the
// object is dropped, so that the next request goes through the factory.
template <typename TOurs>
void ForgetInterface(QWidget& widget) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    if (made != nullptr && dynamic_cast<TOurs*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

TBoardAccessibility::TBoardAccessibility(QWidget& window, QWidget& view, const game::TGame& game, const game::TNamedComputer& opponent)
    : WindowWidget(window), ViewWidget(view), Board(game, opponent) {
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
    Live().push_back(this);
    ForgetInterface<TWindowInterface>(window);
    ForgetInterface<TBoardInterface>(view);
    for (int i = 0; i < 2; ++i) {
        Reports[i] = new TReportInterface(this, i);
        QAccessible::registerAccessibleInterface(Reports[i]);  // deleted through Qt's cache
    }
    // The toolbar's extension button never shows at this window's size, but it is in the tree.
    for (QToolButton* more : window.findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(TWords::MoreButtons());
    window.installEventFilter(this);
}

TBoardAccessibility::~TBoardAccessibility() {
    std::erase(Live(), this);
    for (QAccessibleInterface* report : Reports) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(report));
}

bool TBoardAccessibility::eventFilter(QObject* watched, QEvent* event) {
    // Qt tells the client that the window has the focus once the focus-in event has been handled;
    // the board's own focus follows that.
    if (watched == &WindowWidget && event->type() == QEvent::FocusIn && QAccessible::isActive())
        QMetaObject::invokeMethod(this, &TBoardAccessibility::AnnounceFocus, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void TBoardAccessibility::AnnounceFocus() {
    if (!QAccessible::isActive() || !WindowWidget.hasFocus()) return;
    QAccessibleEvent event(Reports[Current], QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void TBoardAccessibility::GameChanged(std::span<const game::TEvent> shown) {
    if (!Board.Update(shown)) return;
    if (!QAccessible::isActive()) return;
    QAccessibleEvent changed(&ViewWidget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    Current = 1 - Current;
    AnnounceFocus();
}

}  // namespace app
