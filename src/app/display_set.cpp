/*
 * Applies a display set to the window. It plans the set's layout table with measured picture sizes
 * and the OEM switches, then dresses the controls with artwork, menu fonts, slider pictures and
 * language captions. ApplyDisplaySet stores the plan in plan_, which ApplyToPage, ApplyMenuWidths
 * and ApplyLanguage read later, so a page built afterwards is dressed by the same plan without
 * planning again. SelectLanguage switches sets and goes back to the previous set when the new
 * table fails. Start-up artwork comes from a fixed table of picture names and the image controls
 * that wear them.
 */
#include "app/display_set.h"

#include "app/navigation.h"
#include "app/settings_overrides.h"
#include "app/tform1.h"
#include "oem/control_families.h"
#include "oem/language_captions.h"
#include "ui/message_seam.h"
#include "ui/page_controls.h"
#include "ui/skin_controls.h"
#include "ui/skin_images.h"
#include "ui/skin_label.h"
#include "ui/skin_slider.h"

#include <QApplication>
#include <QComboBox>

#include <array>

namespace orln7a {

namespace {

// Start-up pictures, always of set 1: image control, first artwork.
struct StartArt {
    // The picture every control named in this row wears before any display set is applied.
    QString art;
    std::vector<QString> controls;
};

// Four numbered copies of a control name: "Img_Web" gives Img_Web_1 through Img_Web_4. The chrome,
// language and caption code address controls through these four copies.
std::vector<QString> Copies(const QString& stem) {
    std::vector<QString> names;
    for (int n = 1; n <= 4; ++n)
        names.push_back(QString("%1_%2").arg(stem).arg(n));
    return names;
}

// Names stem+k+tail for each k from first to last inclusive. ("Img_DPI", 1, 7, "Col") gives
// Img_DPI1Col through Img_DPI7Col. When first is greater than last the list is empty.
std::vector<QString> Numbered(const QString& stem, int first, int last, const QString& tail = {}) {
    std::vector<QString> names;
    for (int k = first; k <= last; ++k)
        names.push_back(QString("%1%2%3").arg(stem).arg(k).arg(tail));
    return names;
}

// The rows are rebuilt on every call. SetStartArt walks them in order, so a control named in two
// rows ends up with the later row's picture.
std::vector<StartArt> StartArtwork() {
    std::vector<StartArt> rows;
    // The chrome's copies wear their table's first picture.
    for (const ChromeButton& b : kChromeButtons)
        rows.push_back(
            {QString::fromLatin1(b.startArt), Copies("Img_" + QString::fromLatin1(b.stem))});
    rows.push_back({"BtnS_01", {"Img_FireConfirm", "Img_FireExit"}});
    rows.push_back({"KeyS_01", Numbered("Img_Key", 1, 9)});
    rows.push_back({"WebS_01", Copies("Img_Web")});
    // The combo-key and fire-RKFS check boxes share one picture, so both lists go into a single
    // row.
    StartArt checks{"CbS_D", Numbered("Img_ComboKey", 1, 3)};
    for (const QString& n : Numbered("Img_FireRKFS", 1, 3))
        checks.controls.push_back(n);
    rows.push_back(checks);
    // The seven DPI colour frames and the three fire colour frames share Col_F.
    StartArt frames{"Col_F", Numbered("Img_DPI", 1, 7, "Col")};
    for (const QString& n : Numbered("Img_FireColor", 1, 3))
        frames.controls.push_back(n);
    rows.push_back(frames);
    rows.push_back({"Bar1_E", {"Img_MCULEDNum_1", "Img_MCULEDStep_1"}});
    rows.push_back(
        {"RdS_D",
         {"LED_DelayTime", "LED_NoDelay", "Img_ReleaseStop", "Img_CircleTimes", "Img_CircleAll"}});
    rows.push_back({"RdS_E", {"LED_RecDelay", "Img_ReleaseContiue"}});
    rows.push_back({"MacroS_01", {"Img_New", "Img_Delete", "Img_InsertStart"}});
    rows.push_back({"MacroS_03", {"Img_Start"}});
    rows.push_back({"MacroBtnS_01", {"Img_OK", "Img_Cancel"}});
    rows.push_back({"Gun1_02", {"Img_Fire1"}});
    // Each gun image k from 2 to 7 gets its own row, for example Gun3_01 on Img_Fire3. Img_Fire1
    // is set apart above with Gun1_02.
    for (int k = 2; k <= 7; ++k)
        rows.push_back({QString("Gun%1_01").arg(k), {QString("Img_Fire%1").arg(k)}});
    for (int k = 1; k <= 5; ++k)
        rows.push_back({QString("GunMode%1").arg(k), {QString("Img_GunMode%1").arg(k)}});
    return rows;
}

} // namespace

DisplaySet::DisplaySet(TForm1& form) : form_(form) {}

// Start with the two named large pictures, then add the small shared ones and each chrome button's
// start picture.
std::vector<SkinPrefetch> FirstPaintArtwork() {
    // The two large ones first: the window reaches for its background before anything else.
    std::vector<SkinPrefetch> pictures = {{"L1_BackGround", true}, {"L1_Back1"}};
    QStringList small = {"KeyS_01", "CbS_D", "WebS_01", "Slider_Thumb", "Slider_Ruler"};
    for (const ChromeButton& b : kChromeButtons)
        small << QString::fromLatin1(b.startArt);
    // Chrome buttons may share a start picture, or reuse one already listed. removeDuplicates
    // keeps only the first occurrence, so each picture is queued once.
    small.removeDuplicates();
    for (const QString& name : small)
        pictures.push_back({name});
    return pictures;
}

// Starts from the built-in sizes and replaces an entry only when its skin picture reports a valid
// size, so a missing picture keeps its default size.
LayoutInputs DisplaySet::MeasuredInputs() {
    LayoutInputs in = DefaultLayoutInputs();
    for (auto& [name, size] : in.imageSizes) {
        const QSize measured = SkinImageSize(QString::fromStdString(name));
        if (measured.isValid())
            size = {measured.width(), measured.height()};
    }
    return in;
}

// Builds the name from the current display set and the page, for example set 2 and page 3 give
// "L2_Back3". The page number is not range-checked.
QString DisplaySet::PanelArt(int page) const {
    return QString("L%1_Back%2").arg(form_.navigation().view().displaySet).arg(page);
}

// Always uses set-1 names, whatever display set is current: the background, the five panel
// pictures Img_P1 to Img_P5, then every start picture in the form.
void DisplaySet::LoadSkinImages() {
    SkinControls& c = form_.controls();
    form_.SetBackgroundArt("L1_BackGround");
    for (int p = 1; p <= 5; ++p)
        c.SetArt(QString("Img_P%1").arg(p), QString("L1_Back%1").arg(p));
    SetStartArt(form_);
}

// A control is dressed only when it exists and lies inside `within`. isAncestorOf is false for
// `within` itself, so that widget is never dressed.
void DisplaySet::SetStartArt(const QWidget& within) {
    SkinControls& c = form_.controls();
    for (const StartArt& row : StartArtwork())
        for (const QString& name : row.controls)
            if (const QWidget* w = c.Find(name); w != nullptr && within.isAncestorOf(w))
                c.SetArt(name, row.art);
}

void DisplaySet::ApplyToPage(int page) {
    SkinControls& c = form_.controls();
    // `page` must name a page the form has built: the pointer is dereferenced without a check.
    const QWidget* within = form_.page(page);
    SetStartArt(*within);
    c.SetArt(QString("Img_P%1").arg(page), PanelArt(page));
    // Reuses plan_ from the last ApplyDisplaySet and does not plan again.
    c.Apply(plan_, within);
    // The earlier whole-window pass counted this page's controls as unknown while the page was not
    // built. Now that they can be found, they are dropped from the list.
    unknownControls_.removeIf([&c](const QString& name) { return c.Find(name) != nullptr; });
    DressSliders(*within);
    ApplyLanguage(within);
}

void DisplaySet::DressSliders(const QWidget& within) {
    const QPixmap thumb = SkinPixmap("Slider_Thumb"), ruler = SkinPixmap("Slider_Ruler");
    for (SkinSlider* slider : within.findChildren<SkinSlider*>())
        slider->SetArtwork(thumb, ruler);
}

// For set 2 this reads the built-in text for that set and looks for section "org2". An empty text
// and a missing section are reported as separate errors, before anything in the window changes.
Status DisplaySet::ApplyDisplaySet() {
    const int n = form_.navigation().view().displaySet;
    // The built-in table, with the layout keys a run overrides (normally none).
    const std::string table = LayoutTableText(n);
    if (table.empty())
        return MakeError("", "layout table ORG" + std::to_string(n) + " is not built in");
    const SettingsText text = SettingsText::Parse(table);
    const SettingsSection* section = text.Section("org" + std::to_string(n));
    if (section == nullptr)
        return MakeError("", "layout table ORG" + std::to_string(n) + " has no section");
    return ApplyDisplaySet(*section);
}

// Planning happens before any control changes, so a failed plan returns with plan_ and the window
// as they were. numOrder 1 means descending, and the gaming profile is on when the shown key mode
// is 1.
Status DisplaySet::ApplyDisplaySet(const SettingsSection& layout) {
    const ViewState& view = form_.navigation().view();
    const int n = view.displaySet;
    LayoutInputs inputs = MeasuredInputs();
    const OemSettings& oem = form_.oemSettings();
    inputs.numOrderDescending = oem.numOrder == 1;
    inputs.gdEnable = oem.gdEnable;
    inputs.gamingProfile = view.keyModeShown() == 1;
    inputs.dpiCount = oem.dpiCount;
    auto plan = PlanDisplaySet(layout, inputs);
    if (!plan)
        return plan.error();
    plan_ = std::move(*plan);

    SkinControls& c = form_.controls();
    const QString set = QString("L%1_").arg(n);
    form_.SetBackgroundArt(set + "BackGround");
    // Sets the panel picture of the page in the window. When that page is 5 this step is skipped,
    // because Img_P5 is set on the next line in every case.
    if (view.windowPage() != 5)
        c.SetArt(QString("Img_P%1").arg(view.windowPage()), PanelArt(view.windowPage()));
    c.SetArt("Img_P5", PanelArt(5));

    // The list returned by this whole-window pass replaces the previous one outright.
    unknownControls_ = c.Apply(plan_);
    ApplyMenuWidths();
    DressSliders(form_);
    ApplyLanguage();
    // The layout pass reset visibility and captions; the pages show their state again.
    form_.RefreshUI();
    return Ok();
}

// For each menu panel that exists, every direct child takes the plan's menu font size (at least 1
// point) and text colour. Key_ entries are made 4 pixels narrower than the panel, so a 120-pixel
// panel gives 116. Arrows of the main menu are placed 24 pixels left of the planned main-menu
// width.
void DisplaySet::ApplyMenuWidths() {
    SkinControls& c = form_.controls();
    for (const MenuPanel& menu : kMenuPanels) {
        QWidget* panel = c.Find(QString::fromLatin1(menu.name));
        if (panel == nullptr)
            continue;
        const int width = panel->width();
        for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Entries and arrows share the menu's font size and text colour.
            QFont font = child->font();
            font.setPointSize(std::max(1, plan_.colours.menuFontSize));
            child->setFont(font);
            c.SetTextColour(child, ToQColor(plan_.colours.menuText));
            if (child->objectName().startsWith("Key_"))
                child->resize(width - 4, child->height());
            // The arrows of the main menu mark its entries that open a submenu.
            else if (child->objectName().startsWith("ST_") && menu.role == MenuRole::Main)
                child->move(plan_.colours.mainMenuWidth - 24, child->y());
        }
    }
    // The PC macro panel's Btn_ children are made 2 pixels narrower than the panel.
    if (QWidget* panel = c.Find("Pnl_PCMacro"))
        for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->objectName().startsWith("Btn_"))
                child->resize(panel->width() - 2, child->height());
}

