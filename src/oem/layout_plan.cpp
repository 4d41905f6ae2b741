/*
 * Turns one display set's layout table into a LayoutPlan: places, sizes, visibility, fonts and
 * colours for each control by name, plus shared colours and widths. PlanDisplaySet runs the
 * Planner's page passes in a fixed order. Each pass reads keys through LayoutKeys and writes into
 * plan_. The first missing or out-of-range key, or unknown image name, is kept and turns Finish
 * into an error. Dialog layouts are then read from the same table by PlanDialogs. Image sizes come
 * from LayoutInputs, and DefaultLayoutInputs supplies the skin's sizes.
 */
#include "oem/layout_plan.h"

#include "oem/control_families.h"
#include "oem/layout_keys.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <vector>

namespace orln7a {

namespace {

// Builds indexed names and keys: Num("lbl_DPI", 3, "Value") gives "lbl_DPI3Value", and
// Num("Btn_A", 4) gives "Btn_A4".
std::string Num(const std::string& prefix, int k, const std::string& suffix = {}) {
    return prefix + std::to_string(k) + suffix;
}

// Reads keys and builds the plan.
class Planner : public LayoutKeys {
public:
    // Keeps a reference to the inputs, so they must outlive the planner. The table reference is
    // held by LayoutKeys.
    Planner(const SettingsSection& table, const LayoutInputs& inputs)
        : LayoutKeys(table), inputs_(inputs) {}

    // Looks up the pixel size of a skin image in the inputs. An unknown name records an error,
    // like a missing key, and yields a zero size, so the pass runs on and Finish refuses the plan.
    PixelSize Image(const std::string& name) {
        const auto it = inputs_.imageSizes.find(name);
        if (it != inputs_.imageSizes.end())
            return it->second;
        Fail(MakeError("", "no size known for the skin image " + name));
        return {};
    }
    // Every setter goes through here. Settings that different passes make to one control name
    // therefore land on the same plan entry, and a later pass overwrites an earlier one.
    ControlPlan& C(const std::string& name) { return plan_.controls[name]; }
    void Move(const std::string& name, int x, int y) {
        C(name).x = x;
        C(name).y = y;
    }
    void Show(const std::string& name, bool on) { C(name).visible = on; }
    void Font(const std::string& name, int size) { C(name).fontSize = size; }
    void Text(const std::string& name, Rgb colour) { C(name).textColour = colour; }
    void Sized(const std::string& name, PixelSize size) {
        C(name).width = size.width;
        C(name).height = size.height;
    }

    void Chrome();
    void AssignmentPage();
    void SettingsPage();
    void LightingPage();
    void MacroPage();
    void GunPage();
    void CaptionLabels();

    // The first recorded error wins. Otherwise the plan is moved out, so this is the last call on
    // the planner.
    Result<LayoutPlan> Finish() {
        if (error())
            return *error();
        return std::move(plan_);
    }

private:
    // Image + label button group of the window chrome, applied to the four page copies.
    void ChromeGroup(const std::string& key, const std::string& control, const std::string& image,
                     bool inset);
    // X is read in its own statement because argument order is unspecified. A pair that is wholly
    // missing is then always reported by its _X key.
    void XY(const std::string& key, const std::string& name) {
        const int x = N(key + "_X");
        Move(name, x, N(key + "_Y"));
    }

