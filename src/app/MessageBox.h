// SPDX-FileCopyrightText: 2026 The Morvex 3D developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QScreen;

namespace app {

// The game's modal message box: the application title as caption, no icon, the text with every
// CR or LF starting a new line, word-wrapped at half the screen's width, and one OK button that
// Enter, Escape and the close button all close. Centred on the screen.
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

private:
    void CentreOn(const QScreen& screen);

    QLabel* Label;
    QPushButton* Ok;
};

// Shows the text in a TMessageBox and returns once it has been closed, however it was closed.
// Meanwhile the other windows take no input but go on repainting.
void ShowModalMessage(QWidget* parent, const QString& text);

// The same box with an error icon, for errors that escaped an event handler.
void ShowErrorBox(const QString& message);

}  // namespace app
