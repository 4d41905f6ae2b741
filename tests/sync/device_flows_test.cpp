// The editor's flows against the simulated mouse: what reaches the mouse's memory, what the
// editor keeps, and what the user is told when the mouse misbehaves.

#include "sync/device_flows.h"

#include "common/files.h"
#include "device/simulated_rig.h"
#include "device/substitute_driver.h"
#include "fire/gun_edits.h"
#include "image/default_images.h"
#include "image/section_checks.h"

#include <gtest/gtest.h>

namespace orln7a {
namespace {

using testing::Rig;
using testing::TempFolder;

// Counts busy-overlay nesting and editor refreshes. Depth goes up on BeginBusy and down on
// EndBusy, so a flow that opens more than it closes leaves depth above zero.
class CountingHooks : public FlowHooks {
public:
    void BeginBusy() override { ++depth, ++begins; }
    void EndBusy() override { --depth; }
    void EditorsChanged() override { ++refreshes; }
    int depth = 0;
    int begins = 0;
    int refreshes = 0;
};

// Loads the OEM settings, fails the test if they are missing, and overrides eepromMode. A value of
// true makes the flows read the mouse's memory; DriverFlowsTest passes false for driver mode.
LoadedOemSettings Oem(bool eeprom) {
    auto oem = LoadOemSettings();
    EXPECT_TRUE(oem);
    oem->eepromMode = eeprom;
    return *oem;
}

class FlowsTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so folder already exists when state and driver use
    // its path. Rig also exists before flows takes its transport.
    explicit FlowsTest(bool eeprom = true)
        : state(MakeEditorState(Oem(eeprom), folder.path().string() + "/")),
          driver(folder.path(), 0x2A61), flows(state, rig.transport, hooks, &driver) {
        rig.Attach();
    }
    // Checked after every test, pass or fail: each flow must take down its busy overlay and close
    // the mouse session, even on an error path.
    void TearDown() override {
        EXPECT_EQ(hooks.depth, 0) << "busy overlay left up";
        EXPECT_FALSE(rig.mouse->SessionOpen()) << "session left open";
    }
    Bytes Memory(std::size_t from, std::size_t length) const {
        const auto& m = rig.mouse->Memory();
        return Bytes(m.begin() + from, m.begin() + from + length);
    }

    TempFolder folder;
    Rig rig;
    CountingHooks hooks;
    EditorState state;
    SubstituteDriver driver;
    DeviceFlows flows;
};

// Builds a valid first section: the first 0x30 bytes with byte 0x06 set to 3, and a check byte at
// 0x2F computed over bytes 0x00–0x2E. The value 3 must then appear as cpi[0].
TEST_F(FlowsTest, ReadTakesTheParametersAndLeavesTheRestErased) {
    Bytes sectionA = Memory(0, 0x30);
    sectionA[0x06] = 3;
    sectionA[0x2F] = SectionCheckByte(ByteView(sectionA).first(0x2F));
    rig.mouse->SetMemory(0, sectionA);
    ASSERT_TRUE(flows.ReadDevInfo(false));
    EXPECT_TRUE(state.deviceReady);
    EXPECT_EQ(state.store.cpi[0], 3);
    EXPECT_EQ(state.lastChecks.parameterA, CheckOutcome::Ok);
    // From 0xFF to the end of the editor buffer, every byte stays 0xFF after a read.
    for (std::size_t i = 0xFF; i < kDataBufSize; ++i)
        ASSERT_EQ(state.dataBuf[i], 0xFF) << i;
    EXPECT_EQ(rig.mouse->ReloadCount(), 1);
    EXPECT_GE(hooks.refreshes, 1);
}

TEST_F(FlowsTest, FailedReadKeepsTheEditorAsItWas) {
    const EditorState before = state;
    // The identification goes through; the configuration read then loses its chunks.
    rig.onPump = [this] {
        if (rig.mouse->CountOf(protocol::kBeginRead) >= 2)
            rig.behaviour().lostChunkAcks = 1000;
    };
    // The failed read must leave the buffer and the store as they were and the device not ready.
    const Status read = flows.ReadDevInfo(true);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().key, "Str109");
    EXPECT_EQ(state.dataBuf, before.dataBuf);
    EXPECT_EQ(state.store, before.store);
    EXPECT_FALSE(state.deviceReady);
}

