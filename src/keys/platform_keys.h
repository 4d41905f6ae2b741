#pragma once

// The one table from the keys the platform reports to Windows virtual-key codes, the key
// numbers every key name and usage table of the editor is keyed by (GetListenerKeyName,
// GetUsageByVirtualKey). The key capture dialogs and the macro recorder both take their keys
// from here. Punctuation keys are named by their place on a US keyboard (VK_OEM_*), as Windows
// names them, whatever the active layout prints on them.
//
// 0 stands for "no virtual key": the key is not one the editor knows.

namespace orln7a {

// An X11 hardware key code: the Linux input event code + 8, which is what
// QKeyEvent::nativeScanCode() reports on X11 and Wayland. Modifiers keep their side (left Ctrl
// 162, right Ctrl 163); keypad keys give their NumLock-on keys (keypad 7 is VK_NUMPAD7).
int VirtualKeyFromX11KeyCode(int keyCode);

// A Qt::Key value, for key events that carry no native code. `keypad` is whether
// Qt::KeypadModifier is set, which tells the keypad's digits and operators from the main
// keyboard's. Qt does not tell left from right for Shift, Ctrl and Alt: they give the generic
// keys 16, 17 and 18. Shifted symbols give the key that types them on a US keyboard.
int VirtualKeyFromQtKey(int qtKey, bool keypad);

// The key of a key event, as Windows would report it: from the native code when the table
// knows it, else from the Qt key. A keypad digit or decimal point that Qt names as a navigation
// key (NumLock off) gives that key, as Windows gives VK_HOME for keypad 7 then.
int VirtualKeyOfKeyEvent(int nativeScanCode, int qtKey, bool keypad);

// Windows reports the generic Shift, Ctrl and Alt keys (16, 17, 18) in key events and in raw
// keyboard input; this folds the left and right ones (160 to 165) into them. Other keys pass.
int GenericModifierKey(int virtualKey);

} // namespace orln7a
