// orln7a-ctl as a program: arguments in, JSON or text out, exit status.

#include "common/files.h"
#include "image/section_checks.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace orln7a {
namespace {

// Result of one run of the tool. status stays -1 when popen fails or when the child did not exit
// normally, for example when it was killed by a signal. out holds every byte read from the pipe,
// in order.
struct CtlRun {
    int status = -1;
    std::string out;
};

// Runs the tool through the shell; standard error is folded into the output after a marker,
// or dropped to see standard output alone.
CtlRun Ctl(const std::string& args, const std::string& input = {}, bool withErrors = true) {
    // The arguments go to the shell unquoted, so each space-separated word becomes its own
    // argument. With 2>&1 the error text lands in out after any standard output; with 2>/dev/null
    // only standard output is captured.
    std::string command =
        std::string(ORLN7A_CTL) + " " + args + (withErrors ? " 2>&1" : " 2>/dev/null");
    // input is used as a printf format. Callers therefore write "\\n" in their C++ literals:
    // printf turns that backslash-n into a newline, "\\001" into byte 1 and "\\377" into byte 255.
    if (!input.empty())
        command = "printf '" + input + "' | " + command;
    CtlRun run;
    // In read mode the pipe carries the pipeline's output. If popen fails, run is returned with
    // status -1 and empty out.
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 4096> buffer{};
    // fgets stops at each newline or after 4095 characters and NUL-terminates the buffer, so
    // appending buffer.data() rebuilds the output chunk by chunk until end of file.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        run.out += buffer.data();
    // pclose waits for the shell and returns its wait status. For a pipeline that is the status of
    // the last command, the tool, not printf.
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Each test gets its own directory, created in SetUp and removed with everything in it in
// TearDown. Files, the fifo and the links made by one test never meet another test's.
class CtlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory name carries the test's name. For KeyNames it is
        // <temp>/orln7a-ctl-KeyNames.
        dir_ = std::filesystem::temp_directory_path() /
               ("orln7a-ctl-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Joins a bare name onto the test's directory. File("plain") + "/x" therefore builds a path
    // that runs through a regular file.
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    std::filesystem::path dir_;
};

// Makes image 1 with the default command, then checks that show reads back the values a default
// image holds, and that all four sections pass their checks.
TEST_F(CtlTest, ShowsADefaultImageAsTheEditorWould) {
    ASSERT_EQ(Ctl("default 1 -o " + File("d1.bin")).status, 0);
    EXPECT_EQ(std::filesystem::file_size(File("d1.bin")), 2048u);
    const CtlRun run = Ctl("show " + File("d1.bin"));
    ASSERT_EQ(run.status, 0) << run.out;
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["dpi"]["count"], 6);
    EXPECT_EQ(j["dpi"]["current"], 2);
    EXPECT_EQ(j["dpi"]["levels"][0]["value"], 800);
    EXPECT_EQ(j["dpi"]["levels"][0]["color"], nlohmann::json({0, 255, 0}));
    EXPECT_EQ(j["led"]["type"], "MCULED");
    EXPECT_EQ(j["led"]["mode"], 2);
    EXPECT_EQ(j["keys"]["mode"], 1);
    EXPECT_EQ(j["keys"]["profile1"][0], "010100");
    EXPECT_EQ(j["keys"]["names1"][0], "Left Click");
    EXPECT_EQ(j["ids"]["manufacturer"], 255);
    for (const char* section : {"parameter_a", "parameter_b", "profile", "fire_key"})
        EXPECT_EQ(j["sections"][section], "ok") << section;
    // A default image 1 lists 6 macro slots and 10 fire records; the driver image in
    // ShowsDriverImages lists no fire records.
    EXPECT_EQ(j["macro_slots"].size(), 6u);
    EXPECT_EQ(j["fire_records"].size(), 10u);
}

// The AIM index shown is the one the editor takes: the last AIM button's.
TEST_F(CtlTest, ShowsTheAimIndexOfTheLastAimButton) {
    ASSERT_EQ(Ctl("default 1 -o " + File("aim.bin")).status, 0);
    // The limit of 4096 is larger than the 2048-byte image, so the whole file comes back. The
    // optional is checked before it is used.
    auto image = ReadWholeFile(File("aim.bin"), 4096);
    ASSERT_TRUE(image);
    Bytes& bytes = *image;
    // The check byte at 0x76 covers the 0x36 bytes from 0x40, that is 0x40 to 0x75. Both button
    // entries, at 0x46..0x47 and 0x67..0x68, fall inside it.
    const std::size_t keyMode1Button3 = 0x46, keyMode2Button5 = 0x67, check = 0x76;
    // Both buttons get first byte 0x0A. The earlier one gets 9 as its second byte and the later
    // one gets 2, so an aim_index of 2 shows that the later button wins.
    bytes[keyMode1Button3] = 0x0A, bytes[keyMode1Button3 + 1] = 9;
    bytes[keyMode2Button5] = 0x0A, bytes[keyMode2Button5 + 1] = 2;
    // Recomputing the profile check keeps the edited section valid; the expectation below requires
    // sections.profile to read "ok", not "repaired".
    bytes[check] = SectionCheckByte(ByteView(bytes).subspan(0x40, 0x36));
    ASSERT_TRUE(WriteFileAtomically(File("aim.bin"), bytes));

    const CtlRun run = Ctl("show " + File("aim.bin"));
    ASSERT_EQ(run.status, 0) << run.out;
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["sections"]["profile"], "ok");
    EXPECT_EQ(j["aim_index"], 2);
}