// Each case gets a fresh rig, state and hooks. It records the error key and whether the transport
// stays open: changed identifier bytes keep it open, while refused writes or a different chip code
// close it.
TEST_F(FlowsTest, IdentificationFailures) {
    struct Case {
        std::function<void(Rig&)> fault;
        std::string key;
        bool attached;
    } cases[] = {
        {[](Rig& r) {
             r.mouse->SetMemory(0x36, Bytes{7, 9});
         },
         "Str107", true},
        {[](Rig& r) { r.behaviour().writeAllowed = false; }, "Str020", false},
        {[](Rig& r) { r.behaviour().chipCode = 0x11; }, "Str020", false},
        {[](Rig& r) { r.behaviour().identifyAnswer = 0x12; }, "", true},
    };
    for (const auto& c : cases) {
        Rig r;
        r.Attach();
        c.fault(r);
        CountingHooks h;
        EditorState s = MakeEditorState(Oem(true), "/nonexistent/");
        const DataBuf before = s.dataBuf;
        DeviceFlows f(s, r.transport, h);
        const Status result = f.ReadDevInfo(false);
        ASSERT_FALSE(result) << c.key;
        EXPECT_EQ(result.error().key, c.key);
        EXPECT_EQ(r.transport.IsOpen(), c.attached) << c.key;
        EXPECT_EQ(s.dataBuf, before) << c.key;
        EXPECT_FALSE(r.mouse->SessionOpen()) << c.key;
        EXPECT_EQ(h.depth, 0);
    }
}

// Edits after a read must reach memory: cpi[0] at 0x06 and the colour texts "1","2","3" as bytes
// at 0x1A–0x1C. Reading the written memory back must pass all three section checks.
TEST_F(FlowsTest, ApplyWritesTheParametersWithValidChecks) {
    ASSERT_TRUE(flows.ReadDevInfo(true));
    state.store.cpi[0] = 11;
    state.store.cpiColor[0] = {"1", "2", "3"};
    const Bytes macroArea = Memory(0x100, 0x700);
    ASSERT_TRUE(flows.DownloadParameter());
    EXPECT_EQ(rig.mouse->Memory()[0x06], 11);
    EXPECT_EQ(Memory(0x1A, 3), (Bytes{1, 2, 3}));
    DataBuf image{};
    std::copy(rig.mouse->Memory().begin(), rig.mouse->Memory().end(), image.begin());
    SectionCheckReport report;
    (void)LoadWorkingCopy(image, &report);
    EXPECT_EQ(report.parameterA, CheckOutcome::Ok);
    EXPECT_EQ(report.profile, CheckOutcome::Ok);
    EXPECT_EQ(report.fireKey, CheckOutcome::Ok);
    // Bytes 0x100–0x7FF are untouched, because nothing in this edit uses a macro or the fire area.
    EXPECT_EQ(Memory(0x100, 0x700), macroArea); // no macro is used, no fire area loaded
}

// Two AIM buttons with different indexes: the last one, in the order key mode 1 buttons 1 to 9
// then key mode 2 buttons 1 to 9, gives the index, and the next write gives it to both.
TEST_F(FlowsTest, TheLastAimButtonSetsTheIndexThatEveryAimButtonIsWrittenWith) {
    // The profile is 0x37 bytes at 0x40. Button n of key mode 1 sits at 3*(n-1) and button n of
    // key mode 2 at 0x1B+3*(n-1). So button 3 lands at memory 0x46, and key mode 2 button 5 at
    // 0x40+0x1B+12 = 0x67.
    Bytes profile = Memory(0x40, 0x37);
    const Bytes aim1 = {0x0A, 0x09, 0x00}, aim2 = {0x0A, 0x02, 0x00};
    std::copy(aim1.begin(), aim1.end(), profile.begin() + 3 * 2);        // key mode 1 button 3
    std::copy(aim2.begin(), aim2.end(), profile.begin() + 0x1B + 3 * 4); // key mode 2 button 5
    // The check byte at 0x36 covers bytes 0x00–0x35, so the read accepts the profile.
    profile[0x36] = SectionCheckByte(ByteView(profile).first(0x36));
    rig.mouse->SetMemory(0x40, profile);

    ASSERT_TRUE(flows.ReadDevInfo(false));
    EXPECT_EQ(state.lastChecks.profile, CheckOutcome::Ok);
    // The index is 2, taken from aim2's middle byte, because key mode 2 button 5 comes after key
    // mode 1 button 3.
    EXPECT_EQ(state.aimIndex, 2);
    ASSERT_TRUE(flows.DownloadParameter());
    EXPECT_EQ(Memory(0x46, 3), aim2);
    EXPECT_EQ(Memory(0x67, 3), aim2);
    EXPECT_EQ(state.store.profile1KeyTexts[2], "0A0200");
    EXPECT_EQ(state.store.profile2KeyTexts[4], "0A0200");
    // The written check byte at 0x76 must match a fresh check over 0x40–0x75.
    EXPECT_EQ(SectionCheckByte(Memory(0x40, 0x36)), Memory(0x76, 1)[0]);
}

