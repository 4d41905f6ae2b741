#include "oem/dialog_layout.h"

#include <optional>
#include <string>

namespace orln7a {

namespace {

class Reader {
public:
    explicit Reader(const SettingsSection& table) : table_(table) {}

    int N(const std::string& key) {
        if (error_)
            return 0;
        const auto value = table_.Number(key);
        if (!value) {
            error_ = MakeError("", "layout table " + table_.name() + ": key " + key +
                                       " is missing or not a number");
            return 0;
        }
        return *value;
    }
    PixelPoint P(const std::string& prefix) {
        const int x = N(prefix + "_X");
        return {x, N(prefix + "_Y")};
    }
    Rgb C(const std::string& prefix) {
        const int r = N(prefix + "_R");
        const int g = N(prefix + "_G");
        return {r, g, N(prefix + "_B")};
    }
    const std::optional<Error>& error() const { return error_; }

private:
    const SettingsSection& table_;
    std::optional<Error> error_;
};

// The keys of one dialog: `size` and `colour` name the font keys, `place` prefixes the title
// (T) and edit (C) keys, `button` prefixes the confirm, clear and close keys.
DialogLayout Read(Reader& r, const std::string& size, const std::string& colour,
                  const std::string& editColour, const std::string& place,
                  const std::string& button) {
    DialogLayout d;
    d.fontSize = r.N(size);
    d.text = r.C(colour);
    d.editText = r.C(editColour);
    d.title = r.P(place + "T");
    d.edit = r.P(place + "C");
    d.editWidth = r.N(place + "C_W");
    d.confirm = r.P(button + "_Cfm");
    d.clear = r.P(button + "_Clear");
    d.close = r.P(button + "_Close");
    return d;
}

} // namespace

Result<DialogLayouts> PlanDialogs(const SettingsSection& table) {
    Reader r(table);
    DialogLayouts d;
    d.assemblyKey = Read(r, "Size_J", "Color_K", "Color_K_AK", "AK", "AK");
    const char* boxes[] = {"MK_C", "MK_S", "MK_A", "MK_W"};
    for (std::size_t i = 0; i < d.assemblyKey.modifiers.size(); ++i)
        d.assemblyKey.modifiers[i] = r.P(boxes[i]);
    d.input = Read(r, "Size_L", "Color_L", "Color_L_MN", "MN", "MN");
    if (r.error())
        return *r.error();
    return d;
}

} // namespace orln7a