// Every byte is 0xFF, so every section fails its check and is reported "repaired". show then
// prints defaults, for example "090000" for the ninth key of profile 2 and a rapid-fire interval
// of 100.
TEST_F(CtlTest, ShowsRepairedSectionsWithTheirDefaults) {
    Bytes erased(2048, 0xFF);
    ASSERT_TRUE(WriteFileAtomically(File("erased.bin"), erased));
    const CtlRun run = Ctl("show " + File("erased.bin"));
    ASSERT_EQ(run.status, 0) << run.out;
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["sections"]["parameter_a"], "repaired");
    EXPECT_EQ(j["sections"]["profile"], "repaired");
    EXPECT_EQ(j["sections"]["fire_key"], "repaired");
    EXPECT_EQ(j["keys"]["profile2"][8], "090000");
    EXPECT_EQ(j["rapid_fire"]["interval"], 100);
}

// The --driver form of image 2 is 40960 bytes, and its show output has an empty fire_records list.
TEST_F(CtlTest, ShowsDriverImages) {
    ASSERT_EQ(Ctl("default 2 --driver -o " + File("d2.bin")).status, 0);
    EXPECT_EQ(std::filesystem::file_size(File("d2.bin")), 40960u);
    const CtlRun run = Ctl("show " + File("d2.bin"));
    ASSERT_EQ(run.status, 0) << run.out;
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["sections"]["parameter_a"], "ok");
    EXPECT_TRUE(j["fire_records"].empty());
}

// A 100-byte file is refused with the type message and a missing file with a non-zero status.
// Image number 4 is refused, and the expectation on x.bin checks that no file is left behind.
TEST_F(CtlTest, RefusesWhatIsNotAnImage) {
    ASSERT_TRUE(WriteFileAtomically(File("short.bin"), Bytes(100, 0)));
    const CtlRun shortFile = Ctl("show " + File("short.bin"));
    EXPECT_NE(shortFile.status, 0);
    EXPECT_NE(shortFile.out.find("BIN file type error"), std::string::npos) << shortFile.out;
    EXPECT_NE(Ctl("show " + File("absent.bin")).status, 0);
    EXPECT_NE(Ctl("default 4 -o " + File("x.bin")).status, 0);
    EXPECT_FALSE(std::filesystem::exists(File("x.bin")));
}

// Each accepted code prints its name and a single newline. A five-character code is refused
// outright.
TEST_F(CtlTest, KeyNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"010100", "Left Click\n"}, {"020204", "Shift+A\n"}, {"000000", "Key Off\n"}};
    for (const auto& [code, name] : cases) {
        const CtlRun run = Ctl(std::string("key-name ") + code);
        EXPECT_EQ(run.status, 0) << code;
        EXPECT_EQ(run.out, name) << code;
    }
    EXPECT_NE(Ctl("key-name 01010").status, 0);
    // A code without a name is no key name.
    const CtlRun nameless = Ctl("key-name 0E00F0");
    EXPECT_NE(nameless.status, 0);
    EXPECT_NE(nameless.out.find("has no name"), std::string::npos) << nameless.out;
}

