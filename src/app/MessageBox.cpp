// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageBox.h"

#include "WindowPlatform.h"
#include "Words.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace app {

QString ApplicationTitleFromFileName(const QString& fileName) {
    QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString ApplicationTitle() {
    static const QString title = ApplicationTitleFromFileName(QCoreApplication::applicationFilePath());
    return title;
}

TMessageBox::TMessageBox(QWidget* parent, const QString& text, bool isError)
    : QDialog(parent), System(OnWayland() ? TWindowSystem::Wayland : TWindowSystem::X11) {
    setWindowTitle(ApplicationTitle());
    setModal(true);
    setWindowModality(Qt::ApplicationModal);
    // Its title bar carries the close button alone: a box is neither minimised nor maximised.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    const QString shown = DisplayText(text);
    Label = new QLabel(shown, this);
    Label->setTextFormat(Qt::PlainText);
    Label->setWordWrap(true);
    Label->setTextInteractionFlags(Qt::NoTextInteraction);
    // The text keeps its own width up to half the screen's and wraps there. (Left to itself, a
    // word-wrapped label picks a much narrower width.) A plain-text label lays its text out as
    // the font metrics do, so the size measured here is the size it draws.
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const int limit = screen ? screen->geometry().width() / 2 : QWIDGETSIZE_MAX;
    Label->setFixedSize(Label->fontMetrics().boundingRect(QRect(0, 0, limit, QWIDGETSIZE_MAX), Qt::TextWordWrap, shown).size());

    auto* buttons = new QDialogButtonBox(Qt::Horizontal, this);
    Ok = buttons->addButton(TWords::Ok(), QDialogButtonBox::AcceptRole);
    Ok->setDefault(true);
    Ok->setAutoDefault(true);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // However short the text, the box is wide enough for its title bar to show the caption
    // beside the window manager's icon and buttons.
    buttons->setMinimumWidth(CaptionWidth(ApplicationTitle()));

    auto* row = new QHBoxLayout;
    if (isError) {
        auto* icon = new QLabel(this);
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(size, size));
        row->addWidget(icon, 0, Qt::AlignTop);
    }
    row->addWidget(Label);
    row->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();
    OwnMargins = layout->contentsMargins();
    if (screen) CentreOn(*screen);
}

void TMessageBox::CentreOn(const QScreen& screen) {
    // The box is centred with its frame, and placed before it is shown: a window placed then has
    // its frame's corner where it is put. The window manager frames the box only once it is
    // mapped, so its frame is taken to be that of the window it stands over.
    QRect frame(QPoint(), size());
    if (const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect outer = over->frameGeometry();
        const QRect inner = over->geometry();
        frame = frame.marginsAdded(QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                            outer.right() - inner.right(), outer.bottom() - inner.bottom()));
    }
    frame.moveCenter(screen.availableGeometry().center());
    move(frame.topLeft());
}

int TMessageBox::Run() {
    QEventLoop loop;
    Loop = &loop;
    show();
    loop.exec(QEventLoop::DialogExec);
    Loop = nullptr;
    return result();
}

bool TMessageBox::event(QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (const QWindow* window = windowHandle())
            connect(window, &QWindow::windowStateChanged, this, &TMessageBox::WindowStateChanged, Qt::UniqueConnection);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &TMessageBox::FocusWindowChanged, Qt::UniqueConnection);
    }
    // A box that closes hides itself; the hide the window system sends with a minimised box is
    // no answer.
    if (event->type() == QEvent::Hide && !event->spontaneous() && !Returning && Loop) Loop->quit();
    return QDialog::event(event);
}

// A minimised box would still block its window, and on Wayland nothing but the program can bring
// it back. Qt's own title bar there minimises it whatever its flags say, and some window managers
// offer minimise on every box; the program learns of that from the window's state, or, where the
// compositor tells nothing (KWin on Wayland), from its window getting the focus the box had.
void TMessageBox::FocusWindowChanged(QWindow* focus) {
    if (focus == nullptr || !isVisible() || Returning) return;
    if (focus == windowHandle()) {
        AwaitingFocus = false;
        return;
    }
    // After a return the focus may pass through another window of the program first.
    if (!AwaitingFocus) QueueBringBack();
}

void TMessageBox::WindowStateChanged(Qt::WindowState state) {
    if (Returning) return;
    if (state == Qt::WindowMinimized) {
        QueueBringBack();
    } else if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen) {
        // The limits go at once, before the compositor's answer: on Wayland a maximised window
        // must take the size it is given, or the compositor may end the program's connection.
        if (!Enlarged) {
            Enlarged = true;
            OwnSize = size();
            KeepOwnSize(false);
        }
    } else if (Enlarged) {
        // Back to the own size once the window system has given it back (on X11 the box takes it).
        layout()->setContentsMargins(OwnMargins);
        if (System == TWindowSystem::X11 || size() == OwnSize) KeepOwnSize(true);
    }
}

void TMessageBox::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!Enlarged) return;
    const Qt::WindowStates states = windowHandle() ? windowHandle()->windowStates() : windowState();
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        CentreContents();
    } else if (size() == OwnSize) {
        KeepOwnSize(true);
    }
}

void TMessageBox::KeepOwnSize(bool keep) {
    if (keep) {
        Enlarged = false;
        layout()->setContentsMargins(OwnMargins);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        layout()->activate();
    } else {
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
        setMinimumSize(OwnSize);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// The text and the button stand in the middle of the enlarged box, as they stand in the box.
void TMessageBox::CentreContents() {
    const int across = std::max(0, width() - OwnSize.width()), down = std::max(0, height() - OwnSize.height());
    layout()->setContentsMargins(OwnMargins + QMargins(across / 2, down / 2, across - across / 2, down - down / 2));
}

void TMessageBox::QueueBringBack() {
    if (BringBackAhead) return;
    BringBackAhead = true;
    QTimer::singleShot(0, this, &TMessageBox::BringBack);
}

void TMessageBox::BringBack() {
    BringBackAhead = false;
    if (!isVisible()) return;
    Returning = true;
    switch (System) {
        case TWindowSystem::Wayland:
            // The program is not told that the compositor has minimised the box, and has no way
            // back to a minimised window but showing it anew.
            hide();
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            break;
        case TWindowSystem::X11:
            // The box asks to be mapped again, which window managers take as restoring it; a box
            // unmapped and mapped anew would be managed as a new dialog instead, and KWin, which
            // minimises the window with its modal box, keeps a new dialog of a minimised window
            // minimised.
            if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
            break;
    }
    Returning = false;
    AwaitingFocus = true;
    raise();
    activateWindow();
}

int TMessageBox::CaptionWidth(const QString& caption) {
    QFont font = QApplication::font();
    font.setBold(true);
    const int titleBar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QFontMetrics(font).horizontalAdvance(caption) + 5 * titleBar;  // an icon and four buttons
}

QString TMessageBox::DisplayText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

namespace {

// Shows the box until it is closed, then gives the keyboard back to the window it stood over,
// even where no window manager does it.
void RunBox(QWidget* parent, const QString& text, bool isError) {
    const QPointer<QWidget> window(parent);
    TMessageBox box(parent, text, isError);
    box.Run();
    if (!window) return;
    // A window that a window manager minimised together with its box, and left so, comes back with
    // the keyboard once the box is gone.
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->activateWindow();
    ConfirmKeyboardHeld(*window);
}

}  // namespace

void ShowModalMessage(QWidget* parent, const QString& text) { RunBox(parent, text, false); }

void ShowErrorBox(const QString& message) { RunBox(QApplication::activeWindow(), message, true); }

}  // namespace app