TEST_F(FlowsTest, ApplyThatTheMouseRefusesSaysFail) {
    ASSERT_TRUE(flows.ReadDevInfo(true));
    const Bytes before = Memory(0, 0x100);
    state.store.cpi[0] = 11;
    rig.behaviour().writeAllowed = false;
    const Status applied = flows.DownloadParameter();
    ASSERT_FALSE(applied);
    EXPECT_EQ(applied.error().key, "Str109");
    EXPECT_EQ(Memory(0, 0x100), before);
    // A reload count of 2 is one for the earlier read and one after the refused write.
    EXPECT_EQ(rig.mouse->ReloadCount(), 2); // still reloaded and closed
}

TEST_F(FlowsTest, DefaultImageIsWrittenAndVerified) {
    ASSERT_TRUE(flows.TLDefaultParameter(1));
    const auto image = DefaultImage(1);
    EXPECT_EQ(rig.mouse->Memory(), Bytes(image->begin(), image->end()));
    EXPECT_TRUE(state.fireAreaLoaded);

    // Address 0x1F3 keeps 0x55 whatever is written, so verifying default image 0 fails. The detail
    // must name 499, the decimal form of 0x1F3.
    rig.behaviour().stuckAddresses = {0x1F3};
    rig.mouse->SetMemory(0x1F3, Bytes{0x55});
    const Status stuck = flows.TLDefaultParameter(0);
    ASSERT_FALSE(stuck);
    EXPECT_EQ(stuck.error().key, "Str109");
    EXPECT_NE(stuck.error().detail.find("499"), std::string::npos) << stuck.error().detail;
}

TEST_F(FlowsTest, ProfilesSaveAndLoad) {
    ASSERT_TRUE(flows.ReadDevInfo(false));
    const auto file = folder.path() / "work.bin";
    ASSERT_TRUE(flows.SaveProfile(file));
    // ReadWholeFile is given a limit of 4096 bytes, so the saved file must equal the whole
    // simulated memory.
    EXPECT_EQ(*ReadWholeFile(file, 4096), rig.mouse->Memory());

    // A file of the wrong size is refused before anything reaches the mouse.
    ASSERT_TRUE(WriteFileAtomically(folder.path() / "odd.bin", Bytes(100, 1)));
    // The count of reports received is taken first, so the test can show that the wrong-sized file
    // sends nothing to the mouse.
    const auto reports = rig.mouse->Received().size();
    const Status odd = flows.LoadProfile(folder.path() / "odd.bin");
    ASSERT_FALSE(odd);
    EXPECT_EQ(odd.error().key, "Str102");
    EXPECT_EQ(rig.mouse->Received().size(), reports);

    auto other = *DefaultImage(2);
    // Byte 0x07 is changed and the check byte at 0x2F is recomputed, so the file is valid. Loading
    // it must then show 2 as cpi[1].
    other[0x07] = 2;
    other[0x2F] = SectionCheckByte(ByteView(other).first(0x2F));
    ASSERT_TRUE(WriteFileAtomically(folder.path() / "other.bin", other));
    const Status other2 = flows.LoadProfile(folder.path() / "other.bin");
    ASSERT_TRUE(other2) << other2.error().detail;
    EXPECT_EQ(rig.mouse->Memory(), Bytes(other.begin(), other.end()));
    EXPECT_EQ(state.store.cpi[1], 2);
}