// The first line of input is a delay header and each later line is an event. The encoder prints
// 224 bytes as hex plus a newline: 449 characters. substr(0, 448) drops the newline before
// decoding, and the decode must rebuild the input exactly.
TEST_F(CtlTest, MacroEncodeDecodeRoundTrip) {
    const std::string lines = "10\\n1 A CODE:8204\\n0 48\\n2 A CODE:0204\\n";
    const CtlRun encoded = Ctl("macro encode --loop 3", lines);
    ASSERT_EQ(encoded.status, 0) << encoded.out;
    ASSERT_EQ(encoded.out.size(), 224u * 2 + 1);
    const CtlRun decoded = Ctl("macro decode " + encoded.out.substr(0, 448));
    ASSERT_EQ(decoded.status, 0) << decoded.out;
    EXPECT_EQ(decoded.out, "10\n1 A CODE:8204\n0 48\n2 A CODE:0204\n");

    // The driver encoding holds 2016 bytes, 4033 characters with the newline. "0G" is not hex, and
    // a loop count of 300 is refused.
    const CtlRun driver = Ctl("macro encode --driver --loop-forever", lines);
    ASSERT_EQ(driver.status, 0);
    EXPECT_EQ(driver.out.size(), 2016u * 2 + 1);
    EXPECT_NE(Ctl("macro decode 0G").status, 0);
    EXPECT_NE(Ctl("macro encode --loop 300", lines).status, 0);
}

// A line the tool cannot take is an error naming it, with nothing on standard output.
TEST_F(CtlTest, MacroLinesThatAreNotMacroLinesAreRefused) {
    // The result is a header line, then a second line of "0 " and 2000 ones: 2002 characters, over
    // the 256 limit.
    std::string longLine = "10\\n0 ";
    longLine.append(2000, '1');
    // The input is a header plus 1000 event lines, enough to exceed the limit the driver message
    // names.
    std::string tooManyForTheDriver = "00\\n";
    for (int i = 0; i < 1000; ++i)
        tooManyForTheDriver += "1 A CODE:8204\\n";
    const std::pair<std::string, std::string> cases[] = {
        {"10\\n0 -5\\n", "line 2: not an event line"},
        {"10\\n1 A CODE:8204\\n1 A CODE:ZZZZ\\n", "line 3: not an event line"},
        {"10\\n3 FB1FF\\n", "line 2: not an event line"},
        {"10\\n1 A CODE:3304\\n", "line 2: a value the mouse cannot play"},
        {"10\\n0 99999999999\\n", "line 2: not an event line"},
        {"1 A CODE:8204\\n2 A CODE:0204\\n", "line 1: not a delay header"},
        {"1x\\n0 48\\n", "line 1: not a delay header"},
        {longLine, "line 2: longer than 256 characters"},
        {"10\\n\\001\\002\\377\\n", "line 2: holds control characters"},
    };
    for (const auto& [input, message] : cases) {
        const CtlRun run = Ctl("macro encode", input);
        EXPECT_NE(run.status, 0) << message;
        EXPECT_NE(run.out.find(message), std::string::npos) << message << "\n" << run.out;
        // The same input is run again with standard error discarded. Standard output must be
        // empty, so a refused encode prints no partial hex.
        EXPECT_EQ(Ctl("macro encode", input, false).out, "") << message;
    }
    const CtlRun driver = Ctl("macro encode --driver", tooManyForTheDriver);
    EXPECT_NE(driver.status, 0);
    EXPECT_NE(driver.out.find("more than the driver's 1980"), std::string::npos) << driver.out;
    // Loop counts 0, -5 and 256 are each refused, while 3 is accepted in the round trip above.
    for (const char* loop : {"0", "-5", "256"})
        EXPECT_NE(Ctl(std::string("macro encode --loop ") + loop, "10\\n0 48\\n").status, 0)
            << loop;
    // "0102" decodes to two bytes, and the message reports that count against the 224 required.
    const CtlRun shortContent = Ctl("macro decode 0102");
    EXPECT_NE(shortContent.status, 0);
    EXPECT_NE(shortContent.out.find("holds 2 bytes, not 224"), std::string::npos)
        << shortContent.out;
}