// The font name and the title are stored even when `within` limits the pass. The Str200 text is
// handed to CaptionText as the bullet for every entry.
void DisplaySet::ApplyLanguage(const QWidget* within) {
    SkinControls& c = form_.controls();
    fontName_ = form_.LanguageText("FontName");
    c.SetFontFamily(fontName_, within);
    title_ = form_.LanguageText("Title");
    const std::string bullet = form_.LanguageText("Str200").toStdString();
    // The control of that name when it is one this pass dresses.
    auto target = [&c, within](const QString& name) -> QWidget* {
        QWidget* w = c.Find(name);
        return w != nullptr && (within == nullptr || within->isAncestorOf(w)) ? w : nullptr;
    };
    for (const CaptionEntry& e : LanguageCaptions()) {
        std::string text =
            CaptionText(e, form_.LanguageText(QString::fromLatin1(e.key)).toStdString(), bullet);
        const QString name = QString::fromLatin1(e.control);
        // The two release captions are wrapped at their dash only when the current plan asks for
        // it.
        if ((name == "IB_ReleaseStop" && plan_.wrapReleaseStop) ||
            (name == "IB_ReleaseContiue" && plan_.wrapReleaseContinue))
            text = WrapAtDash(text);
        const QString caption = QString::fromStdString(text);
        switch (e.form) {
        case CaptionEntry::Form::Copies:
            for (const QString& copy : Copies(name))
                if (target(copy))
                    c.SetCaption(copy, caption);
            break;
        // Pads the combo with empty items until the index exists. With one item and index 3, three
        // items are added, giving indices 1 to 3, and then item 3 gets the caption.
        case CaptionEntry::Form::ComboItem:
            if (auto* combo = qobject_cast<QComboBox*>(target(name))) {
                while (combo->count() <= e.index)
                    combo->addItem(QString());
                combo->setItemText(e.index, caption);
            }
            break;
        // Left-aligned entries get the caption first and the alignment after it. Both steps are
        // skipped when the control is outside the pass.
        case CaptionEntry::Form::LeftPlain:
            if (target(name) == nullptr)
                break;
            c.SetCaption(name, caption);
            if (auto* label = c.Label(name))
                label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            break;
        // Every other form sets the caption on the single control of that name.
        default:
            if (target(name))
                c.SetCaption(name, caption);
            break;
        }
    }
}