// A profile that would leave the mouse damaged, or one the editor refuses, never reaches it.
TEST_F(FlowsTest, ProfilesThatWouldLockTheMouseOutAreRefused) {
    ASSERT_TRUE(flows.ReadDevInfo(true));
    // A fixed-seed linear congruential sequence takes bits 16–23 of each state as a byte, so the
    // "random" image is the same on every run.
    Bytes random(kDataBufSize);
    std::uint32_t seed = 12345;
    for (auto& byte : random) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(seed >> 16);
    }
    const DataBuf defaults = *DefaultImage(0);
    Bytes foreignIds(defaults.begin(), defaults.end());
    foreignIds[protocol::kIdentifierAddress] = 7;
    foreignIds[protocol::kIdentifierAddress + 1] = 9;
    Bytes brokenProfile(defaults.begin(), defaults.end());
    // Flipping one profile bit without updating its check byte makes the profile check fail.
    brokenProfile[0x50] ^= 0x01;
    const std::pair<Bytes, std::string> cases[] = {
        {random, "damaged"},
        {foreignIds, "identifier bytes 7,9 are not accepted"},
        {brokenProfile, "profile section is damaged"},
    };
    for (const auto& [image, message] : cases) {
        const auto file = folder.path() / "bad.bin";
        // The old file is removed so each case writes bad.bin from scratch.
        std::filesystem::remove(file);
        ASSERT_TRUE(WriteFileAtomically(file, image));
        const Bytes memory = rig.mouse->Memory();
        const auto reports = rig.mouse->Received().size();
        const DataBuf editorImage = state.dataBuf;
        const Status loaded = flows.LoadProfile(file);
        ASSERT_FALSE(loaded) << message;
        EXPECT_EQ(loaded.error().key, "Str102");
        EXPECT_NE(loaded.error().detail.find(message), std::string::npos) << loaded.error().detail;
        // For every refused case, nothing is sent, and both the mouse memory and the editor's
        // buffer stay as they were.
        EXPECT_EQ(rig.mouse->Received().size(), reports) << message;
        EXPECT_EQ(rig.mouse->Memory(), memory) << message;
        EXPECT_EQ(state.dataBuf, editorImage) << message;
    }
}

// Writing needs the identification reading needs, and is done only once the mouse kept it.
TEST_F(FlowsTest, WritesNeedAnAcceptedMouseThatKeepsItsMemory) {
    // With foreign identifier bytes, the write is refused before any BeginWrite reaches the mouse.
    rig.mouse->SetMemory(protocol::kIdentifierAddress, Bytes{7, 9});
    const Bytes memory = rig.mouse->Memory();
    const Status foreign = flows.TLDefaultParameter(0);
    ASSERT_FALSE(foreign);
    EXPECT_EQ(foreign.error().key, "Str107");
    EXPECT_EQ(rig.mouse->Memory(), memory);
    EXPECT_EQ(rig.mouse->CountOf(protocol::kBeginWrite), 0);

    // A default image is restored so identification passes. The failure then comes only from
    // saving memory to a path whose parent is a regular file.
    rig.mouse->SetMemory(0, *DefaultImage(0));
    // The memory file cannot be saved: its folder is a regular file.
    ASSERT_TRUE(WriteFileAtomically(folder.path() / "plain", Bytes{1}));
    rig.mouse->PersistTo(folder.path() / "plain" / "mouse.bin");
    const Status unsaved = flows.TLDefaultParameter(1);
    ASSERT_FALSE(unsaved);
    EXPECT_EQ(unsaved.error().key, "Str109");
    ASSERT_TRUE(rig.mouse->LastPersistError());
    EXPECT_NE(rig.mouse->LastPersistError()->detail.find("plain"), std::string::npos);
}

TEST_F(FlowsTest, SaveAfterAFailedIdentificationWritesNoFile) {
    // Changed identifier bytes make the save fail before any file is created.
    rig.mouse->SetMemory(0x36, Bytes{1, 2});
    const auto file = folder.path() / "stale.bin";
    const Status saved = flows.SaveProfile(file);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().key, "Str107");
    EXPECT_FALSE(std::filesystem::exists(file));
}

