/*
 * Connects the skin labels of the chrome buttons to handlers, each of which runs one device flow
 * through Run. Run refuses to start while the flow runner is busy. Inside the runner's operation
 * it shows the pressed artwork on all four copies, optionally waits, and checks that a mouse is
 * open. Only then does it call the handler's flow, and it reports success only for a Done outcome.
 */
#include "app/action_buttons.h"

#include "app/device_controller.h"
#include "app/tform1.h"
#include "image/profile_file.h"
#include "ui/message_seam.h"
#include "ui/skin_controls.h"
#include "ui/skin_label.h"

#include <QFileInfo>

#include <filesystem>

namespace orln7a {

namespace {

// The pause that keeps the pressed artwork visible before the flow starts.
constexpr int kPressedWaitMs = 110;

std::filesystem::path ToPath(const QString& s) {
    // Goes through UTF-16 so that file names with non-ASCII characters keep them.
    return std::filesystem::path(s.toStdU16String());
}

} // namespace

ActionButtons::ActionButtons(TForm1& form) : form_(form) {}

void ActionButtons::Wire(int copy) {
    SkinControls& c = form_.controls();
    const std::array<std::pair<const char*, void (ActionButtons::*)()>, 8> handlers = {{
        {"Read", &ActionButtons::Btn_Read_0Click},
        {"Apply", &ActionButtons::Btn_Apply_0Click},
        {"Confirm", &ActionButtons::Btn_Confirm_0Click},
        {"Confirm1", &ActionButtons::Btn_Confirm1_1Click},
        {"Confirm2", &ActionButtons::Btn_Confirm2_1Click},
        {"Confirm3", &ActionButtons::Btn_Confirm3_1Click},
        {"Save", &ActionButtons::Btn_Save_0Click},
        {"Load", &ActionButtons::Btn_Load_0Click},
    }};
    // Labels are looked up as Btn_<stem>_<copy>, for example Btn_Save_3; a label missing from this
    // copy's page is skipped.
    for (const auto& [stem, handler] : handlers)
        if (SkinLabel* l = c.Label(QString("Btn_%1_%2").arg(stem).arg(copy)))
            connect(l, &SkinLabel::clicked, this, handler);
}

bool ActionButtons::Run(const QString& stem, bool wait, const std::function<Status()>& operation) {
    FlowRunner& runner = form_.device();
    if (runner.FlowRunning())
        return false;
    // The pressed look and the wait belong to the operation: a second click meanwhile is
    // refused like one during the transfer.
    const FlowOutcome outcome = runner.RunFlow([&]() -> Status {
        // Sets the pressed art on every copy, Img_<stem>_1 through Img_<stem>_4, not only the copy
        // that was clicked.
        for (int n = 1; n <= 4; ++n)
            form_.controls().SetArt(QString("Img_%1_%2").arg(stem).arg(n), "BtnS_03");
        if (wait)
            form_.WaitWithMessages(kPressedWaitMs);
        // Checked after the wait, still inside the operation, so a missing mouse ends it with
        // Str020 rather than a crash.
        if (!runner.deviceOpen())
            return MakeError("Str020", "no mouse is open");
        return operation();
    });
    return outcome == FlowOutcome::Done;
}

void ActionButtons::Btn_Read_0Click() {
    Run("Read", false, [this] { return form_.device().flows().ReadDevInfo(false); });
}

void ActionButtons::Btn_Apply_0Click() {
    Run("Apply", true, [this] { return form_.device().flows().DownloadParameter(); });
}

void ActionButtons::Btn_Confirm_0Click() {
    // On failure the user is told, and the window stays open with the changes still in it.
    if (!Run("Confirm", true, [this] { return form_.device().flows().DownloadParameter(); }))
        return;
    // Reached only when the download succeeded; the short pause lets the pressed look show before
    // the window closes.
    form_.WaitWithMessages(kPressedWaitMs);
    form_.close();
}

void ActionButtons::LoadDefault(const QString& stem, int imageNumber) {
    // imageNumber is 0-based, so Confirm1 loads image 0.
    Run(stem, true,
        [this, imageNumber] { return form_.device().flows().TLDefaultParameter(imageNumber); });
}

void ActionButtons::Btn_Confirm1_1Click() {
    LoadDefault("Confirm1", 0);
}
void ActionButtons::Btn_Confirm2_1Click() {
    LoadDefault("Confirm2", 1);
}
void ActionButtons::Btn_Confirm3_1Click() {
    LoadDefault("Confirm3", 2);
}

void ActionButtons::Btn_Save_0Click() {
    Run("Save", true, [this]() -> Status {
        const QString chosen = Dialogs().AskSaveFileName(&form_, "SaveFile(*.bin)");
        // A cancelled dialog returns Ok: the operation counts as successful with nothing saved.
        if (chosen.isEmpty())
            return Ok();
        const QFileInfo info(chosen);
        // The directory and the file name go to the target separately.
        const auto target =
            ProfileFileTarget(ToPath(info.absolutePath()), info.fileName().toStdString());
        return form_.device().flows().SaveProfile(target);
    });
}

void ActionButtons::Btn_Load_0Click() {
    Run("Load", true, [this]() -> Status {
        const QString chosen = Dialogs().AskOpenFileName(&form_, "LoadFile(*.bin)");
        if (chosen.isEmpty())
            return Ok();
        return form_.device().flows().LoadProfile(ToPath(chosen));
    });
}

} // namespace orln7a
