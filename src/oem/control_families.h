#pragma once

// The families of named controls that several parts of the window walk: the chrome buttons, which
// exist once on each of pages 1 to 4 as a caption `Btn_<stem>_<n>` over its picture
// `Img_<stem>_<n>`, and the assignment menus with their entries. Every list of these names is
// derived from the tables here.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orln7a {

// What a chrome button does, and so which artwork family it wears.
enum class ChromeRole { Page, Action, Language, Minimise, Close };

struct ChromeButton {
    std::string_view stem;
    ChromeRole role;
    std::string_view startArt; // its picture before anything is selected
    int x, y;                  // designed place; the layout table moves the enabled ones
};

// The pages that carry the chrome, and so the suffixes _1 .. _4.
inline constexpr int kChromeCopies = 4;

// The side column and the header of the artwork: page buttons above the action buttons,
// language buttons in the header tray, minimise and close at the right.
inline constexpr std::array<ChromeButton, 18> kChromeButtons = {{
    {"Main", ChromeRole::Page, "SetS_03", 24, 84},
    {"Second", ChromeRole::Page, "SetS_01", 24, 124},
    {"Adv", ChromeRole::Page, "SetS_01", 24, 164},
    {"Breath", ChromeRole::Page, "SetS_01", 24, 204},
    {"Macro", ChromeRole::Page, "SetS_01", 24, 244},
    {"Confirm", ChromeRole::Action, "BtnS_01", 24, 304},
    {"Apply", ChromeRole::Action, "BtnS_01", 24, 340},
    {"Read", ChromeRole::Action, "BtnS_01", 24, 376},
    {"Confirm1", ChromeRole::Action, "BtnS_01", 24, 412},
    {"Confirm2", ChromeRole::Action, "BtnS_01", 24, 448},
    {"Confirm3", ChromeRole::Action, "BtnS_01", 24, 484},
    {"Save", ChromeRole::Action, "BtnS_01", 24, 520},
    {"Load", ChromeRole::Action, "BtnS_01", 24, 556},
    {"Lang1", ChromeRole::Language, "Lang_03", 24, 17},
    {"Lang2", ChromeRole::Language, "Lang_01", 140, 17},
    {"Lang3", ChromeRole::Language, "Lang_01", 256, 17},
    {"Mini", ChromeRole::Minimise, "MiniS_01", 964, 14},
    {"Exit", ChromeRole::Close, "ExitS_01", 990, 14},
}};

// The stems of one role, in table order ("Main", "Second", ... for the pages).
inline std::vector<std::string_view> ChromeStems(ChromeRole role) {
    std::vector<std::string_view> stems;
    for (const ChromeButton& b : kChromeButtons)
        if (b.role == role)
            stems.push_back(b.stem);
    return stems;
}

// "<prefix><stem>_<n>" for copy n = 1..4.
inline std::string ChromeCopyName(std::string_view prefix, std::string_view stem, int n) {
    return std::string(prefix) + std::string(stem) + "_" + std::to_string(n);
}

// An entry of an assignment menu. An entry that opens a submenu (or the macro name list) when
// the pointer rests on it names it, and carries a ">>" arrow.
struct MenuEntry {
    std::string_view name;
    std::string_view arrow; // empty: a leaf or a dialog entry
    std::string_view opens; // the submenu or list it opens
};

// An entry that assigns a function (or opens a dialog) when clicked.
constexpr MenuEntry Leaf(std::string_view name) {
    return {name, {}, {}};
}

enum class MenuRole { Main, Special, Sub };

struct MenuPanel {
    std::string_view name;
    MenuRole role;
    std::span<const MenuEntry> entries; // top to bottom
};

inline constexpr std::array<MenuEntry, 8> kMainMenuEntries = {{
    {"Key_Standard", "ST_Standard", "Pnl_MseKey"},
    {"Key_Special", "ST_Special", "Pnl_Special"},
    {"Key_Media", "ST_Media", "Pnl_Media"},
    {"Key_WWW", "ST_WWW", "Pnl_WWW"},
    {"Key_MyPC", "ST_MyPC", "Pnl_MyPC"},
    Leaf("Key_Assembly"),
    {"Key_Macro", "ST_Macro", "LB_Name"},
    Leaf("Key_FireMacro"),
}};
inline constexpr std::array<MenuEntry, 5> kMouseMenuEntries = {
    {Leaf("Key_Left"), Leaf("Key_Right"), Leaf("Key_Middle"), Leaf("Key_B4"), Leaf("Key_B5")}};
// The brand's list orders the special entries; this is every one it may name.
inline constexpr std::array<MenuEntry, 8> kSpecialMenuEntries = {{
    {"Key_CPIKey", "ST_CPIKey", "Pnl_CPIKey"},
    Leaf("Key_Fire"),
    Leaf("Key_AIMKey"),
    Leaf("Key_LEDMode"),
    Leaf("Key_LEDSwitch"),
    Leaf("Key_KeyMode"),
    Leaf("Key_KeyOff"),
    Leaf("Key_FnFire"),
}};
inline constexpr std::array<MenuEntry, 3> kDpiMenuEntries = {
    {Leaf("Key_CPI"), Leaf("Key_CPII"), Leaf("Key_CPID")}};
inline constexpr std::array<MenuEntry, 7> kMediaMenuEntries = {{
    Leaf("Key_PlayPause"),
    Leaf("Key_Stop"),
    Leaf("Key_PreviousTrack"),
    Leaf("Key_NextTrack"),
    Leaf("Key_VolumePlus"),
    Leaf("Key_VolumeMinus"),
    Leaf("Key_Mute"),
}};
inline constexpr std::array<MenuEntry, 7> kWebMenuEntries = {{
    Leaf("Key_WWWHome"),
    Leaf("Key_WWWSearch"),
    Leaf("Key_WWWBack"),
    Leaf("Key_WWWForward"),
    Leaf("Key_WWWStop"),
    Leaf("Key_WWWRefresh"),
    Leaf("Key_WWWFavorites"),
}};
inline constexpr std::array<MenuEntry, 4> kComputerMenuEntries = {
    {Leaf("Key_Computer"), Leaf("Key_Calculator"), Leaf("Key_EMail"), Leaf("Key_Desktop")}};

// The seven assignment menus of page 1, in the order they are stacked (later ones lie above).
inline constexpr std::array<MenuPanel, 7> kMenuPanels = {{
    {"Pnl_Main", MenuRole::Main, kMainMenuEntries},
    {"Pnl_MseKey", MenuRole::Sub, kMouseMenuEntries},
    {"Pnl_Special", MenuRole::Special, kSpecialMenuEntries},
    {"Pnl_CPIKey", MenuRole::Sub, kDpiMenuEntries},
    {"Pnl_Media", MenuRole::Sub, kMediaMenuEntries},
    {"Pnl_WWW", MenuRole::Sub, kWebMenuEntries},
    {"Pnl_MyPC", MenuRole::Sub, kComputerMenuEntries},
}};

// The list of macro names that the macro entry opens beside the main menu.
inline constexpr std::string_view kMacroNameList = "LB_Name";

} // namespace orln7a
