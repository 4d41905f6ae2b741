/*
 * Checks the mapping from a key event to a Windows-style virtual key, starting from either an X11
 * keycode or a Qt key with its keypad flag. It also checks that the editor's key name and its
 * usage value match each virtual key. The table cases run through each source alone and then
 * through VirtualKeyOfKeyEvent, which combines them. Further tests cover keypad keys under NumLock
 * and keys with no mapping. A scan of every X11 keycode shows that each named virtual key can be
 * typed.
 */
#include "keys/platform_keys.h"

#include "keys/listener_keys.h"
#include "keys/usage_tables.h"

#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <set>
#include <string>

namespace orln7a {
namespace {

// X11 keycodes are the Linux input event codes shifted up by 8, so KEY_A (30) arrives as 38.
constexpr int X11(int inputCode) {
    return inputCode + 8;
}

// A key as X11 and Qt report it, the virtual key each gives, and what the editor calls it.
struct KeyCase {
    // Rows with 0 in this field, or in qtKey, skip the lookup from that source.
    int x11;          // 0: none
    int qtKey;        // 0: none
    bool keypad;      // Qt::KeypadModifier
    int virtualKey;   // from either source
    std::string name; // GetListenerKeyName
    int usage;        // GetUsageByVirtualKey
};

// Qt reports the shifted symbol, so Key_Exclam, Key_Plus and Key_Question must lead to the same
// virtual keys as the digit 1, the equals key and the slash key. Both Enter keys give 13, and with
// it the usage 0x28.
const KeyCase kKeyCases[] = {
    {X11(KEY_A), Qt::Key_A, false, 65, "A", 0x04},
    {X11(KEY_Z), Qt::Key_Z, false, 90, "Z", 0x1D},
    {X11(KEY_0), Qt::Key_0, false, 48, "0", 0x27},
    {X11(KEY_1), Qt::Key_Exclam, false, 49, "1", 0x1E},
    {X11(KEY_PAGEDOWN), Qt::Key_PageDown, false, 34, "Page Down", 0x4E},
    {X11(KEY_LEFT), Qt::Key_Left, false, 37, "Left Arrow", 0x50},
    {X11(KEY_DELETE), Qt::Key_Delete, false, 46, "Delete", 0x4C},
    {X11(KEY_SYSRQ), Qt::Key_Print, false, 44, "Print Screen", 0x46},
    {X11(KEY_ENTER), Qt::Key_Return, false, 13, "Enter", 0x28},
    {X11(KEY_SPACE), Qt::Key_Space, false, 32, "Space bar", 0x2C},
    {X11(KEY_F1), Qt::Key_F1, false, 112, "F1", 0x3A},
    {X11(KEY_F12), Qt::Key_F12, false, 123, "F12", 0x45},
    {X11(KEY_F24), Qt::Key_F24, false, 135, "F24", 0x73},
    {X11(KEY_KP5), Qt::Key_5, true, 101, "5 (numeric pad)", 0x5D},
    {X11(KEY_KP0), Qt::Key_0, true, 96, "0 (numeric pad)", 0x62},
    {X11(KEY_KPASTERISK), Qt::Key_Asterisk, true, 106, "Multiply (numeric pad)", 0x55},
    {X11(KEY_KPDOT), Qt::Key_Period, true, 110, "Decimal (numeric pad)", 0x63},
    {X11(KEY_KPENTER), Qt::Key_Enter, true, 13, "Enter", 0x28},
    {X11(KEY_MINUS), Qt::Key_Minus, false, 189, "OEM_Minus", 0x2D},
    {X11(KEY_EQUAL), Qt::Key_Plus, false, 187, "OEM_Plus", 0x2E},
    {X11(KEY_SLASH), Qt::Key_Question, false, 191, "OEM_2", 0x38},
    {X11(KEY_GRAVE), Qt::Key_AsciiTilde, false, 192, "OEM_3", 0x35},
    {X11(KEY_LEFTBRACE), Qt::Key_BracketLeft, false, 219, "OEM_4", 0x2F},
    {X11(KEY_APOSTROPHE), Qt::Key_QuoteDbl, false, 222, "OEM_7", 0x34},
    {X11(KEY_LEFTMETA), Qt::Key_Super_L, false, 91, "Left Windows", 0xE3},
    {X11(KEY_RIGHTMETA), Qt::Key_Super_R, false, 92, "Right Windows", 0xE7},
    {X11(KEY_COMPOSE), Qt::Key_Menu, false, 93, "Applications", 0x65},
    {X11(KEY_VOLUMEUP), Qt::Key_VolumeUp, false, 175, "Volume_Up", 0xC5},
    {X11(KEY_PLAYPAUSE), Qt::Key_MediaTogglePlayPause, false, 179, "Media_Play_Pause", 0xC3},
    {X11(KEY_HOMEPAGE), Qt::Key_HomePage, false, 172, "Browser_Home", 0xC9},
    // Sides come from X11 only; Qt knows the plain modifiers.
    {X11(KEY_LEFTCTRL), 0, false, 162, "Left Ctrl", 0xE0},
    {X11(KEY_RIGHTCTRL), 0, false, 163, "Right Ctrl", 0xE4},
    {X11(KEY_LEFTSHIFT), 0, false, 160, "Left Shift", 0xE1},
    {X11(KEY_RIGHTALT), Qt::Key_AltGr, false, 165, "Right Alt", 0xE6},
    {0, Qt::Key_Control, false, 17, "Ctrl", 0xE0},
    {0, Qt::Key_Shift, false, 16, "Shift", 0xE1},
    // Keypad keys with NumLock off are what Qt names them.
    {0, Qt::Key_Home, true, 36, "Home", 0x4A},
    {0, Qt::Key_Clear, true, 12, "Clear", 0x9C},
};

// Each row checks every lookup it has data for, and then the name and usage of the virtual key it
// expects.
TEST(PlatformKeys, KeysGiveTheNamesAndUsagesOfTheEditor) {
    for (const KeyCase& c : kKeyCases) {
        if (c.x11 != 0) {
            EXPECT_EQ(VirtualKeyFromX11KeyCode(c.x11), c.virtualKey) << c.name;
        }
        if (c.qtKey != 0) {
            EXPECT_EQ(VirtualKeyFromQtKey(c.qtKey, c.keypad), c.virtualKey) << c.name;
        }
        // When x11 is 0 the combined lookup must still work from the Qt key alone, as the Ctrl,
        // Shift, Home and Clear rows require.
        EXPECT_EQ(VirtualKeyOfKeyEvent(c.x11, c.qtKey, c.keypad), c.virtualKey) << c.name;
        EXPECT_EQ(GetListenerKeyName(c.virtualKey), c.name) << c.virtualKey;
        EXPECT_EQ(GetUsageByVirtualKey(c.virtualKey), c.usage) << c.name;
    }
}

// The keypad flag with a navigation key from Qt (Home, Clear, Delete) wins over the keypad digit
// that the X11 code names. Without the flag, the X11 keypad code still gives the keypad digit 103.
TEST(PlatformKeys, KeypadDigitsFollowNumLockAsQtReportsIt) {
    struct Case {
        int x11;
        int qtKey;
        bool keypad;
        int virtualKey;
    };
    const Case cases[] = {
        {X11(KEY_KP7), Qt::Key_7, true, 103},       // NumLock on
        {X11(KEY_KP7), Qt::Key_Home, true, 36},     // NumLock off
        {X11(KEY_KP7), Qt::Key_7, false, 103},      // the native code knows the keypad
        {X11(KEY_KP5), Qt::Key_Clear, true, 12},    // NumLock off
        {X11(KEY_KPDOT), Qt::Key_Delete, true, 46}, // NumLock off
        {X11(KEY_KPDOT), Qt::Key_Comma, true, 110}, // a layout with a decimal comma
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyOfKeyEvent(c.x11, c.qtKey, c.keypad), c.virtualKey) << c.qtKey;
    // Keys outside the tables give no key, not a wrong one.
    EXPECT_EQ(VirtualKeyFromX11KeyCode(X11(KEY_POWER)), 0);
    EXPECT_EQ(VirtualKeyFromX11KeyCode(0), 0);
    EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_Adiaeresis, false), 0);
    EXPECT_EQ(VirtualKeyOfKeyEvent(0, Qt::Key_unknown, false), 0);
}

