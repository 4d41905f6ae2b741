#include "oem/dialog_layout.h"

#include "oem/layout_keys.h"

#include <optional>
#include <string>

namespace orln7a {

namespace {

// The keys of one dialog: `size` and `colour` name the font keys, `place` prefixes the title
// (T) and edit (C) keys, `button` prefixes the confirm, clear and close keys.
DialogLayout Read(LayoutKeys& r, const std::string& size, const std::string& colour,
                  const std::string& editColour, const std::string& place,
                  const std::string& button) {
    DialogLayout d;
    d.fontSize = r.N(size);
    d.text = r.Colour(colour);
    d.editText = r.Colour(editColour);
    d.title = r.Point(place + "T");
    d.edit = r.Point(place + "C");
    d.editWidth = r.N(place + "C_W");
    d.confirm = r.Point(button + "_Cfm");
    d.clear = r.Point(button + "_Clear");
    d.close = r.Point(button + "_Close");
    return d;
}

} // namespace

Result<DialogLayouts> PlanDialogs(const SettingsSection& table) {
    LayoutKeys r(table);
    DialogLayouts d;
    d.assemblyKey = Read(r, "Size_J", "Color_K", "Color_K_AK", "AK", "AK");
    const char* boxes[] = {"MK_C", "MK_S", "MK_A", "MK_W"};
    for (std::size_t i = 0; i < d.assemblyKey.modifiers.size(); ++i)
        d.assemblyKey.modifiers[i] = r.Point(boxes[i]);
    d.input = Read(r, "Size_L", "Color_L", "Color_L_MN", "MN", "MN");
    if (r.error())
        return *r.error();
    return d;
}

} // namespace orln7a
