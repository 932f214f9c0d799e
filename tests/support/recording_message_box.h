#pragma once

#include "message_box.h"

#include <QStringList>

// Records each message and question instead of showing it; every question gets the answer set here.
class RecordingMessageBox final : public MessageBox {
public:
    void MsgBox(const QString& text) override { shown.append(text); }
    bool AskYesNo(const QString& text) override {
        asked.append(text);
        return answer;
    }
    QStringList shown;
    QStringList asked;
    bool answer = false;
};
