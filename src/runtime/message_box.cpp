/*
 * Shows the program's modal messages with QMessageBox, each over m_parent and titled with
 * ProgramTitle, and provides two helpers for other output: a line on standard error and a path
 * shortened to fit a box.
 */
#include "message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
// Well within the narrowest screen a message box is laid out for.
constexpr int LongestPathInMessage = 400;
} // namespace

void QtMessageBox::MsgBox(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(ProgramTitle), text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtMessageBox::AskYesNo(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(ProgramTitle), text, QMessageBox::NoButton, m_parent);
    const QPushButton* yes = box.addButton(u"はい"_s, QMessageBox::YesRole);
    QPushButton* no = box.addButton(u"いいえ"_s, QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    // Because いいえ is both the default and the escape button, Enter, Escape and closing the box all
    // give false; only a click on はい returns true.
    return box.clickedButton() == yes;
}

void sayOnStandardError(const QString& text) {
    std::fprintf(stderr, "%s: %s\n", ProgramTitle, text.toLocal8Bit().constData());
    std::fflush(stderr);
}

QString pathForMessage(const QString& path) {
    return QFontMetrics(QApplication::font()).elidedText(path, Qt::ElideMiddle, LongestPathInMessage);
}
