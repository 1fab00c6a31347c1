#include "MessageBox.h"

#include "Application.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

TMessageBox::TMessageBox(QWidget* parent, const QString& text, bool isError) : QDialog(parent) {
    setWindowTitle(ApplicationTitle());
    setModal(true);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);

    Label = new QLabel(DisplayText(text), this);
    Label->setTextFormat(Qt::PlainText);
    Label->setWordWrap(true);
    Label->setTextInteractionFlags(Qt::NoTextInteraction);
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) Label->setMaximumWidth(screen->availableGeometry().width() / 2);

    auto* buttons = new QDialogButtonBox(Qt::Horizontal, this);
    Ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    Ok->setDefault(true);
    Ok->setAutoDefault(true);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    if (isError) {
        auto* icon = new QLabel(this);
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(size, size));
        row->addWidget(icon, 0, Qt::AlignTop);
    }
    row->addWidget(Label, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TMessageBox::DisplayText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

void TMessageBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    QRect frame = frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    move(frame.topLeft());
}

namespace {

// Shows the box until it is closed, then gives the keyboard back to the window it stood over,
// even where no window manager does it.
void RunBox(QWidget* parent, const QString& text, bool isError) {
    const QPointer<QWidget> window(parent);
    TMessageBox box(parent, text, isError);
    box.exec();
    if (window) window->activateWindow();
}

}  // namespace

void ShowModalMessage(QWidget* parent, const QString& text) { RunBox(parent, text, false); }

void ShowErrorBox(const QString& message) { RunBox(QApplication::activeWindow(), message, true); }
