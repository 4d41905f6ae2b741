/*
 * Drives page 5. It looks up and wires the skin's gun buttons, sight images and three value
 * columns, fills those columns from the fire macro records behind the selected gun, and writes
 * edits back. OpenGunPage reads the fire macro area if it has not been loaded, shows the page and
 * selects gun 1. SelectGun and RefreshFromStore both go through ShowGun, which sets loading_ so
 * the text-change handlers ignore its own writes. ShowColumn saves each record's operand positions
 * in positions_, which EditChanged needs before it can store a value. ConfirmGun checks the
 * left-click rule, assigns the gun's fire code to the button and runs the write flow.
 */
#include "fire/gun_page.h"

#include "fire/gun_edits.h"
#include "fire/gun_presets.h"
#include "keys/button_assignment.h"
#include "oem/language_table.h"
#include "sync/device_flows.h"
#include "sync/editor_state.h"
#include "sync/flow_runner.h"
#include "ui/message_seam.h"
#include "ui/numeric_edit.h"
#include "ui/skin_controls.h"
#include "ui/skin_label.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <string>
#include <tuple>
#include <vector>

namespace orln7a {

namespace {

// Count of Img_GunMode images; ShowGun shows the range that each preset names.
constexpr int kSightImages = 5;
// Slot() uses a FireField's numeric value as the index into Column::edits, so each of these must
// stay below the array's size of 5.
constexpr std::array<FireField, 5> kFields = {FireField::Count, FireField::X, FireField::Y,
                                              FireField::YOffset, FireField::Interval};

// Turns 1-based gun, column, sight and record numbers into indices; 0 would wrap to a huge index,
// so callers must pass at least 1.
std::size_t At(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

std::size_t Slot(FireField field) {
    return static_cast<std::size_t>(field);
}

// Skin names of a column's edits; for example, YOffset in column 2 gives "Edt_FireY2Offset". These
// must match the names BuildGunPage creates.
QString EditName(FireField field, int column) {
    switch (field) {
    case FireField::Count:
        return QString("Edt_FireCnt%1").arg(column);
    case FireField::X:
        return QString("Edt_FireX%1").arg(column);
    case FireField::Y:
        return QString("Edt_FireY%1").arg(column);
    case FireField::YOffset:
        return QString("Edt_FireY%1Offset").arg(column);
    case FireField::Interval:
        return QString("Edt_FireTime%1").arg(column);
    }
    return {};
}

// The operand a field edits inside the record; the Y offset lives in its table instead.
std::optional<FireOperand> OperandOf(FireField field) {
    // ShowColumn and EditChanged dereference the result for every field but YOffset, so these four
    // cases must keep returning an operand.
    switch (field) {
    case FireField::Count:
        return FireOperand::Count;
    case FireField::X:
        return FireOperand::X;
    case FireField::Y:
        return FireOperand::Y;
    case FireField::Interval:
        return FireOperand::Interval;
    case FireField::YOffset:
        break;
    }
    return std::nullopt;
}

QColor ColourOf(const FireMacroColor& c) {
    return QColor(c.red, c.green, c.blue);
}

} // namespace

// A null from Require is stored as it is and left unwired; later code checks each pointer before
// use.
GunPage::GunPage(PageContext context, GunPageNavigation navigation)
    : ctx_(std::move(context)), navigation_(std::move(navigation)) {
    SkinControls& c = ctx_.controls;
    for (int g = 1; g <= kGunCount; ++g) {
        SkinLabel* gun = c.Require<SkinLabel>(QString("Btn_Fire%1").arg(g));
        guns_[At(g)] = gun;
        if (gun == nullptr)
            continue;
        connect(gun, &SkinLabel::clicked, this, [this, g] { SelectGun(g); });
        connect(gun, &SkinLabel::entered, this, [this, g] { GunEntered(g); });
        connect(gun, &SkinLabel::left, this, [this, g] { GunLeft(g); });
    }
    for (int k = 1; k <= kSightImages; ++k)
        sights_[At(k)] = c.Require<QWidget>(QString("Img_GunMode%1").arg(k));
    for (int k = 1; k <= kGunPageColumns; ++k) {
        Column& col = columns_[At(k)];
        col.checkArt = c.Require<QWidget>(QString("Img_FireRKFS%1").arg(k));
        col.check = c.Require<SkinLabel>(QString("lbl_FireRKFS%1").arg(k));
        if (col.check)
            connect(col.check, &SkinLabel::clicked, this, [this, k] { ToggleStopOnRelease(k); });
        for (const FireField field : kFields) {
            QLineEdit* edit = c.Require<QLineEdit>(EditName(field, k));
            col.edits[Slot(field)] = edit;
            if (edit == nullptr)
                continue;
            // X and the Y offset get the signed digit filter; count, Y and interval get the
            // unsigned one.
            const bool signedField = field == FireField::X || field == FireField::YOffset;
            SetDigitFilter(edit, signedField);
            // textChanged also fires on setText from code, which is why ShowGun sets loading_ and
            // blocks signals while it fills the boxes.
            connect(edit, &QLineEdit::textChanged, this,
                    [this, k, field] { EditChanged(k, field); });
        }
        col.swatch = c.Require<QWidget>(QString("cs_FireColor%1").arg(k));
        col.frame = c.Require<QWidget>(QString("Img_FireColor%1").arg(k));
        col.colour = c.Require<SkinLabel>(QString("IB_FireColor%1").arg(k));
        if (col.colour)
            connect(col.colour, &SkinLabel::clicked, this, [this, k] { PickColour(k); });
    }
    // Every row caption of column 1 toggles column 1's stop on release.
    for (const char* caption :
         {"lbl_Fire_Marco_Stop_Release", "lbl_Fire_Marco_Count", "lbl_Fire_Marco_Y",
          "lbl_Fire_Marco_Y_Offset", "lbl_Fire_Marco_Delay", "lbl_Fire_Marco_Color"})
        if (SkinLabel* l = c.Require<SkinLabel>(caption))
            connect(l, &SkinLabel::clicked, this, [this] { ToggleStopOnRelease(1); });
    // Confirm and Exit share the hover swap between BtnS_02 and BtnS_01; a click runs the member
    // function paired with them.
    for (const auto& [button, art, click] :
         {std::tuple{"Btn_FireConfirm", "Img_FireConfirm", &GunPage::ConfirmGun},
          std::tuple{"Btn_FireExit", "Img_FireExit", &GunPage::CancelGun}}) {
        SkinLabel* l = c.Require<SkinLabel>(button);
        if (l == nullptr)
            continue;
        // Copied into a QString so each lambda holds its own art name.
        const QString image = art;
        connect(l, &SkinLabel::clicked, this, click);
        connect(l, &SkinLabel::entered, this,
                [this, image] { ctx_.controls.SetArt(image, "BtnS_02"); });
        connect(l, &SkinLabel::left, this,
                [this, image] { ctx_.controls.SetArt(image, "BtnS_01"); });
    }
}

GunPage::~GunPage() = default;

void GunPage::RefreshFromStore() {
    // Redraws with syncKeyTypes false, so the records' key table entries are left as they are.
    ShowGun(false);
}

void GunPage::OpenGunPage(int button) {
    button_ = button;
    // keyModeShown() is offset by one to give the 1-based key mode that showKeyPage and
    // AssignButtonCode take.
    keyMode_ = ctx_.view.keyModeShown() + 1;
    // The area is read only while fireAreaLoaded is unset; any outcome other than Done returns
    // before the page is shown.
    if (!ctx_.state.fireAreaLoaded) {
        const FlowOutcome read =
            ctx_.flows.RunFlow([this] { return ctx_.flows.flows().ReadFireMacroArea(); });
        if (read != FlowOutcome::Done)
            return;
    }
    if (navigation_.showGunPage)
        navigation_.showGunPage();
    // Runs ShowGun(true), so every opening sets each of gun 1's records' key type from its
    // ReleaseMode.
    SelectGun(1);
}

void GunPage::SelectGun(int gun) {
    // A gun number outside 1..7 is ignored, and the current gun stays selected.
    if (!FindGunPreset(gun))
        return;
    options_.selectedGun = gun;
    ShowGun(true);
}

int GunPage::RecordOfColumn(int column) const {
    const auto preset = FindGunPreset(options_.selectedGun);
    if (!preset)
        return 0;
    // For gun 7 (first record 8, three columns), column 2 gives record 9 and column 4 gives 0.
    return preset->RecordOfColumn(column).value_or(0);
}

void GunPage::ShowGun(bool syncKeyTypes) {
    const auto preset = FindGunPreset(options_.selectedGun);
    if (!preset)
        return;
    loading_ = true;
    for (int k = 1; k <= kGunPageColumns; ++k) {
        Column& col = columns_[At(k)];
        // Columns past the preset's count are hidden; gun 6 shows columns 1 and 2, guns 1 to 5
        // only column 1.
        const bool shown = k <= preset->columns;
        for (QWidget* w : {col.checkArt, static_cast<QWidget*>(col.check), col.swatch, col.frame,
                           static_cast<QWidget*>(col.colour)})
            if (w)
                w->setVisible(shown);
        // Every edit is first reset to a read-only "0", so a hidden column or a missing operand
        // never shows an old value.
        for (QLineEdit* e : col.edits) {
            if (e == nullptr)
                continue;
            const QSignalBlocker block(e);
            e->setText("0");
            e->setReadOnly(true);
            e->setVisible(shown);
        }
        // Only columns with a record are filled, but all three check images are redrawn from
        // options_.
        if (const auto record = preset->RecordOfColumn(k))
            ShowColumn(k, *record, syncKeyTypes);
        ShowCheck(k);
    }
    // Sight k shows when firstSightImage <= k < firstSightImage + sightImages: images 1 and 2 for
    // gun 6, 3 to 5 for gun 7, and none for the others.
    for (int k = 1; k <= kSightImages; ++k)
        if (QWidget* sight = sights_[At(k)])
            sight->setVisible(preset->sightImages > 0 && k >= preset->firstSightImage &&
                              k < preset->firstSightImage + preset->sightImages);
    ShowGunArt();
    loading_ = false;
}

void GunPage::ShowColumn(int column, int record, bool syncKeyTypes) {
    Column& col = columns_[At(column)];
    EditorState& state = ctx_.state;
    // Records are 1-based, so record 8 is fireRecords[7].
    FireMacroRecord& rec = state.fireRecords[At(record)];
    const FireRecordScan scan = ScanFireMacroRecord(rec);
    // Kept for EditChanged, which can store only into operands found by this scan.
    positions_[At(record)] = scan.positions;
    // A ReleaseMode the editor does not know leaves the box as it was, and the record alone.
    if (scan.releaseModeKnown) {
        options_.stopOnRelease[At(column)] = scan.stopOnRelease;
        // Only a gun load writes the record's release mode back; a plain redraw just updates the
        // box.
        if (syncKeyTypes)
            StoreGunReleaseMode(rec, state.copy, record, scan.stopOnRelease);
    }
    const std::array<std::pair<FireField, int>, 4> values = {
        {{FireField::Count, scan.count},
         {FireField::X, scan.x},
         {FireField::Y, scan.y},
         {FireField::Interval, scan.intervalMs}}};
    for (const auto& [field, value] : values) {
        QLineEdit* e = col.edits[Slot(field)];
        if (e == nullptr)
            continue;
        const QSignalBlocker block(e);
        e->setText(QString::number(value));
        // A value the record has no operand for cannot be stored: its box is not editable.
        e->setReadOnly(!scan.positions.Of(*OperandOf(field)));
    }
    if (QLineEdit* e = col.edits[Slot(FireField::YOffset)]) {
        const QSignalBlocker block(e);
        // The Y offset comes from the copy and store tables rather than the record, so its box is
        // always editable.
        e->setText(QString::number(GunYOffsetOf(state.copy, state.store, record)));
        e->setReadOnly(false);
    }
    // The colour also comes from the tables, so the swatch shows it whatever the record holds.
    SetSwatch(column, ColourOf(GunColourOf(state.copy, state.store, record)));
}

void GunPage::ShowGunArt() {
    // Every gun's image is reset, so only the selected gun keeps its highlighted art.
    for (int g = 1; g <= kGunCount; ++g)
        ctx_.controls.SetArt(QString("Img_Fire%1").arg(g),
                             QString::fromStdString(GunImageName(g, g == options_.selectedGun)));
}

void GunPage::ShowCheck(int column) {
    ctx_.controls.SetArt(QString("Img_FireRKFS%1").arg(column),
                         options_.stopOnRelease[At(column)] ? "CbS_E" : "CbS_D");
}

void GunPage::SetSwatch(int column, const QColor& colour) {
    QWidget* swatch = columns_[At(column)].swatch;
    if (swatch == nullptr)
        return;
    ctx_.controls.SetBackground(swatch, colour);
    ctx_.controls.SetBorder(swatch, colour);
}

void GunPage::EditChanged(int column, FireField field) {
    // Ignores the changes that ShowGun's own writes cause.
    if (loading_)
        return;
    const int record = RecordOfColumn(column);
    Column& col = columns_[At(column)];
    QLineEdit* edit = col.edits[Slot(field)];
    QLineEdit* yEdit = col.edits[Slot(FireField::Y)];
    QLineEdit* offsetEdit = col.edits[Slot(FireField::YOffset)];
    // Every field is read together with the current Y, so both the Y box and the offset box must
    // exist.
    if (record == 0 || edit == nullptr || yEdit == nullptr || offsetEdit == nullptr)
        return;
    const int y = ReadFireField(FireField::Y, yEdit->text().toStdString()).value;
    const FireFieldInput input = ReadFireField(field, edit->text().toStdString(), y);
    // While ReadFireField reports the text as still being typed, nothing is stored.
    if (input.typing)
        return;
    if (input.replace) {
        // The nearest allowed value; showing it runs this handler once more, which stores it.
        edit->setText(QString::number(input.value));
        return;
    }
    EditorState& state = ctx_.state;
    if (field == FireField::YOffset) {
        (void)StoreGunYOffset(state.copy, state.store, record, input.value, y);
        return;
    }
    FireMacroRecord& rec = state.fireRecords[At(record)];
    // A record without the operand, or an empty one, has nothing to change: the edit is ignored.
    if (!SetFireOperand(rec, positions_[At(record)], *OperandOf(field), input.value))
        return;
    if (field == FireField::Y) {
        // A new Y step starts from no offset.
        {
            const QSignalBlocker block(offsetEdit);
            // Blocked so that resetting the box does not run this handler for the offset; the
            // store below saves the zero instead.
            offsetEdit->setText("0");
        }
        (void)StoreGunYOffset(state.copy, state.store, record, 0, input.value);
    }
}

void GunPage::ToggleStopOnRelease(int column) {
    // A column without a record, such as column 3 of gun 6, cannot be toggled. Column 1 always has
    // one, so the captions wired to it always act.
    const int record = RecordOfColumn(column);
    if (record == 0)
        return;
    bool& stop = options_.stopOnRelease[At(column)];
    // The box flips from the page's own state, not the record's, and the new value is then stored
    // into the record.
    stop = !stop;
    StoreGunReleaseMode(ctx_.state.fireRecords[At(record)], ctx_.state.copy, record, stop);
    ShowCheck(column);
}

void GunPage::PickColour(int column) {
    const int record = RecordOfColumn(column);
    if (record == 0)
        return;
    EditorState& state = ctx_.state;
    const QColor initial = ColourOf(GunColourOf(state.copy, state.store, record));
    const QColor chosen = Dialogs().AskColour(&ctx_.window, initial);
    // An invalid colour from the dialog leaves the store and the swatch untouched.
    if (!chosen.isValid())
        return;
    StoreGunColour(state.copy, state.store, record,
                   {static_cast<std::uint8_t>(chosen.red()),
                    static_cast<std::uint8_t>(chosen.green()),
                    static_cast<std::uint8_t>(chosen.blue())});
    SetSwatch(column, chosen);
}

void GunPage::ConfirmGun() {
    // Page 1 is brought back before any check, so a refused rule's message and the write flow both
    // run with page 1 in front.
    ctx_.controls.SetArt("Img_FireConfirm", "BtnS_03");
    if (navigation_.showKeyPage)
        navigation_.showKeyPage(keyMode_);
    const auto preset = FindGunPreset(options_.selectedGun);
    if (!preset)
        return;
    EditorState& state = ctx_.state;
    // Only button numbers 1..kButtonsPerKeyMode get the gun's code; for any other value only the
    // fire macros are written.
    if (button_ >= 1 && button_ <= kButtonsPerKeyMode) {
        // The guard compares names as page 1 shows them: the gun may not take the last left
        // click of the key mode.
        const std::vector<std::string> macroNames = MacroButtonNames(state);
        KeyNameSources sources;
        sources.eepromMode = state.eepromMode();
        sources.macroNames = macroNames;
        sources.gunKeyListLoaded = state.gunKeys.loaded;
        sources.gunKeySlots = state.gunKeys.codes;
        const LanguageTable& language = ctx_.language();
        // The names built here are the ones page 1 would show for this key mode, including gun-key
        // list slot names.
        const auto shown = ButtonNames(state.store, keyMode_, language, sources);
        const std::string gunName = language.Text(std::string(preset->nameKey));
        // A refused rule returns before both the assignment and the write.
        if (const Status rule = CheckLeftClickRule(shown, button_, gunName, language); !rule) {
            ctx_.showMessage(ctx_.text(QString::fromStdString(rule.error().key)));
            return;
        }
        const OemSettings& oem = state.oem.settings;
        (void)AssignButtonCode(state.store, state.copy, keyMode_, button_,
                               GunFireCode(*preset, oem.gun6Num, oem.gun7Num));
        if (ctx_.requestRefresh)
            ctx_.requestRefresh();
    }
    // A failed write has been reported by the runner; the assignment and the edits stay.
    (void)ctx_.flows.RunFlow([this] { return ctx_.flows.flows().WriteFireMacros(); });
}

void GunPage::CancelGun() {
    // Cancel writes nothing; the edits already made stay in the editor state.
    ctx_.controls.SetArt("Img_FireExit", "BtnS_03");
    if (navigation_.showKeyPage)
        navigation_.showKeyPage(keyMode_);
}

void GunPage::GunEntered(int gun) {
    // Hover always shows the highlighted image; GunLeft restores it unless that gun is selected.
    ctx_.controls.SetArt(QString("Img_Fire%1").arg(gun),
                         QString::fromStdString(GunImageName(gun, true)));
}

void GunPage::GunLeft(int gun) {
    ctx_.controls.SetArt(QString("Img_Fire%1").arg(gun),
                         QString::fromStdString(GunImageName(gun, gun == options_.selectedGun)));
}

} // namespace orln7a
