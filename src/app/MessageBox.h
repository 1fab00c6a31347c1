// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QMargins>
#include <QSize>
#include <QString>

class QEventLoop;
class QLabel;
class QPushButton;
class QScreen;
class QWindow;

namespace app {

// The program's title, from its file name: the name without folder and without everything from
// its first dot on, the first character as it is and the rest in lower case.
QString ApplicationTitleFromFileName(const QString& fileName);

// The title of this running program; it captions every message box.
QString ApplicationTitle();

// The game's modal message box: the application title as caption, no icon, the text with every
// CR or LF starting a new line, word-wrapped at half the screen's width, and one OK button that
// Enter, Escape and the close button all close. Centred on the screen (where the window system
// lets a program place its windows). It cannot be left minimised while it blocks its window: a
// minimised box, or one whose window gets the focus meanwhile, comes straight back. Maximised
// (Qt's own title bar offers it on Wayland), it takes the size it is given, its contents in the
// middle, and its own size again when the state is left.
class TMessageBox : public QDialog {
    Q_OBJECT
public:
    TMessageBox(QWidget* parent, const QString& text, bool isError = false);

    QLabel* TextLabel() const { return Label; }
    QPushButton* OkButton() const { return Ok; }

    // The text as it is laid out: CR LF, CR and LF each make one line break.
    static QString DisplayText(const QString& text);
    // The least width of a box whose title bar is to show the caption whole.
    static int CaptionWidth(const QString& caption);

    // Shows the box until it is closed, however that is done: the loop of exec(), except that
    // the box may be hidden and shown again meanwhile, which ends exec().
    int Run();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CentreOn(const QScreen& screen);
    void WindowStateChanged(Qt::WindowState state);
    void FocusWindowChanged(QWindow* focus);
    void QueueBringBack();
    void BringBack();
    void KeepOwnSize(bool keep);
    void CentreContents();

    // The window systems on which a box comes back in its own way, from a minimise (BringBack)
    // and from the maximised state, told apart once, when the box is made.
    enum class TWindowSystem { X11, Wayland };

    const TWindowSystem System;
    QLabel* Label;
    QPushButton* Ok;
    QMargins OwnMargins;          // the layout's margins at the box's own size
    QSize OwnSize;                // the size the box keeps, while it is maximised
    bool Enlarged = false;        // from the maximised state to the own size given back
    bool Returning = false;       // while the box is hidden and shown again
    bool BringBackAhead = false;  // a return is queued
    bool AwaitingFocus = false;   // from a return to the box's next focus
    QEventLoop* Loop = nullptr;   // the loop of Run()
};

// Shows the text in a TMessageBox and returns once it has been closed, however it was closed.
// Meanwhile the other windows take no input but go on repainting.
void ShowModalMessage(QWidget* parent, const QString& text);

// The same box with an error icon, for errors that escaped an event handler.
void ShowErrorBox(const QString& message);

}  // namespace app