// Every key the editor has a name for, other than those no PC keyboard under X11 sends, can
// be typed.
TEST(PlatformKeys, TheWholeKeyboardIsCovered) {
    // These virtual keys are left out of the coverage check. 16, 17 and 18 come from X11 only with
    // a side attached, as the Left and Right Ctrl and Shift rows above show.
    const std::set<int> notFromX11 = {12, 16, 17, 18, 41, 223, 255};
    std::set<int> typed;
    // The scan covers every 8-bit keycode, including the 0 to 7 that real X11 keycodes never use.
    for (int code = 0; code < 256; ++code) {
        if (const int virtualKey = VirtualKeyFromX11KeyCode(code)) {
            typed.insert(virtualKey);
            // GenericModifierKey must change exactly the sided keys 160 to 165 and return every
            // other virtual key unchanged.
            EXPECT_EQ(GenericModifierKey(virtualKey) == virtualKey,
                      virtualKey < 160 || virtualKey > 165);
        }
    }
    // A virtual key whose name is "None" has no name in the editor and is not required to be
    // typed.
    for (int virtualKey = 1; virtualKey < 256; ++virtualKey) {
        if (GetListenerKeyName(virtualKey) == "None" || notFromX11.contains(virtualKey))
            continue;
        EXPECT_TRUE(typed.contains(virtualKey)) << GetListenerKeyName(virtualKey);
    }
    // Every letter and every function key up to F24 must reach a usage other than 0 when it comes
    // from Qt.
    for (int qtKey = Qt::Key_A; qtKey <= Qt::Key_Z; ++qtKey)
        EXPECT_NE(GetUsageByVirtualKey(VirtualKeyFromQtKey(qtKey, false)), 0) << qtKey;
    for (int qtKey = Qt::Key_F1; qtKey <= Qt::Key_F24; ++qtKey)
        EXPECT_NE(GetUsageByVirtualKey(VirtualKeyFromQtKey(qtKey, false)), 0) << qtKey;
}

} // namespace
} // namespace orln7a