// 120 event lines after the header are too many for the non-driver encoding, which reports its
// length message.
TEST_F(CtlTest, TooLongMacroIsRefused) {
    std::string lines = "00\\n";
    for (int i = 0; i < 60; ++i)
        lines += "1 A CODE:8204\\n2 A CODE:0204\\n";
    const CtlRun run = Ctl("macro encode", lines);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.out.find("Macro bin length out of range"), std::string::npos) << run.out;
}

} // namespace
} // namespace orln7a

namespace orln7a {
namespace {

// The first command through --sim creates mouse.bin, 2048 bytes per its own comment. Writing image
// 2 and reading it back must give image 2 both in the read file and in the simulated mouse's file.
// Resetting to 1 must then match a freshly made default 1.
TEST_F(CtlTest, SimulatedMouseRoundTrip) {
    const std::string sim = " --sim " + File("mouse.bin");
    const CtlRun info = Ctl("info" + sim);
    ASSERT_EQ(info.status, 0) << info.out;
    EXPECT_TRUE(nlohmann::json::parse(info.out)["accepted"].get<bool>());
    EXPECT_EQ(std::filesystem::file_size(File("mouse.bin")), 2048u); // made from image 1

    ASSERT_EQ(Ctl("default 2 -o " + File("two.bin")).status, 0);
    ASSERT_EQ(Ctl("write " + File("two.bin") + sim).status, 0);
    ASSERT_EQ(Ctl("read --all -o " + File("back.bin") + sim).status, 0);
    EXPECT_EQ(*ReadWholeFile(File("back.bin"), 4096), *ReadWholeFile(File("two.bin"), 4096));
    EXPECT_EQ(*ReadWholeFile(File("mouse.bin"), 4096), *ReadWholeFile(File("two.bin"), 4096));

    ASSERT_EQ(Ctl("reset 1" + sim).status, 0);
    ASSERT_EQ(Ctl("default 1 -o " + File("one.bin")).status, 0);
    EXPECT_EQ(*ReadWholeFile(File("mouse.bin"), 4096), *ReadWholeFile(File("one.bin"), 4096));

    const CtlRun shown = Ctl("show" + sim);
    ASSERT_EQ(shown.status, 0) << shown.out;
    EXPECT_EQ(nlohmann::json::parse(shown.out)["dpi"]["count"], 6);
}

TEST_F(CtlTest, SimulatedFaultsFailWithTheirMessage) {
    const std::string sim = " --sim " + File("mouse.bin");
    ASSERT_EQ(Ctl("info" + sim).status, 0);
    // The written image differs from the simulated mouse at 0x1F3. A write therefore has to change
    // the byte named by stuck=0x1F3, and it ends in "Fail".
    Bytes image = *ReadWholeFile(File("mouse.bin"), 4096);
    image[0x1F3] = 0x42;
    ASSERT_TRUE(WriteFileAtomically(File("odd-byte.bin"), image));
    // Each option value is checked: chip accepts 0 to 255 and stuck accepts 0 to 2047. readonly
    // takes no value, and a name not in the list is reported as unknown.
    const std::pair<std::string, std::string> cases[] = {
        {"write " + File("odd-byte.bin") + sim + " --sim-fault stuck=0x1F3", "Fail"},
        {"write " + File("odd-byte.bin") + sim + " --sim-fault readonly", "does not allow writing"},
        {"show" + sim + " --sim-fault ids=7,9", "The mouse manufacturer or product id error"},
        {"read -o " + File("x.bin") + sim + " --sim-fault version=0x105",
         "Please Connect the USB Device"},
        {"read -o " + File("x.bin") + sim + " --sim-fault report-len=64",
         "Please Connect the USB Device"},
        {"info" + sim + " --sim-fault refuse", "refused"},
        {"info" + sim + " --sim-fault silent", "not answered"},
        {"info" + sim + " --sim-fault unplug-after=1", "gone"},
        {"info" + sim + " --sim-fault bogus", "unknown --sim-fault"},
        {"info" + sim + " --sim-fault chip=309", "chip needs a number from 0 to 255"},
        {"info" + sim + " --sim-fault chip=65536", "chip needs a number from 0 to 255"},
        {"info" + sim + " --sim-fault stuck=2048", "stuck needs a number from 0 to 2047"},
        {"info" + sim + " --sim-fault readonly=0", "readonly takes no value"},
    };
    for (const auto& [args, message] : cases) {
        const CtlRun run = Ctl(args);
        EXPECT_NE(run.status, 0) << args;
        EXPECT_NE(run.out.find(message), std::string::npos) << args << "\n" << run.out;
    }
    // No failing read left an output file behind.
    EXPECT_FALSE(std::filesystem::exists(File("x.bin")));
}

// Nothing is written where it must not be, and nothing that was not done is reported as done.
TEST_F(CtlTest, WritesThatMustNotHappenFailAndChangeNothing) {
    namespace fs = std::filesystem;
    // r--r--r--: no one may write, so the tool must refuse rather than change the mode.
    const fs::perms readOnly =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms privateMode = fs::perms::owner_read | fs::perms::owner_write;
    ASSERT_EQ(Ctl("default 2 -o " + File("two.bin")).status, 0);
    ASSERT_EQ(Ctl("info --sim " + File("mouse.bin")).status, 0);
    ASSERT_EQ(Ctl("default 1 -o " + File("locked-mouse.bin")).status, 0);
    fs::permissions(File("locked-mouse.bin"), readOnly);
    ASSERT_EQ(Ctl("default 1 -o " + File("locked.bin")).status, 0);
    fs::permissions(File("locked.bin"), readOnly);
    // Opening a fifo waits for its other end, so the tool must refuse it as "not a regular file"
    // before opening it.
    ASSERT_EQ(::mkfifo(File("fifo").c_str(), 0600), 0);
    Bytes random(2048);
    std::uint32_t seed = 99;
    // A fixed seed gives the same 2048 bytes on each run. Each byte takes bits 16 to 23 of the
    // next seed value.
    for (auto& byte : random) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(seed >> 16);
    }
    ASSERT_TRUE(WriteFileAtomically(File("random.bin"), random));
    // plain is a regular file, so "plain/x" cannot be created, and the error must name that path.
    ASSERT_TRUE(WriteFileAtomically(File("plain"), Bytes{1}));

