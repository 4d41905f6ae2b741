/*
 * Reports errors with the English text of their key, or otherwise as an orln7a-ctl detail line.
 * Prints JSON indented by two spaces. Both Fail overloads return exit status 1.
 */
#include "app/ctl/ctl_common.h"

#include "oem/language_table.h"

#include <iostream>

namespace orln7a::ctl {

const LanguageLookup& English() {
    return BuiltInLanguageTables()[0];
}

int Fail(const Error& error) {
    // A key with no English text is treated like an empty key.
    const std::string message = error.key.empty() ? std::string() : English().Text(error.key);
    if (!message.empty())
        std::cerr << message << (error.detail.empty() ? "" : ": ") << error.detail << "\n";
    else
        std::cerr << "orln7a-ctl: " << error.detail << "\n";
    return 1;
}

int Fail(const std::string& detail) {
    return Fail(MakeError("", detail));
}

void PrintJson(const nlohmann::json& value) {
    std::cout << value.dump(2) << "\n";
}

} // namespace orln7a::ctl
