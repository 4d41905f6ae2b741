#pragma once

// Reads the numbers of one layout table. The first missing, malformed or absurd key is
// remembered and every later read yields 0, so a reader stays straight-line code and its error
// still names the exact key.

#include "common/result.h"
#include "oem/layout_types.h"
#include "oem/settings_text.h"

#include <optional>
#include <string>

namespace orln7a {

class LayoutKeys {
public:
    // No pixel value is anywhere near this; refusing larger ones keeps sums from overflowing.
    static constexpr int kLimit = 1000000;

    explicit LayoutKeys(const SettingsSection& table) : table_(table) {}

    int N(const std::string& key) {
        if (error_)
            return 0;
        const auto value = table_.Number(key);
        if (!value || *value < -kLimit || *value > kLimit) {
            Fail(MakeError("", "layout table " + table_.name() + ": key " + key +
                                   (value ? " is out of range" : " is missing or not a number")));
            return 0;
        }
        return *value;
    }
    // prefix_R, prefix_G, prefix_B.
    Rgb Colour(const std::string& prefix) {
        const int r = N(prefix + "_R");
        const int g = N(prefix + "_G");
        return Rgb{r, g, N(prefix + "_B")};
    }
    // prefix_X, prefix_Y.
    PixelPoint Point(const std::string& prefix) {
        const int x = N(prefix + "_X");
        return {x, N(prefix + "_Y")};
    }
    // Keeps the first error only.
    void Fail(Error error) {
        if (!error_)
            error_ = std::move(error);
    }
    const std::optional<Error>& error() const { return error_; }

private:
    const SettingsSection& table_;
    std::optional<Error> error_;
};

} // namespace orln7a