    const LayoutInputs& inputs_;
    LayoutPlan plan_;
};

// A group is enabled only when key_Enable is exactly 1, and its X and Y are read only then, so a
// disabled group needs no position keys. The image size is looked up either way. Image and caption
// of each of the four copies are shown or hidden together.
void Planner::ChromeGroup(const std::string& key, const std::string& control,
                          const std::string& image, bool inset) {
    const bool enabled = N(key + "_Enable") == 1;
    int x = 0, y = 0;
    if (enabled) {
        x = N(key + "_X");
        y = N(key + "_Y");
    }
    const PixelSize size = Image(image);
    // The spacings are read from plan_, so Btn_Space_F and Btn_Space_B must be stored before any
    // inset group is laid out. Non-inset groups ignore them.
    const int spaceF = plan_.colours.btnSpaceF, spaceB = plan_.colours.btnSpaceB;
    for (int n = 1; n <= 4; ++n) {
        const std::string img = Num("Img_" + control + "_", n);
        const std::string lbl = Num("Btn_" + control + "_", n);
        Show(img, enabled);
        Show(lbl, enabled);
        if (!enabled)
            continue;
        Move(img, x, y);
        // An inset caption starts spaceF in from the image and ends spaceB short of its right
        // edge. With SetS_01 at 110x30, spaceF 10 and spaceB 5, the caption sits at x+10 and
        // measures 95x30.
        if (inset) {
            Move(lbl, x + spaceF, y);
            Sized(lbl, {size.width - spaceF - spaceB, size.height});
        } else {
            Move(lbl, x, y);
            Sized(lbl, size);
        }
    }
}

// Action captions take Size_A and Color_A on every copy, and page and language captions take
// Size_B and Color_B. Minimise and close get neither.
void Planner::Chrome() {
    const int sizeA = N("Size_A");
    const Rgb colourA = Colour("Color_A");
    for (int n = 1; n <= 4; ++n)
        for (const std::string_view b : ChromeStems(ChromeRole::Action)) {
            Font(ChromeCopyName("Btn_", b, n), sizeA);
            Text(ChromeCopyName("Btn_", b, n), colourA);
        }
    // Each pair ties a key number to a chrome stem and its artwork. For example, {8, Read} lays
    // out Btn_Read_n and Img_Read_n from Btn_A8_Enable, Btn_A8_X and Btn_A8_Y. The numbers follow
    // the table's keys, not the list order.
    const std::vector<std::pair<int, std::pair<const char*, const char*>>> aGroups = {
        {1, {"Confirm", "BtnS_01"}},  {2, {"Apply", "BtnS_01"}},    {8, {"Read", "BtnS_01"}},
        {3, {"Confirm1", "BtnS_01"}}, {5, {"Confirm2", "BtnS_01"}}, {6, {"Confirm3", "BtnS_01"}},
        {4, {"Exit", "ExitS_01"}},    {7, {"Mini", "MiniS_01"}}};
    // A-groups lay the caption exactly over its image, at the image's full size.
    for (const auto& [k, g] : aGroups)
        ChromeGroup(Num("Btn_A", k), g.first, g.second, false);

    const int sizeB = N("Size_B");
    const Rgb colourB = Colour("Color_B");
    for (int n = 1; n <= 4; ++n)
        for (const ChromeButton& b : kChromeButtons)
            if (b.role == ChromeRole::Page || b.role == ChromeRole::Language) {
                Font(ChromeCopyName("Btn_", b.stem, n), sizeB);
                Text(ChromeCopyName("Btn_", b.stem, n), colourB);
            }
    // Stored here, after the A-groups and before the B-groups, because only the inset B-groups use
    // the spacing.
    plan_.colours.btnSpaceF = N("Btn_Space_F");
    plan_.colours.btnSpaceB = N("Btn_Space_B");
    const std::vector<std::pair<int, std::pair<const char*, const char*>>> bGroups = {
        {1, {"Main", "SetS_01"}},   {2, {"Second", "SetS_01"}}, {4, {"Adv", "SetS_01"}},
        {5, {"Breath", "SetS_01"}}, {11, {"Macro", "SetS_01"}}, {6, {"Save", "BtnS_01"}},
        {7, {"Load", "BtnS_01"}},   {8, {"Lang1", "Lang_01"}},  {9, {"Lang2", "Lang_01"}},
        {10, {"Lang3", "Lang_01"}}};
    for (const auto& [k, g] : bGroups)
        ChromeGroup(Num("Btn_B", k), g.first, g.second, true);
}

// Lays out the button assignment page: the nine key captions and images, the three combo keys with
// their hints, and the colours and widths of the assignment menus.
void Planner::AssignmentPage() {
    const int sizeC = N("Size_C");
    const Rgb colourC = Colour("Color_C");
    for (int k = 1; k <= 9; ++k) {
        Font(Num("Key", k), sizeC);
        Text(Num("Key", k), colourC);
    }
    for (int k = 1; k <= 3; ++k) {
        // The combo key hints are one point smaller than the key captions.
        Font(Num("IB_ComboKey", k), sizeC - 1);
        Text(Num("IB_ComboKey", k), colourC);
    }
    XY("P1", "Img_P1");
    for (int k = 1; k <= 9; ++k) {
        const std::string key = Num("Key", k), img = Num("Img_Key", k);
        // A key is shown only when Key<k>_Enable is 1. Its place and the shared Key_Width are read
        // only for enabled keys, and caption and image share both.
        const bool enabled = N(key + "_Enable") == 1;
        Show(key, enabled);
        Show(img, enabled);
        if (!enabled)
            continue;
        const int x = N(key + "_X"), y = N(key + "_Y"), width = N("Key_Width");
        for (const std::string& name : {key, img}) {
            Move(name, x, y);
            C(name).width = width;
        }
    }
    for (int k = 1; k <= 3; ++k) {
        const std::string key = Num("ComboKey", k);
        const std::string img = Num("Img_ComboKey", k), hint = Num("IB_ComboKey", k);
        bool enabled = N(key + "_Enable") == 1;
        if (enabled) {
            const int x = N(key + "_X"), y = N(key + "_Y");
            Move(img, x, y);
            // The hint sits offset from its image by ComboKey_D across and ComboKey_H down. Place
            // keys are read only for enabled combo keys.
            Move(hint, x + N("ComboKey_D"), y + N("ComboKey_H"));
        }
        // comboKey3Enabled keeps the table's own switch. The inputs narrow only the visibility of
        // the third image and hint.
        if (k == 3) {
            plan_.comboKey3Enabled = enabled;
            // The gun-key hint only makes sense on mice with gun presets, in the gaming profile.
            enabled = enabled && inputs_.gdEnable && inputs_.gamingProfile;
        }
        Show(img, enabled);
        Show(hint, enabled);
    }
    // The hints take Combox_Width whether or not they are shown.
    const int comboWidth = N("Combox_Width");
    for (int k = 1; k <= 3; ++k)
        C(Num("IB_ComboKey", k)).width = comboWidth;

    LayoutColours& c = plan_.colours;
    c.menuFontSize = N("Size_G");
    c.menuText = Colour("Color_G");
    c.menuBack = Colour("Color_G_Back");
    const Rgb border = Colour("Color_G_Border");
    // Every assignment menu shares the menu background and border. So does the macro name list,
    // which also takes the menu font and text colour.
    for (const MenuPanel& panel : kMenuPanels) {
        C(std::string(panel.name)).background = c.menuBack;
        C(std::string(panel.name)).border = border;
    }
    const std::string names(kMacroNameList);
    C(names).background = c.menuBack;
    C(names).border = border;
    Font(names, c.menuFontSize);
    Text(names, c.menuText);
    c.menuHoverText = Colour("Color_G_SF");
    c.menuHoverBack = Colour("Color_G_SP");
    c.macro = Colour("Color_MACRO");
    c.macroListBack = Colour("Color_F_LBack");
    c.mainMenuWidth = N("M_L_W");
    C("Pnl_Main").width = c.mainMenuWidth;
    c.specialMenuWidth = N("SP_L_W");
    C("Pnl_Special").width = c.specialMenuWidth;
    // The CPI entry's arrow is placed 24 pixels in from the special menu's right edge, so it
    // follows SP_L_W: with a width of 180 it sits at x 156.
    C("ST_CPIKey").x = c.specialMenuWidth - 24;
    c.subMenuWidth = N("O_L_W");
    // Only Sub panels take O_L_W. The main and special menus keep the widths set just above.
    for (const MenuPanel& panel : kMenuPanels)
        if (panel.role == MenuRole::Sub)
            C(std::string(panel.name)).width = c.subMenuWidth;
}

void Planner::SettingsPage() {
    const int sizeD = N("Size_D");
    LayoutColours& c = plan_.colours;
    c.dpiSelected = Colour("Color_D_Selected");
    c.dpiNotSelected = Colour("Color_D_notSelected");
    // These small value labels and the two fire edits share Size_D and the not-selected DPI
    // colour. There are 3 fixed names, 33 speed ticks (11 for each of three sliders) and 7 DPI
    // value labels.
    std::vector<std::string> small = {"lbl_AIMKeyValue", "Edt_Repeat1", "Edt_DelayTime1"};
    for (int k = 1; k <= 11; ++k)
        for (const char* t : {"lbl_Spd", "lbl_DbSpd", "lbl_ScrSpd"})
            small.push_back(Num(t, k));
    for (int k = 1; k <= 7; ++k)
        small.push_back(Num("lbl_DPI", k, "Value"));
    for (const std::string& name : small) {
        Font(name, sizeD);
        Text(name, c.dpiNotSelected);
    }
    // The DPI captions get one point more here. CaptionLabels later sets their font again from
    // DPI_Lable_Size, and that value is the one kept.
    for (int k = 1; k <= 7; ++k)
        Font(Num("lbl_DPI", k), sizeD + 1);
    Font("lbl_AIMKey", sizeD + 1);
    Text("lbl_AIMKey", c.dpiSelected);
    const Rgb back = Colour("Color_D_Back"), border = Colour("Color_D_Border");
    for (const char* edit : {"Edt_Repeat1", "Edt_DelayTime1"}) {
        C(edit).background = back;
        C(edit).border = border;
    }
    XY("P2", "Img_P2");
    XY("FKCnt", "Edt_Repeat1");
    XY("FKDelay", "Edt_DelayTime1");
    const std::array<std::array<const char*, 3>, 3> checks = {
        {{"IsFireContinue", "Img_FireContinue", "lbl_FireContinue"},
         {"IsControl", "Img_IsControl", "lbl_IsControl"},
         {"IsScreen", "Img_IsScreen", "lbl_IsScreen"}}};
    // Each check image sits at its key, and its label starts 8 pixels further left, or 2 for the
    // third (IsScreen).
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const int x = N(std::string(checks[i][0]) + "_X");
        const int y = N(std::string(checks[i][0]) + "_Y");
        Move(checks[i][1], x, y);
        Move(checks[i][2], x - (i == 2 ? 2 : 8), y);
    }
    const int spdX = N("Spd_X"), spdY = N("Spd_Y"), spdD = N("Spd_D");
    const int dbX = N("DbSpd_X"), dbY = N("DbSpd_Y");
    const int scrX = N("ScrSpd_X"), scrY = N("ScrSpd_Y");
    const std::array<std::tuple<const char*, const char*, int, int>, 3> sliders = {
        {{"slider_Spd", "lbl_Spd", spdX, spdY},
         {"slider_DbSpd", "lbl_DbSpd", dbX, dbY},
         {"slider_SrcSpd", "lbl_ScrSpd", scrX, scrY}}};
    // Tick k of a slider is placed (k-1)*Spd_D + 4 right of the slider and 26 below it, and all
    // three sliders use Spd_D. With the slider at x 50 and Spd_D 20, tick 11 lands at x 254.
    for (const auto& [slider, tick, x, y] : sliders) {
        Move(slider, x, y);
        for (int k = 1; k <= 11; ++k)
            Move(Num(tick, k), x + (k - 1) * spdD + 4, y + 26);
    }
    const PixelSize frame = Image("Col_F");
    // The DPI slider range is 100 per step beyond the first: a dpiCount of 5 gives 400, while 0 or
    // a negative count is clamped to 1 and gives 0. The upper clamp keeps the product within int.
    const int rangeMax = (std::clamp(inputs_.dpiCount, 1, kLimit) - 1) * 100;
    for (int k = 1; k <= 7; ++k) {
        const std::string d = Num("DPI", k);
        // The swatch image, colour frame and colour label of slot k share DPIk_Color_X/_Y. The
        // frame and label are sized to the Col_F artwork.
        const int x = N(d + "_Color_X"), y = N(d + "_Color_Y");
        for (const std::string& name :
             {Num("Img_DPI", k, "Col"), Num("cs_DPI", k, "Col"), Num("lbl_DPI", k, "Col")})
            Move(name, x, y);
        Sized(Num("cs_DPI", k, "Col"), frame);
        Sized(Num("lbl_DPI", k, "Col"), frame);
        XY(d + "_Check", Num("Img_DPI", k));
        XY(d, Num("lbl_DPI", k));
        XY(d + "_Value", Num("lbl_DPI", k, "Value"));
        XY(d + "_Steps", Num("slider_DPI", k));
        // Read only so that a missing or out-of-range DPIk_Steps_D still refuses the table. The
        // value itself is not used.
        N(d + "_Steps_D");
        C(Num("slider_DPI", k)).rangeMax = rangeMax;
    }
    XY("AIMKey", "lbl_AIMKey");
    XY("AIMKey_Value", "lbl_AIMKeyValue");
    XY("AIMKey_Steps", "slider_DPI8");
    // Read only to require the key, as with DPIk_Steps_D.
    N("AIMKey_Steps_D");
    C("slider_DPI8").rangeMax = rangeMax;
    XY("DPI_Count", "cbb_DPICount");
    // The DPI count box is shown only when DPI_Count_Visible is exactly 1.
    Show("cbb_DPICount", N("DPI_Count_Visible") == 1);
    const Rgb sliderBack = Colour("Color_BG_Slider");
    // All eight DPI sliders, the three speed sliders and the breath slider share Color_BG_Slider.
    std::vector<std::string> all = {"slider_Spd", "slider_DbSpd", "slider_SrcSpd",
                                    "slider_Breath_Speed"};
    for (int k = 1; k <= 8; ++k)
        all.push_back(Num("slider_DPI", k));
    for (const std::string& s : all)
        C(s).background = sliderBack;
}

void Planner::LightingPage() {
    const int sizeE = N("Size_E");
    const Rgb colourE = Colour("Color_E");
    for (int k = 1; k <= 8; ++k) {
        Font(Num("lbl_MCULEDStep_", k), sizeE);
        Text(Num("lbl_MCULEDStep_", k), colourE);
    }
    for (int k = 1; k <= 10; ++k) {
        Font(Num("lbl_MCULEDNum_", k), sizeE);
        Text(Num("lbl_MCULEDNum_", k), colourE);
    }
    XY("P3", "Img_P3");
    XY("LEDOn", "Img_LEDOn");
    XY("LEDOff", "Img_LEDOff");
    // Maps table keys to control suffixes. They differ for the LED switch, where LEDSwitchOn
    // places Img_LCPIOn, and for the LED control options. Each option's label is drawn 4 left of
    // and 2 above its image.
    std::vector<std::pair<std::string, std::string>> options = {{"B4CPIOn", "B4CPIOn"},
                                                                {"B4CPIOff", "B4CPIOff"},
                                                                {"LEDSwitchOn", "LCPIOn"},
                                                                {"LEDSwitchOff", "LCPIOff"},
                                                                {"SaveKeyMode", "SaveKeyMode"},
                                                                {"NoSaveKeyMode", "NoSaveKeyMode"},
                                                                {"LED3Control", "MCULED3Control"},
                                                                {"LED6Control", "MCULED6Control"}};
    for (int k = 1; k <= 7; ++k) {
        options.push_back({Num("MCULEDMode", k), Num("MCULEDMode", k)});
        options.push_back({Num("RBLEDMode", k), Num("RBLEDMode", k)});
    }
    for (const auto& [key, control] : options) {
        const int x = N(key + "_X"), y = N(key + "_Y");
        Move("Img_" + control, x, y);
        Move("lbl_" + control, x - 4, y - 2);
    }
    const int numX = N("MCULEDNum_X"), numY = N("MCULEDNum_Y"), numD = N("MCULEDNum_D");
    // Number images are spaced by the Bar1_E width plus MCULEDNum_D. With numX 100, the default
    // width 26 and a gap of 4, image 3 starts at 160.
    const int segment = Image("Bar1_E").width;
    for (int k = 1; k <= 10; ++k) {
        const int x = numX + (k - 1) * (segment + numD);
        Move(Num("Img_MCULEDNum_", k), x, numY);
        // With numOrderDescending the labels run 10 down to 1, so lbl_MCULEDNum_10 sits under the
        // first image.
        const int label = inputs_.numOrderDescending ? 11 - k : k;
        Move(Num("lbl_MCULEDNum_", label), x, numY + 24);
    }
    const int stepX = N("MCULEDStep_X"), stepY = N("MCULEDStep_Y");
    // Read only to require the key.
    N("MCULEDStep_D");
    // The step images all go to x 9000 at the step row's height, while the breath slider takes the
    // step row's X and Y.
    for (int k = 1; k <= 8; ++k)
        Move(Num("Img_MCULEDStep_", k), 9000, stepY);
    Move("slider_Breath_Speed", stepX, stepY);
}

// Lays out the macro page: fonts and colours of its lists, edits and buttons, then the places of
// the name and content lists, delay options, loop options and the insert group.
void Planner::MacroPage() {
    const int sizeF = N("Size_F");
    LayoutColours& c = plan_.colours;
    c.macroText = Colour("Color_F");
    for (const char* name : {"LB_PCMacroName", "LB_macro", "CB_Insert", "Btn_New", "Btn_Start",
                             "Btn_InsertStart", "Btn_OK", "Btn_Cancel"})
        Font(name, sizeF);
    for (const char* name :
         {"Btn_New", "Btn_Start", "CB_Insert", "IB_InsertRecDelay", "IB_InsertDelayTime",
          "IB_InsertNoDelay", "lbl_Delay", "lbl_s_A", "Btn_InsertStart", "Btn_OK", "Btn_Cancel"})
        Text(name, c.macroText);
    c.macroListBack = Colour("Color_F_LBack");
    // The name list, content list and insert combo share the list background Color_F_LBack.
    for (const char* name : {"LB_PCMacroName", "LB_macro", "CB_Insert"})
        C(name).background = c.macroListBack;
    const Rgb border = Colour("Color_F_LBorder");
    // The six edits take the list border here, and the macro button text and background below.
    const std::array<const char*, 6> edits = {"Edt_Delay",  "Edt_Circle_Times", "Edt_InsertDelay",
                                              "edt_Repeat", "edt_XAxisValue",   "edt_YAxisValue"};
    for (const char* e : edits)
        C(e).border = border;
    c.macroButtonText = Colour("Color_F_Font");
    c.macroButtonBack = Colour("Color_F_Back");
    for (const char* name :
         {"Btn_NewMacro", "Btn_ImportOne", "Btn_Export", "Btn_Import", "Btn_ExportOne",
          "Btn_NewName", "Btn_DelPCMacro", "Btn_Del", "Btn_Insert", "Btn_Edit"}) {
        Text(name, c.macroButtonText);
        C(name).background = c.macroButtonBack;
    }
    for (const char* e : edits) {
        Text(e, c.macroButtonText);
        C(e).background = c.macroButtonBack;
    }
    for (const char* name : {"LB_PCMacroName", "LB_macro"})
        Text(name, c.macroButtonText);
    XY("P4", "Img_P4");
    XY("PCMacroName", "LB_PCMacroName");
    // The name list takes both height and width from keys; the content list takes only its width.
    C("LB_PCMacroName").height = N("PCMacroName_H");
    C("LB_PCMacroName").width = N("PCMacroName_W");
    XY("MacroContent", "LB_macro");
    C("LB_macro").width = N("MacroContent_W");
    c.macroNameHeight = N("MacroNameHeight");
    const std::array<std::array<const char*, 4>, 3> pairs = {
        {{"BtnNew", "Img_New", "Btn_New", "MacroS_01"},
         {"BtnStart", "Img_Start", "Btn_Start", "MacroS_03"},
         {"BtnDelete", "Img_Delete", "Btn_Delete", "MacroS_01"}}};
    // Each caption covers its image and is sized to its artwork: MacroS_03 for Start, MacroS_01
    // for New and Delete.
    for (const auto& [key, img, lbl, art] : pairs) {
        const int x = N(std::string(key) + "_X"), y = N(std::string(key) + "_Y");
        Move(img, x, y);
        Move(lbl, x, y);
        Sized(lbl, Image(art));
    }
    XY("DelayTime", "Gb_Delay");
    const std::array<std::array<const char*, 3>, 3> delays = {
        {{"RecDelay", "LED_RecDelay", "IB_RecDelay"},
         {"DelaySetting", "LED_DelayTime", "IB_DelayTime"},
         {"NoDelay", "LED_NoDelay", "IB_NoDelay"}}};
    for (const auto& [key, img, lbl] : delays) {
        const int x = N(std::string(key) + "_X"), y = N(std::string(key) + "_Y");
        Move(img, x, y);
        // Each delay option's label starts 2 pixels left of its image.
        Move(lbl, x - 2, y);
    }
    // Read only to require the key.
    N("RecDelay_H");
    XY("DelayEdit", "Edt_Delay");
    XY("CircleEdit", "Edt_Circle_Times");
    XY("ReleaseStop", "Img_ReleaseStop");
    XY("ReleaseContinue", "Img_ReleaseContiue");
    XY("CircleTimes", "Img_CircleTimes");
    XY("CircleAll", "Img_CircleAll");
    const int insX = N("Insert_X"), insY = N("Insert_Y");
    Move("Gb_Insert", insX, insY);
    Move("Img_InsertBase", insX + 10, insY + 10);
    XY("InsertList", "CB_Insert");
    const int irX = N("InsertRecDelay_X"), irY = N("InsertRecDelay_Y");
    const int irH = N("InsertRecDelay_H");
    const std::array<std::pair<const char*, const char*>, 3> insertOptions = {
        {{"LED_InsertRecDelay", "IB_InsertRecDelay"},
         {"LED_InsertDelayTime", "IB_InsertDelayTime"},
         {"LED_InsertNoDelay", "IB_InsertNoDelay"}}};
    // The three insert options are stacked InsertRecDelay_H apart. The third sits at irY + 2*irH,
    // for example 200 + 2*22 = 244.
    for (int i = 0; i < 3; ++i) {
        Move(insertOptions[i].first, irX, irY + i * irH);
        Move(insertOptions[i].second, irX - 2, irY + i * irH);
    }
    const int idX = N("InsertDelayEdit_X"), idY = N("InsertDelayEdit_Y");
    Move("Edt_InsertDelay", idX, idY);
    // lbl_Delay sits 74 left of the delay edit and lbl_s_A 44 right of it, both 2 lower.
    Move("lbl_Delay", idX - 74, idY + 2);
    Move("lbl_s_A", idX + 44, idY + 2);
    const int axX = N("InsertAxisEdit_X"), axY = N("InsertAxisEdit_Y");
    // The X, Y and repeat edits share one place, and their three labels share the spot 64 to its
    // left and 2 lower.
    for (const char* e : {"edt_XAxisValue", "edt_YAxisValue", "edt_Repeat"})
        Move(e, axX, axY);
    for (const char* l : {"lbl_XAxisValue", "lbl_YAxisValue", "lbl_Repeat"})
        Move(l, axX - 64, axY + 2);
    const std::array<std::array<const char*, 3>, 3> insertButtons = {
        {{"InsertBtnStart", "Img_InsertStart", "Btn_InsertStart"},
         {"InsertBtnOK", "Img_OK", "Btn_OK"},
         {"InsertBtnCancel", "Img_Cancel", "Btn_Cancel"}}};
    for (const auto& [key, img, lbl] : insertButtons) {
        const int x = N(std::string(key) + "_X"), y = N(std::string(key) + "_Y");
        Move(img, x, y);
        Move(lbl, x, y);
    }
    // The width is kept in the plan's colours and given to Pnl_PCMacro.
    c.macroButtonPanelWidth = N("Edit_PCMarco_Width");
    C("Pnl_PCMacro").width = c.macroButtonPanelWidth;
}

void Planner::GunPage() {
    const int sizeJ = N("Size_J");
    // The gun page buttons use the macro page's text colour Color_F. Size_J is used only for the
    // column edits.
    const Rgb textF = Colour("Color_F");
    Text("Btn_FireConfirm", textF);
    Text("Btn_FireExit", textF);
    const Rgb font = Colour("Color_J_Font"), back = Colour("Color_J_Back");
    const Rgb border = Colour("Color_J_Border");
    XY("P5", "Img_P5");
    const PixelSize gun = Image("Gun1_02");
    // Each of the seven fire presets has an image and a caption at the same place, with the
    // caption sized to Gun1_02.
    for (int k = 1; k <= 7; ++k) {
        const int x = N(Num("Fire", k, "_X")), y = N(Num("Fire", k, "_Y"));
        Move(Num("Img_Fire", k), x, y);
        Move(Num("Btn_Fire", k), x, y);
        Sized(Num("Btn_Fire", k), gun);
    }
    for (int k = 1; k <= 5; ++k)
        XY(Num("GunMode", k), Num("Img_GunMode", k));
    const PixelSize check = Image("CbS_D");
    for (int k = 1; k <= 3; ++k) {
        const int x = N(Num("RKFS", k, "_X")), y = N(Num("RKFS", k, "_Y"));
        Move(Num("Img_FireRKFS", k), x, y);
        Move(Num("lbl_FireRKFS", k), x - 2, y);
        // The option label sits 2 left of its check image and is 4 pixels larger each way: 20x20
        // with the default 16x16 CbS_D.
        Sized(Num("lbl_FireRKFS", k), {check.width + 4, check.height + 4});
    }
    const std::array<std::pair<const char*, const char*>, 5> columns = {
        {{"FireCnt", "Edt_FireCnt"},
         {"FireX", "Edt_FireX"},
         {"FireY", "Edt_FireY"},
         {"FireY_Offset", "Edt_FireYOffset"},
         {"FireTime", "Edt_FireTime"}}};
    // Three rows of five column edits give fifteen edits, each placed from its own key pair and
    // styled with Size_J and the Color_J colours.
    for (int k = 1; k <= 3; ++k)
        for (const auto& [key, edit] : columns) {
            // The offset keys carry the column number in the middle: FireY1_Offset_X.
            const std::string base =
                std::string(key) == "FireY_Offset" ? Num("FireY", k, "_Offset") : Num(key, k);
            // The offset edit also carries the number in the middle: for row 2 it is
            // Edt_FireY2Offset, while other columns give names such as Edt_FireCnt2.
            const std::string name = std::string(edit) == "Edt_FireYOffset"
                                         ? Num("Edt_FireY", k, "Offset")
                                         : Num(edit, k);
            XY(base, name);
            Font(name, sizeJ);
            Text(name, font);
            C(name).background = back;
            C(name).border = border;
        }
    const PixelSize frame = Image("Col_F");
    // The swatch image, colour frame and caption of colour k share FireColor<k>_X/_Y. The frame
    // and caption are sized to Col_F.
    for (int k = 1; k <= 3; ++k) {
        const int x = N(Num("FireColor", k, "_X")), y = N(Num("FireColor", k, "_Y"));
        for (const std::string& name :
             {Num("Img_FireColor", k), Num("cs_FireColor", k), Num("IB_FireColor", k)})
            Move(name, x, y);
        Sized(Num("cs_FireColor", k), frame);
        Sized(Num("IB_FireColor", k), frame);
    }
    const PixelSize button = Image("BtnS_01");
    // The FireCancel keys place the Img_FireExit and Btn_FireExit pair. Both captions are sized to
    // BtnS_01.
    for (const auto& [key, img, lbl] : std::array<std::array<const char*, 3>, 2>{
             {{"FireConfirm", "Img_FireConfirm", "Btn_FireConfirm"},
              {"FireCancel", "Img_FireExit", "Btn_FireExit"}}}) {
        const int x = N(std::string(key) + "_X"), y = N(std::string(key) + "_Y");
        Move(img, x, y);
        Move(lbl, x, y);
        Sized(lbl, button);
    }
}

// Places and styles the free-standing captions from their own keys. For each prefix P it reads
// P_Lable_X/_Y, P_Lable_R/_G/_B, P_Lable_Size and P_Lable_Width. For example, Marco_MS places
// lbl_MS from Marco_MS_Lable_X.
void Planner::CaptionLabels() {
    static const std::array<std::pair<const char*, const char*>, 44> captions = {{
        {"Fire_Key", "lbl_FireKey"},
        {"Fire_Key_Count", "lbl_Fire_Count"},
        {"Fire_Key_Time", "lbl_Fire_Time"},
        {"Fire_Key_Continue", "lbl_Fire_Continue"},
        {"Mouse_Speed", "lbl_Mouse_Speed"},
        {"Mouse_IsControl", "lbl_Is_Control"},
        {"Mouse_Double_Click", "lbl_Double_Click"},
        {"Mouse_Roller_Speed", "lbl_Roller_Speed"},
        {"Mouse_Roll_All_Screen", "lbl_Roll_All_Screen"},
        {"DPI_Setting", "lbl_DPI_Setting"},
        {"DPI_Value", "lbl_DPI_Value"},
        {"DPI_Note", "lbl_DPI_Note"},
        {"LED_Status", "lbl_LED_Status"},
        {"LED_On", "lbl_LEDOn"},
        {"LED_Off", "lbl_LEDOff"},
        {"LCPI_Status", "lbl_LLED_Status"},
        {"LCPI_On", "lbl_LCPIOn"},
        {"LCPI_Off", "lbl_LCPIOff"},
        {"MCPI_Status", "lbl_MCPI_Status"},
        {"MCPI_On", "lbl_B4CPIOn"},
        {"MCPI_Off", "lbl_B4CPIOff"},
        {"LED_Light_Status", "lbl_Led_Light"},
        {"LED_Light_All", "lbl_SaveKeyMode"},
        {"LED_Light_Half", "lbl_NoSaveKeyMode"},
        {"LED_Mode", "lbl_Led_Mode"},
        {"Marco_List", "lbl_Marco_List"},
        {"Marco_Content", "lbl_Marco_Content"},
        {"Marco_Record_Delay", "IB_RecDelay"},
        {"Marco_Delay_Setting", "IB_DelayTime"},
        {"Marco_No_Delay", "IB_NoDelay"},
        {"Marco_MS", "lbl_MS"},
        {"Marco_Stop_Release", "IB_ReleaseStop"},
        {"Marco_Stop_Over", "IB_ReleaseContiue"},
        {"Marco_Circle_Times", "IB_CircleTimes"},
        {"Marco_Circle_ALL", "IB_CircleAll"},
        {"Gun_Marco_Stop_Release", "lbl_Fire_Marco_Stop_Release"},
        {"Gun_Marco_Fire_Count", "lbl_Fire_Marco_Count"},
        {"Gun_Marco_Fire_Y", "lbl_Fire_Marco_Y"},
        {"Gun_Marco_Y_Offset", "lbl_Fire_Marco_Y_Offset"},
        {"Gun_Marco_Fire_Delay", "lbl_Fire_Marco_Delay"},
        {"Gun_Marco_Fire_Color", "lbl_Fire_Marco_Color"},
        {"LED_Effect_Setting", "lbl_LED_Effect_Setting"},
        {"LED_Effect_Slow", "lbl_LED_Effect_Slow"},
        {"LED_Effect_Fast", "lbl_LED_Effect_Fast"},
    }};
    for (const auto& [prefix, label] : captions) {
        const std::string p = std::string(prefix) + "_Lable";
        XY(p, label);
        Text(label, Colour(p));
        // The size is kept because the two release captions below take twice it as their height: a
        // size of 12 gives 24.
        const int size = N(p + "_Size");
        Font(label, size);
        C(label).width = N(p + "_Width");
        // The two release captions wrap onto a second line.
        if (std::string(label) == "IB_ReleaseStop" || std::string(label) == "IB_ReleaseContiue")
            C(label).height = 2 * size;
    }
    // All seven DPI captions share one colour, size and width under the DPI_Lable keys.
    const Rgb dpi = Colour("DPI_Lable");
    const int dpiSize = N("DPI_Lable_Size"), dpiWidth = N("DPI_Lable_Width");
    for (int k = 1; k <= 7; ++k) {
        Text(Num("lbl_DPI", k), dpi);
        Font(Num("lbl_DPI", k), dpiSize);
        C(Num("lbl_DPI", k)).width = dpiWidth;
    }
    const Rgb mode = Colour("LED_Mode_Option_Lable");
    const int modeSize = N("LED_Mode_Option_Lable_Size");
    // Mode option k places both the MCU and RB label of that number at the same spot, with the
    // same width. This replaces the places LightingPage gave them.
    for (int k = 1; k <= 7; ++k) {
        const std::string p = Num("LED_Mode_", k, "_Lable");
        const int x = N(p + "_X"), y = N(p + "_Y"), w = N(p + "_Width");
        for (const std::string& name : {Num("lbl_MCULEDMode", k), Num("lbl_RBLEDMode", k)}) {
            Move(name, x, y);
            C(name).width = w;
            Text(name, mode);
            Font(name, modeSize);
        }
    }
    const Rgb step = Colour("LED_Step_Option_Lable");
    const int stepSize = N("LED_Step_Option_Lable_Size");
    // Each step label has its own place and width but shares the step colour and size.
    for (int k = 1; k <= 8; ++k) {
        const std::string p = Num("LED_Step_", k, "_Lable");
        const std::string name = Num("lbl_MCULEDStep_", k);
        XY(p, name);
        C(name).width = N(p + "_Width");
        Text(name, step);
        Font(name, stepSize);
    }
    // Each wrap flag is set only when its key reads exactly 1.
    plan_.wrapReleaseStop = N("Marco_Stop_Over_Lable_Wrap") == 1;
    plan_.wrapReleaseContinue = N("Marco_Stop_Release_Lable_Wrap") == 1;
}

} // namespace

