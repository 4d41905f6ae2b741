#pragma once

// The action buttons of the window chrome: read, apply, confirm, the three default images and
// the profile files. Each handler shows the pressed artwork on every copy, waits 110 ms
// (except "Read") and runs its device flow through the window's flow runner, so that a click
// while another operation runs does nothing.

#include "common/result.h"

#include <QObject>
#include <QString>

#include <functional>

namespace orln7a {

class TForm1;

class ActionButtons : public QObject {
    Q_OBJECT
public:
    explicit ActionButtons(TForm1& form);

    // Connects the action buttons of chrome copy `copy` (1..4), once its page is built.
    void Wire(int copy);

    void Btn_Read_0Click();
    void Btn_Apply_0Click();
    void Btn_Confirm_0Click();
    void Btn_Confirm1_1Click();
    void Btn_Confirm2_1Click();
    void Btn_Confirm3_1Click();
    void Btn_Save_0Click();
    void Btn_Load_0Click();

private:
    // The common front (pressed artwork, the wait, the device check), then `operation`, as one
    // operation of the flow runner. True when it ran and succeeded.
    bool Run(const QString& stem, bool wait, const std::function<Status()>& operation);
    void LoadDefault(const QString& stem, int imageNumber);

    TForm1& form_;
};

} // namespace orln7a