    const std::string sim = " --sim " + File("mouse.bin");
    const std::pair<std::string, std::string> cases[] = {
        {"default 1 -o " + File("fifo"), "not a regular file"},
        {"default 1 -o " + File("locked.bin"), "write-protected"},
        {"default 1 -o " + File("plain") + "/x", "plain/x"},
        {"read --all -o " + File("locked.bin") + sim, "write-protected"},
        {"write " + File("two.bin") + " --sim " + File("locked-mouse.bin"), "write-protected"},
        {"reset 2 --sim " + File("locked-mouse.bin"), "write-protected"},
        {"write " + File("random.bin") + sim, "BIN file type error"},
        {"write " + File("two.bin") + sim + " --sim-fault ids=7,9",
         "The mouse manufacturer or product id error"},
        {"reset 2" + sim + " --sim-fault ids=7,9", "The mouse manufacturer or product id error"},
    };
    // The fifo is not in this list, since reading it would wait; its type is checked after each
    // case instead.
    const std::string watched[] = {"mouse.bin", "locked-mouse.bin", "locked.bin", "plain"};
    // Each case snapshots the watched files, runs one refused command, and requires a non-zero
    // status and the expected message. The files must be byte for byte unchanged, locked.bin must
    // keep exactly its read-only mode, and the fifo must still be a fifo.
    for (const auto& [args, message] : cases) {
        std::vector<Bytes> before;
        for (const auto& name : watched)
            before.push_back(*ReadWholeFile(File(name), 4096));
        const CtlRun run = Ctl(args);
        EXPECT_NE(run.status, 0) << args;
        EXPECT_NE(run.out.find(message), std::string::npos) << args << "\n" << run.out;
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(*ReadWholeFile(File(watched[i]), 4096), before[i])
                << args << " " << watched[i];
        // perms::mask limits the comparison to the permission bits. The result must equal readOnly
        // exactly, so any write bit the tool had added would show.
        EXPECT_EQ(fs::status(File("locked.bin")).permissions() & fs::perms::mask, readOnly);
        // symlink_status looks at the entry itself, so a fifo replaced by a link would fail here.
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(File("fifo"))));
    }

    // Through a link the file it names is written; an existing file keeps its mode.
    ASSERT_TRUE(WriteFileAtomically(File("private.bin"), Bytes{1}));
    fs::permissions(File("private.bin"), privateMode);
    fs::create_symlink(File("private.bin"), File("link.bin"));
    // Writing through the link must leave link.bin a link, grow private.bin to 2048 bytes and keep
    // its 0600 mode.
    ASSERT_EQ(Ctl("default 3 -o " + File("link.bin")).status, 0);
    EXPECT_TRUE(fs::is_symlink(File("link.bin")));
    EXPECT_EQ(fs::file_size(File("private.bin")), 2048u);
    EXPECT_EQ(fs::status(File("private.bin")).permissions() & fs::perms::mask, privateMode);
}