// Pixel sizes of the skin images that the passes look up through Image; the other inputs are left
// at their defaults. A looked-up image missing from this map makes the plan fail.
LayoutInputs DefaultLayoutInputs() {
    LayoutInputs in;
    in.imageSizes = {{"BtnS_01", {110, 27}},   {"SetS_01", {110, 30}},   {"Lang_01", {110, 27}},
                     {"ExitS_01", {20, 20}},   {"MiniS_01", {20, 20}},   {"KeyS_01", {170, 27}},
                     {"MacroS_01", {110, 27}}, {"MacroS_03", {110, 27}}, {"MacroBtnS_01", {44, 27}},
                     {"CbS_D", {16, 16}},      {"RdS_D", {15, 15}},      {"Bar1_E", {26, 18}},
                     {"Col_F", {18, 18}},      {"Gun1_02", {120, 56}}};
    return in;
}

// The pass order matters. CaptionLabels runs last, so its fonts, colours, places and widths
// replace those earlier passes gave the same labels, such as the DPI captions, LED mode labels and
// step labels.
Result<LayoutPlan> PlanDisplaySet(const SettingsSection& table, const LayoutInputs& inputs) {
    Planner p(table, inputs);
    p.Chrome();
    p.AssignmentPage();
    p.SettingsPage();
    p.LightingPage();
    p.MacroPage();
    p.GunPage();
    p.CaptionLabels();
    auto plan = p.Finish();
    // A planner error is returned before any dialog key is read, so the reported key is the first
    // bad one of the page passes.
    if (!plan)
        return plan;
    // Dialogs are read through their own LayoutKeys, so their error names the first bad dialog
    // key.
    auto dialogs = PlanDialogs(table);
    if (!dialogs)
        return dialogs.error();
    plan->dialogs = *dialogs;
    return plan;
}

} // namespace orln7a
