// The macro page's library operations: new, rename, delete, import and export.

#include "macros/macro_dialogs.h"
#include "macros/macro_files.h"
#include "macros/macro_page.h"
#include "oem/language_table.h"
#include "oem/layout_plan.h"
#include "sync/editor_state.h"
#include "ui/message_seam.h"

#include <QListWidget>

#include <filesystem>

namespace orln7a {

namespace {

std::filesystem::path ToPath(const QString& chosen) {
    return std::filesystem::path(chosen.toStdString());
}

} // namespace

// One name dialog serves both creating and renaming; the step is carried in the callback to
// NameConfirmed.
void MacroPage::OpenNameDialog(NameStep step) {
    auto* dialog = new TForm3(&ctx_.window, ctx_.layout().dialogs.input, ctx_.text("FontName"),
                              ctx_.language(),
                              [this, step](const std::string& name) { NameConfirmed(step, name); });
    dialog_ = dialog;
    dialog->Open();
}

void MacroPage::Btn_NewClick() {
    HidePopups();
    // New is refused while inserting or when the book cannot take another macro.
    if (inserting_ || !ctx_.state.macroBook.CanCreate())
        return;
    OpenNameDialog(NameStep::New);
}

void MacroPage::Btn_NewMacroClick() {
    HidePopups();
    if (inserting_ || !ctx_.state.macroBook.CanCreate())
        return;
    // A macro made from the menu plays to its end unless told otherwise.
    options_.releaseStop = false;
    RefreshOptions();
    OpenNameDialog(NameStep::New);
}

void MacroPage::Btn_NewNameClick() {
    HidePopups();
    if (inserting_ || selected_ < 0)
        return;
    OpenNameDialog(NameStep::Rename);
}

void MacroPage::NameConfirmed(NameStep step, const std::string& name) {
    // An empty name is dropped without any message.
    if (name.empty())
        return;
    MacroBook& book = ctx_.state.macroBook;
    if (step == NameStep::Rename) {
        if (selected_ < 0)
            return;
        // A failed rename shows the book's error and stops before saving.
        if (Status renamed = book.Rename(static_cast<std::size_t>(selected_), name); !renamed) {
            ShowError(renamed.error());
            return;
        }
    } else {
        auto created = book.Create(name);
        if (!created) {
            ShowError(created.error());
            return;
        }
        // The new macro starts empty and selected.
        selected_ = static_cast<int>(*created);
        lines_.Clear();
    }
    // Both steps save the library and ask the page to redraw.
    SaveLibrary();
    ctx_.requestRefresh();
}

void MacroPage::Btn_DelPCMacroClick() {
    HidePopups();
    MacroBook& book = ctx_.state.macroBook;
    // The selection is checked against the book's count before removing.
    if (inserting_ || selected_ < 0 || selected_ >= static_cast<int>(book.Count()))
        return;
    book.Remove(static_cast<std::size_t>(selected_));
    SaveLibrary();
    lines_.Clear();
    // The selection moves back one: deleting index 3 selects 2, deleting index 0 of three leaves
    // 0, and an empty book gives -1.
    selected_ = book.Count() == 0 ? -1 : std::max(selected_ - 1, 0);
    if (selected_ >= 0)
        DecodeSelected();
    ctx_.requestRefresh();
    if (names_)
        names_->scrollToBottom();
}

std::optional<Bytes> MacroPage::AskImportFile() {
    const QString chosen = Dialogs().AskOpenFileName(&ctx_.window, "LoadFile(*.bin)");
    // A cancelled file dialog returns before the popups are hidden; a read failure shows its
    // error.
    if (chosen.isEmpty())
        return std::nullopt;
    HidePopups();
    auto bytes = ReadMacroFile(ToPath(chosen));
    if (!bytes) {
        ShowError(bytes.error());
        return std::nullopt;
    }
    return std::move(*bytes);
}

void MacroPage::Btn_ImportOneClick() {
    MacroBook& book = ctx_.state.macroBook;
    if (inserting_ || !book.CanImportOne())
        return;
    const auto bytes = AskImportFile();
    if (!bytes)
        return;
    auto imported = book.ImportOne(*bytes);
    if (!imported) {
        ShowError(imported.error());
        return;
    }
    // The imported macro becomes the selected one and is decoded before the library is saved.
    selected_ = static_cast<int>(*imported);
    DecodeSelected();
    SaveLibrary();
    ctx_.requestRefresh();
}

void MacroPage::Btn_ImportClick() {
    if (inserting_)
        return;
    const auto bytes = AskImportFile();
    if (!bytes)
        return;
    if (Status imported = ctx_.state.macroBook.ImportAll(*bytes); !imported) {
        ShowError(imported.error());
        return;
    }
    // After importing a whole library no macro is selected and the shown lines are cleared.
    selected_ = -1;
    lines_.Clear();
    SaveLibrary();
    ctx_.requestRefresh();
}

void MacroPage::Btn_ExportOneClick() {
    HidePopups();
    if (selected_ < 0)
        return;
    const QString chosen = Dialogs().AskSaveFileName(&ctx_.window, "SaveFile(*.bin)");
    if (chosen.isEmpty())
        return;
    // A failed write shows the book's error; nothing else changes.
    if (Status written = ctx_.state.macroBook.ExportOne(static_cast<std::size_t>(selected_),
                                                        MacroExportPath(ToPath(chosen)));
        !written)
        ShowError(written.error());
}

void MacroPage::Btn_ExportClick() {
    const QString chosen = Dialogs().AskSaveFileName(&ctx_.window, "SaveFile(*.bin)");
    // Unlike ExportOne, the popups are hidden only after the file dialog returns, whether or not a
    // file was chosen.
    HidePopups();
    if (chosen.isEmpty())
        return;
    if (Status written = ctx_.state.macroBook.ExportAll(MacroExportPath(ToPath(chosen))); !written)
        ShowError(written.error());
}

} // namespace orln7a
