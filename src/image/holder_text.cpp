/*
 * Parses and normalises the text of numeric and identifier edit boxes; both normalisers build on
 * ParseHolderNumber's saturating parse.
 */
#include "image/holder_text.h"

#include <algorithm>
#include <limits>

namespace orln7a {

std::optional<int> ParseHolderNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    constexpr long long kLimit = std::numeric_limits<int>::max();
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Saturates at INT_MAX so long digit strings never overflow: "99999999999" parses as
        // 2147483647 and still clamps to the range's top.
        value = std::min(value * 10 + (c - '0'), kLimit);
    }
    // The magnitude is at most INT_MAX, so the negated value always fits an int.
    return static_cast<int>(negative ? -value : value);
}

std::optional<int> ClampedNumber(std::string_view text, int low, int high) {
    const auto value = ParseHolderNumber(text);
    if (!value)
        return std::nullopt;
    return std::clamp(*value, low, high);
}

std::string NormaliseNumericText(std::string_view text, const NumericRange& range) {
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A minus is kept only as the first character: "1-2" keeps "12".
        if ((c >= '0' && c <= '9') || (c == '-' && i == 0))
            kept.push_back(c);
    }
    // A lone "-" survives only when negatives are allowed; otherwise it, like empty text, becomes
    // range.empty. Example: range {1, 10, 5} with "a15" keeps "15" and shows "10".
    if (kept == "-" && range.low < 0)
        return kept;
    const auto value = ClampedNumber(kept, range.low, range.high);
    if (!value)
        return std::to_string(range.empty);
    return std::to_string(*value);
}

std::string NormaliseIdentifierText(std::string_view text) {
    const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    // digitsOnly guarantees the parse succeeds here; "300" and "" both give "255".
    if (!digitsOnly || *ParseHolderNumber(text) > 255)
        return "255";
    return std::string(text);
}

} // namespace orln7a
