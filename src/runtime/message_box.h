#pragma once

#include <QString>

class QWidget;

// Modal messages with the program's title and no icon.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    // A message with an OK button.
    virtual void MsgBox(const QString& text) = 0;
    // A question with the buttons はい and いいえ, いいえ the default; true for はい.
    virtual bool AskYesNo(const QString& text) = 0;
};

class QtMessageBox final : public MessageBox {
public:
    explicit QtMessageBox(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget* parent) { m_parent = parent; }
    void MsgBox(const QString& text) override;
    bool AskYesNo(const QString& text) override;

private:
    QWidget* m_parent;
};

inline constexpr auto ProgramTitle = "Velmora";

// A message for a program that has no window left to show it in: on standard error, after the program's title.
void sayOnStandardError(const QString& text);

// path as a message shows it: shortened in its middle, with "…", to a width that a message box shows whole on
// one line of the screen.
QString pathForMessage(const QString& path);
