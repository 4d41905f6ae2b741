/*
 * Turns a pressed virtual key into the dialog's text and macro line, folding left and right
 * modifiers into the generic ones first.
 */
#include "keys/one_key.h"

#include "keys/listener_keys.h"
#include "keys/platform_keys.h"
#include "keys/usage_tables.h"

namespace orln7a {

void OneKeyCapture::KeyDown(int virtualKey) {
    if (virtualKey <= 0)
        return;
    const int key = GenericModifierKey(virtualKey);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    usage_ = GetUsageByVirtualKey(key);
    text_ = std::string(GetListenerKeyName(key));
    // The usage byte is written as two hex digits from its nibbles, so usage 0x4E gives "4E".
    line_ = text_ + " CODE:" + (kind_ == KeyLineKind::Press ? "82" : "02") + kDigits[usage_ >> 4] +
            kDigits[usage_ & 0x0F];
}

} // namespace orln7a