// The gun page's Confirm: the three tables and the area, each where the mouse keeps it, and
// nothing when the mouse may not be written.
TEST_F(FlowsTest, FireMacrosGoToTheirFourBlocks) {
    // The three cases are a mouse that answers, memory that refuses writes, and a different
    // identify answer. Each runs in a fresh rig and state.
    struct Case {
        const char* what;
        std::function<void(Rig&)> fault;
        bool written;
    } cases[] = {
        {"answering mouse", [](Rig&) {}, true},
        {"read-only memory", [](Rig& r) { r.behaviour().writeAllowed = false; }, false},
        {"no ready mark", [](Rig& r) { r.behaviour().identifyAnswer = 0x12; }, false},
    };
    const Bytes recoil{0xFD, 0xFF, 0xA1, 0x21, 0xFB, 0x00, 0xFA, 0x04, 0xFE, 0x01, 0xFC};
    for (const auto& c : cases) {
        Rig r;
        r.Attach();
        c.fault(r);
        CountingHooks h;
        EditorState s = MakeEditorState(Oem(true), "/nonexistent/");
        // Record 6 is gun 7. Its release mode, Y offset and colour are stored into the editor's
        // copies before the write.
        s.fireRecords[6] = *MakeFireMacroRecord(0, recoil);
        StoreGunReleaseMode(s.fireRecords[6], s.copy, 7, false);
        (void)StoreGunYOffset(s.copy, s.store, 7, -9, 4);
        StoreGunColour(s.copy, s.store, 7, {1, 2, 3});
        s.fireArea[0xF5] = 0x77; // spare bytes go back as they are
        const Bytes before = r.mouse->Memory();
        DeviceFlows f(s, r.transport, h);
        const Status written = f.WriteFireMacros();
        EXPECT_EQ(bool(written), c.written) << c.what;
        EXPECT_EQ(h.depth, 0) << c.what;
        EXPECT_FALSE(r.mouse->SessionOpen()) << c.what;
        // The editor keeps its copies whether the mouse took them or not.
        EXPECT_EQ(s.fireArea[24 * 6 + 1], 12) << c.what;
        const Bytes& memory = r.mouse->Memory();
        auto at = [&memory](std::size_t from, std::size_t length) {
            return Bytes(memory.begin() + from, memory.begin() + from + length);
        };
        if (!c.written) {
            EXPECT_EQ(written.error().key, "Str109") << c.what;
            EXPECT_EQ(memory, before) << c.what;
            continue;
        }
        // Gun 7's row sits at each block's base plus 6 times the row width: 3 bytes at 0x80 and
        // 0xD0, 2 bytes at 0xB0, and 24 bytes in the area at 0x500.
        EXPECT_EQ(at(0x80 + 18, 3), (Bytes{0x0B, 0x05, 0x91}));
        EXPECT_EQ(at(0x80, 3), (Bytes{0x0E, 0x05, 0x01}));
        EXPECT_EQ(at(0xB0 + 12, 2), (Bytes{0xF7, 0x08}));
        EXPECT_EQ(at(0xD0 + 18, 3), (Bytes{1, 2, 3}));
        EXPECT_EQ(at(0x500 + 24 * 6, 14), (Bytes{0x00, 12, 0xFD, 0xFF, 0xA1, 0x21, 0xFB, 0x00, 0xFA,
                                                 0x04, 0xFE, 0x01, 0xFC, 0xE4}));
        // Fire area byte 0xF5 lands at 0x5F5, which shows the area maps onto memory from 0x500.
        EXPECT_EQ(memory[0x5F5], 0x77);
        EXPECT_EQ(r.mouse->ReloadCount(), 1);
    }
}

// Runs the same fixture with eepromMode set to false.
class DriverFlowsTest : public FlowsTest {
protected:
    DriverFlowsTest() : FlowsTest(false) {}
};

// In driver mode, Apply sends the mode bytes: the low nibble of byte 0 is the current level 3, and
// byte 3 is that level's value 9. The same bytes are saved to a file, from which LoadDriverMode
// later restores the level.
TEST_F(DriverFlowsTest, ApplyKeepsTheModeBytesAndTheNextLoadTakesThem) {
    ASSERT_TRUE(flows.ReadDevInfo(false)) << "driver mode loads instead of reading the mouse";
    EXPECT_TRUE(state.deviceReady);
    state.store.currentCpi = 3;
    state.store.cpi[3] = 9;
    ASSERT_TRUE(flows.DownloadParameter());
    const auto sent = rig.mouse->DriverModeBytes();
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ((*sent)[0] & 0x0F, 3);
    EXPECT_EQ((*sent)[3], 9);
    const auto file = ReadWholeFile(folder.path() / "DriverTempCPIAndLedData.bin", 16);
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, Bytes(sent->begin(), sent->end()));

    state.store.currentCpi = 0;
    ASSERT_TRUE(flows.LoadDriverMode());
    EXPECT_EQ(state.store.currentCpi, 3);
    EXPECT_EQ(state.lastChecks.parameterA, CheckOutcome::Ok);
}

TEST_F(DriverFlowsTest, NoDriverSupportIsReportedAndReset) {
    // A mouse without driver mode support fails with Str020 and leaves the device not ready.
    rig.behaviour().driverModeSupported = false;
    const Status loaded = flows.LoadDriverMode();
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().key, "Str020");
    EXPECT_FALSE(state.deviceReady);
}

} // namespace
} // namespace orln7a
