// Offline commands: images, key names and macros, no mouse needed.

#include "app/ctl/ctl_common.h"
#include "app/ctl/ctl_show.h"

#include "common/files.h"
#include "common/key_function_code.h"
#include "keys/key_function_name.h"
#include "macros/macro_content.h"
#include "macros/macro_items.h"
#include "macros/macro_lines.h"
#include "oem/resource_catalogue.h"

#include <algorithm>
#include <iostream>

namespace orln7a::ctl {

namespace {

// Fetches one of the bundled default images by number and driver flag, then writes it with
// WriteFileAtomically. It returns 0 on success, or Fail's result when the number is out of range,
// the resource is absent or the write fails.
int WriteDefaultImage(int number, bool driver, const std::string& output) {
    if (number < 1 || number > 3)
        return Fail("default image number must be 1, 2 or 3");
    // The number is appended as decimal text, so the range check above limits the lookup to six
    // names: two prefixes times the numbers 1, 2 and 3. For example, number 2 without --driver
    // asks for the non-driver prefix followed by "2".
    const std::string name =
        (driver ? "Driver_ORLN5xData_Cfg" : "ORLN5XData_Cfg") + std::to_string(number);
    const auto bytes = OpenDataResource(name);
    if (!bytes)
        return Fail("resource " + name + " is missing");
    if (auto written = WriteFileAtomically(output, *bytes); !written)
        return Fail(written.error());
    return 0;
}

// The form of the code is checked before the lookup, so a malformed code and a well-formed code
// without an English name fail with different messages. A found name is printed on a line of its
// own.
int PrintKeyName(const std::string& code) {
    if (!ParseKeyFunctionCode(code))
        return Fail("not a six-digit key function code: \"" + code + "\"");
    const std::string name = GetKeyFunctionName(code, English());
    if (name.empty())
        return Fail("key function code " + code + " has no name");
    std::cout << name << "\n";
    return 0;
}

int ShowImageFile(const std::string& file) {
    // The largest image is a 40960-byte driver image; anything larger is not an image.
    const auto bytes = ReadWholeFile(file, 1 << 20);
    if (!bytes)
        return Fail(bytes.error());
    // DescribeImage parses the profile file and builds the JSON; its error is passed on to Fail
    // unchanged.
    const auto described = DescribeImage(*bytes);
    if (!described)
        return Fail(described.error());
    PrintJson(*described);
    return 0;
}

// Writes each byte as two uppercase digits, high nibble first, with no separators, so the text is
// twice as long as the input. For example, bytes 0x0A 0xF3 give "0AF3", and an empty view gives an
// empty string.
std::string Hex(ByteView bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

// The reverse of Hex, accepting upper- or lowercase digits. Spaces, tabs and line breaks are
// skipped anywhere, even between the two digits of a byte. Any other character, or an odd number
// of digits, yields nullopt; "0a f3" gives {0x0A, 0xF3}, while "0A F" fails.
std::optional<Bytes> ParseHex(std::string_view text) {
    Bytes out;
    // Holds the first digit of a byte still waiting for its partner, or -1 when none is pending.
    int high = -1;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            return std::nullopt;
        if (high < 0) {
            high = v;
        } else {
            // A pair is complete: the first digit is the high nibble, so 'F' then '3' give 15 * 16
            // + 3 = 243.
            out.push_back(static_cast<std::uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    // A leftover half byte means the text held an odd number of digits.
    if (high >= 0)
        return std::nullopt;
    return out;
}

// Holds the values of the macro encode and decode subcommands; one static instance serves both and
// CLI11 fills it before the chosen callback runs. A loop of 0 means no --loop was given.
struct MacroOptions {
    bool releaseStop = false;
    int loop = 0;
    bool loopForever = false;
    bool driver = false;
    std::string hex;
};

// Longer lines are no macro lines: a key line's name is a few dozen characters.
constexpr std::size_t kLongestMacroLine = 256;

// The header and event lines of standard input. Every line must be what the editor stores (a
// blank line is skipped): text that is not is an error naming its line, never dropped.
Result<MacroLines> ReadMacroLines(std::istream& in) {
    MacroLines lines;
    std::string line;
    int number = 0;
    // Builds the error for the line being read, quoting at most its first 40 characters followed
    // by "...". It captures line and number by reference, so each call reports the current line.
    auto refuse = [&](const std::string& why) {
        const std::string shown = line.size() > 40 ? line.substr(0, 40) + "..." : line;
        return MakeError("", "line " + std::to_string(number) + ": " + why + ": \"" + shown + "\"");
    };
    while (std::getline(in, line)) {
        // Numbering starts at 1 and counts blank lines too, so an error names the line as it
        // stands in the input.
        ++number;
        // Dropping a trailing carriage return makes CRLF input read like LF input; otherwise the
        // control-character check below would refuse every such line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > kLongestMacroLine)
            return refuse("longer than " + std::to_string(kLongestMacroLine) + " characters");
        // Any byte below 0x20 is refused, tabs included. The cast to unsigned char keeps bytes of
        // 0x80 and above, as in UTF-8 text, from reading as negative.
        if (std::any_of(line.begin(), line.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
            return refuse("holds control characters");
        // The blank-line skip below does not apply to the first line, so an empty first line goes
        // to ParseDelayModeHeader like any other.
        if (number == 1) {
            if (!ParseDelayModeHeader(line))
                return refuse("not a delay header (10, 00 or 01 and milliseconds)");
            lines.header = line;
            continue;
        }
        if (line.empty())
            continue;
        if (!ParseMacroEventLine(line))
            return refuse("not an event line");
        // A line can parse as an event yet turn into no items; it is refused here rather than
        // stored.
        if (LineToItems(line).empty())
            return refuse("a value the mouse cannot play");
        lines.events.push_back(line);
    }
    // Fails only when there is no input at all; a lone header gives lines with no events, which
    // passes.
    if (number == 0)
        return MakeError("", "no lines: a macro starts with its delay header");
    return lines;
}

// Reads and checks the event lines from standard input, maps the options onto MacroPlayOptions and
// encodes into either the driver content or the stored block. The result is printed as one hex
// line; without --loop or --loop-forever, play keeps its default loop.
int EncodeMacro(const MacroOptions& o) {
    const auto lines = ReadMacroLines(std::cin);
    if (!lines)
        return Fail(lines.error());
    MacroPlayOptions play;
    play.releaseStop = o.releaseStop;
    // CLI11's excludes keeps --loop-forever and --loop apart, and a loop of 0 means no count was
    // given, so at most one branch applies.
    if (o.loopForever) {
        play.loop = MacroLoop::Endless;
    } else if (o.loop > 0) {
        play.loop = MacroLoop::Times;
        play.loopTimes = o.loop;
    }
    if (o.driver) {
        // The body with its repeat wrapping is measured before encoding, so a macro over
        // kMaxDriverBody fails with a message naming both sizes.
        const std::size_t size = WrapRepeat(MacroBody(*lines), play).size();
        if (size > kMaxDriverBody)
            return Fail(MakeError("Str103", "the macro takes " + std::to_string(size) +
                                                " bytes, more than the driver's " +
                                                std::to_string(kMaxDriverBody)));
        DriverMacroContent content{};
        EncodeMacroLines(*lines, play, content);
        std::cout << Hex(content) << "\n";
        return 0;
    }
    // On this path a failure from EncodeMacroLines is reported and nothing is printed.
    MacroBlock block{};
    if (auto encoded = EncodeMacroLines(*lines, play, block); !encoded)
        return Fail(encoded.error());
    std::cout << Hex(block) << "\n";
    return 0;
}

// Checks three things in turn, each failing with its own message: that the text is hex, that its
// length is exact for the chosen form, and that its check byte matches. Content that decodes as
// empty prints nothing and still returns 0; otherwise the header is printed, then one line per
// event.
int DecodeMacro(const MacroOptions& o) {
    const auto bytes = ParseHex(o.hex);
    if (!bytes)
        return Fail("not hexadecimal: the content goes as pairs of hex digits");
    // Both sizes come from the types, so the length check follows any change to DriverMacroContent
    // or MacroBlock.
    const std::size_t size = o.driver ? sizeof(DriverMacroContent) : sizeof(MacroBlock);
    const auto form = o.driver ? MacroContentForm::Driver : MacroContentForm::Eeprom;
    if (bytes->size() != size)
        return Fail("the content holds " + std::to_string(bytes->size()) + " bytes, not " +
                    std::to_string(size));
    if (!MacroContentIntact(*bytes, form))
        return Fail("the content is damaged: its check byte does not match");
    const auto decoded = DecodeMacroContent(*bytes, form);
    if (decoded.empty)
        return 0;
    std::cout << decoded.lines.header << "\n";
    for (const auto& line : decoded.lines.events)
        std::cout << line << "\n";
    return 0;
}

} // namespace

// Registers the offline subcommands, and each callback stores its command's exit code in status
// for main to return. The option targets are function statics because CLI11 writes them while
// parsing, after this function has returned; status is captured by reference, so it too must
// outlive parsing.
void AddModelCommands(CLI::App& app, int& status) {
    auto* keyName = app.add_subcommand("key-name", "English name of a key function code");
    static std::string code;
    keyName->add_option("CODE", code, "six hex digits, e.g. 010100")->required();
    keyName->callback([&status] { status = PrintKeyName(code); });

    auto* show = app.add_subcommand("show", "Decode an image file (or, without one, the mouse)");
    static std::string showFile;
    show->add_option("FILE", showFile, "a 2048-byte image or a 40960-byte driver image");
    AddShowDeviceOptions(*show);
    show->callback(
        [&status] { status = showFile.empty() ? ShowMouse() : ShowImageFile(showFile); });

    // One MacroOptions serves both encode and decode; require_subcommand(1) lets exactly one of
    // them run per invocation.
    static MacroOptions macro;
    auto* macroCmd = app.add_subcommand("macro", "Encode or decode stored macro content");
    macroCmd->require_subcommand(1);
    auto* encode = macroCmd->add_subcommand("encode", "Event lines on standard input to hex");
    encode->add_flag("--release-stop", macro.releaseStop, "stop when the button is released");
    auto* loop = encode->add_option("--loop", macro.loop, "play N times (1..255)")
                     ->check(CLI::Range(1, 255));
    encode->add_flag("--loop-forever", macro.loopForever, "play until stopped")->excludes(loop);
    encode->add_flag("--driver", macro.driver, "2016-byte driver content instead of 224 bytes");
    encode->callback([&status] { status = EncodeMacro(macro); });
    auto* decode = macroCmd->add_subcommand("decode", "Hex content to event lines");
    decode->add_flag("--driver", macro.driver, "driver content");
    decode->add_option("HEX", macro.hex, "the content in hex")->required();
    decode->callback([&status] { status = DecodeMacro(macro); });

    auto* def = app.add_subcommand("default", "Write a default image to a file");
    static int number = 1;
    static bool driver = false;
    static std::string output;
    def->add_option("N", number, "image number, 1 to 3")->required();
    def->add_flag("--driver", driver, "the 40960-byte driver-mode image instead");
    def->add_option("-o,--output", output, "file to write")->required();
    def->callback([&status] { status = WriteDefaultImage(number, driver, output); });
}

} // namespace orln7a::ctl