// Values outside 1..3 are ignored. The chosen language's four image copies wear Lang_03 and the
// other languages' copies wear Lang_01. The insert combo's index is saved here and put back after
// the pass, so the combo keeps the user's choice.
void DisplaySet::SelectLanguage(int n) {
    if (n < 1 || n > 3)
        return;
    SkinControls& c = form_.controls();
    for (int lang = 1; lang <= 3; ++lang)
        for (const QString& img : Copies(QString("Img_Lang%1").arg(lang)))
            c.SetArt(img, lang == n ? "Lang_03" : "Lang_01");
    auto* insert = c.Get<QComboBox>("CB_Insert");
    const int insertItem = insert ? insert->currentIndex() : -1;
    const int before = form_.navigation().view().displaySet;
    form_.navigation().SetDisplaySet(n);
    // On failure the previous set is restored and applied again, and its own status is discarded.
    // The message shows the failed table's detail under the title.
    if (const Status applied = ApplyDisplaySet(); !applied) {
        // A broken table must not leave half a display set: back to the one that worked.
        form_.navigation().SetDisplaySet(before);
        (void)ApplyDisplaySet();
        Dialogs().ShowMessage(&form_, title_, QString::fromStdString(applied.error().detail));
    }
    if (insert)
        insert->setCurrentIndex(insertItem);
    // The title, the page view and the caption roll are refreshed after both success and rollback.
    form_.SetApplicationTitle(title_);
    form_.navigation().RefreshAPPage();
    form_.navigation().ResetRolling();
}

} // namespace orln7a