// With --sim, list --all reports exactly one interface, with an 8-byte feature report that matches
// the mouse.
TEST_F(CtlTest, ListsAndDescribesInterfaces) {
    const CtlRun list = Ctl("list --all --sim " + File("mouse.bin"));
    ASSERT_EQ(list.status, 0) << list.out;
    const auto j = nlohmann::json::parse(list.out);
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0]["feature_length"], 8);
    EXPECT_TRUE(j[0]["matches"].get<bool>());

    // A vendor collection with one 8-byte feature report of ID 4 (7 data bytes + the ID).
    const Bytes descriptor = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85,
                              0x04, 0x09, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00,
                              0x75, 0x08, 0x95, 0x07, 0xB1, 0x02, 0xC0};
    ASSERT_TRUE(WriteFileAtomically(File("vendor.desc"), descriptor));
    // The descriptor command reads the raw bytes from the file. It must report one collection with
    // usage page 0xFF00, an 8-byte feature report and no input report.
    const CtlRun parsed = Ctl("descriptor " + File("vendor.desc"));
    ASSERT_EQ(parsed.status, 0) << parsed.out;
    const auto d = nlohmann::json::parse(parsed.out);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0]["usage_page"], 0xFF00);
    EXPECT_EQ(d[0]["feature_length"], 8);
    EXPECT_EQ(d[0]["input_length"], 0);
}

TEST_F(CtlTest, PrintsTheProjectVersion) {
    // The expected output is the program name, the build's ORLN7A_VERSION and one newline.
    const CtlRun run = Ctl("--version");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("orln7a-ctl ") + ORLN7A_VERSION + "\n");
}

// The simulated mouse's options mean the same before the command as after it.
TEST_F(CtlTest, TakesTheSimulatedMouseBeforeOrAfterTheCommand) {
    // --sim works the same before or after the command, so both runs must print identical output.
    const std::string sim = "--sim " + File("mouse.bin");
    const CtlRun after = Ctl("info " + sim);
    ASSERT_EQ(after.status, 0) << after.out;
    const CtlRun before = Ctl(sim + " info");
    EXPECT_EQ(before.status, 0);
    EXPECT_EQ(before.out, after.out);

    // The fault option is tried after the command, before it, and split around it. All three must
    // fail alike, with status 1 and the "refused" text.
    const CtlRun faultAfter = Ctl("info " + sim + " --sim-fault refuse");
    const CtlRun faultBefore = Ctl(sim + " --sim-fault refuse info");
    const CtlRun split = Ctl(sim + " info --sim-fault refuse");
    EXPECT_EQ(faultAfter.status, 1);
    EXPECT_NE(faultAfter.out.find("refused"), std::string::npos) << faultAfter.out;
    EXPECT_EQ(faultBefore.status, faultAfter.status);
    EXPECT_EQ(faultBefore.out, faultAfter.out);
    EXPECT_EQ(split.out, faultAfter.out);

    // A command that does not use a mouse refuses the options instead of ignoring them.
    const CtlRun offline = Ctl(sim + " key-name 010100");
    EXPECT_NE(offline.status, 0);
    EXPECT_NE(offline.out.find("--sim"), std::string::npos) << offline.out;
    // A second --sim is refused, and the path it named is never created.
    const CtlRun twice = Ctl(sim + " info --sim " + File("other.bin"));
    EXPECT_NE(twice.status, 0);
    EXPECT_FALSE(std::filesystem::exists(File("other.bin")));
}

} // namespace
} // namespace orln7a
