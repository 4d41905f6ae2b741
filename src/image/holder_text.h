#pragma once

// Text held by edit-box holders, turned into image bytes and back. Edit boxes never refuse
// input: a number outside its range becomes the nearest allowed value, and text that is no
// number at all leaves the image byte as it was.

#include "common/bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace orln7a {

// An optionally signed decimal number ("12", "-5", "+7"); anything else is empty. Values too
// large for an int saturate, so that clamping still gives the nearest allowed value.
std::optional<int> ParseHolderNumber(std::string_view text);

// The number in `text` clamped to [low, high], or empty when the text is no number.
std::optional<int> ClampedNumber(std::string_view text, int low, int high);

// What a numeric edit box allows: its range, and what an emptied box becomes.
struct NumericRange {
    int low = 0;
    int high = 0;
    int empty = 0;
};

// The text a numeric edit box shows after the user changed it to `text`. Edit boxes never refuse
// input: anything but digits and a leading minus is dropped, an empty box takes the range's
// default, a number outside the range becomes the nearest allowed value, and a lone "-" is kept
// as it is while the user goes on typing. Well-formed text in range comes back unchanged.
std::string NormaliseNumericText(std::string_view text, const NumericRange& range);

// The identifier edit boxes (edt_VendorID, edt_ProductID) hold up to three digits; an empty box,
// anything but digits, or a value above 255 becomes "255", the generic identifier.
std::string NormaliseIdentifierText(std::string_view text);

} // namespace orln7a
