/*
 * Parses the built-in settings texts into sections of name=value entries and answers lookups on
 * them. SettingsText::Parse splits the text into lines, and SettingsText::AddLine routes each line
 * to the open section. SettingsSection keeps every line in order, plus a case-blind map from each
 * entry name to its first line. Text, Number and Flag all go through Find, and Number converts the
 * value with ParseDecimal.
 */
#include "oem/settings_text.h"

#include <charconv>

namespace orln7a {

namespace {

bool IsBlankOrControl(char c) {
    // Space and every control byte below it count as blanks. Bytes from 0x80 up are kept, so 8-bit
    // text is never trimmed away.
    return static_cast<unsigned char>(c) <= 0x20;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string_view TrimSettingsText(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

// The sign is stripped before from_chars and applied afterwards, with the value held in a long
// long. So "-2147483648" passes, while "2147483648" and any value too large for a long long are
// refused. Trailing text, as in "12a", fails the end check.
std::optional<int> ParseDecimal(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    std::string_view digits = text;
    bool negative = false;
    if (digits.front() == '+' || digits.front() == '-') {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty())
        return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

void SettingsSection::AddLine(std::string_view raw) {
    const std::string_view line = TrimSettingsText(raw);
    if (line.empty() || line.front() == ';')
        return;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) {
        // Kept in order but left out of firstEntry_, so Find can never return it.
        lines_.push_back(Line{{}, std::string(line), false});
        return;
    }
    lines_.push_back(Line{std::string(TrimSettingsText(line.substr(0, eq))),
                          std::string(TrimSettingsText(line.substr(eq + 1))), true});
    // try_emplace leaves an existing name alone. After "Web=a" and then "web=b", Find("WEB") gives
    // "a".
    firstEntry_.try_emplace(lines_.back().name, lines_.size() - 1); // the first one wins
}

std::size_t SettingsSection::NameHash::operator()(std::string_view name) const {
    // Lower-casing before hashing makes names that differ only in case hash alike. The map needs
    // this because NameEqual treats such names as equal.
    std::size_t hash = 14695981039346656037ull; // FNV-1a over the lower-cased bytes
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(AsciiLower(c))) * 1099511628211ull;
    return hash;
}

bool SettingsSection::NameEqual::operator()(std::string_view a, std::string_view b) const {
    return EqualsIgnoringAsciiCase(a, b);
}

std::optional<std::string_view> SettingsSection::Find(std::string_view key) const {
    const auto found = firstEntry_.find(key);
    if (found == firstEntry_.end())
        return std::nullopt;
    // The view points into the stored line. It holds only while the section lives and takes no
    // further lines.
    return std::string_view(lines_[found->second].value);
}

std::string SettingsSection::Text(std::string_view key, std::string_view fallback) const {
    const auto v = Find(key);
    return std::string(v ? *v : fallback);
}

std::optional<int> SettingsSection::Number(std::string_view key) const {
    const auto v = Find(key);
    if (!v)
        return std::nullopt;
    return ParseDecimal(*v);
}

bool SettingsSection::Flag(std::string_view key) const {
    // Any value that parses to 1 counts. So "01" and "+1" are on, while "true" or an absent key is
    // off.
    return Number(key) == 1;
}

SettingsText SettingsText::Parse(std::span<const std::uint8_t> bytes) {
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

SettingsText SettingsText::Parse(std::string_view text) {
    SettingsText result;
    while (!text.empty()) {
        // Each pass takes the text up to the next CR or LF, and the last line needs no line end.
        // "a\r\n\nb" yields "a", then an empty line that AddLine skips, then "b".
        const auto end = text.find_first_of("\r\n");
        result.AddLine(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        // CR LF, a lone CR and a lone LF all end a line.
        std::size_t next = end + 1;
        if (text[end] == '\r' && next < text.size() && text[next] == '\n')
            ++next;
        text.remove_prefix(next);
    }
    return result;
}

SettingsText SettingsText::FromLines(const std::vector<std::string>& lines) {
    SettingsText result;
    for (const auto& line : lines)
        result.AddLine(line);
    return result;
}

void SettingsText::AddLine(std::string_view raw) {
    const std::string_view line = TrimSettingsText(raw);
    if (line.empty() || line.front() == ';')
        return;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
        const std::string name(TrimSettingsText(line.substr(1, line.size() - 2)));
        // A repeated section name clears current_, so its lines are dropped until a new section
        // opens. Lines before the first section are dropped the same way.
        if (Section(name) != nullptr) {
            current_.reset();
        } else {
            sections_.emplace_back(name);
            current_ = sections_.size() - 1;
        }
        return;
    }
    if (current_)
        sections_[*current_].AddLine(line);
}

const SettingsSection* SettingsText::Section(std::string_view name) const {
    for (const auto& s : sections_) {
        if (EqualsIgnoringAsciiCase(s.name(), name))
            return &s;
    }
    return nullptr;
}

} // namespace orln7a
