/*
 * Builds a fake HID system and device from fuzz input, runs the editor's discovery and device
 * flows against them, and records the first promise that breaks. One ByteStream feeds everything
 * in turn: HostileBackend reads the interface list, ShapeFirmware reads the firmware's behaviour
 * and memory patches, RunHostileMouse reads the flow choices, and HostileDevice reads bytes for
 * each answer it returns. Every handle the backend opens leads to the same HostileDevice. That
 * device checks each request, passes it to the simulated firmware, and may then alter the
 * firmware's answer. Breaks collect in HostileDevice::broken, which keeps only the first reason.
 */
#include "checks/hostile_mouse.h"

#include "device/discovery.h"
#include "device/simulated_mouse.h"
#include "image/default_images.h"
#include "image/section_checks.h"
#include "oem/oem_settings.h"
#include "sync/device_flows.h"
#include "sync/editor_state.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

namespace orln7a {

namespace {

using namespace protocol;

// The input, read front to back; past its end every byte reads as 0.
class ByteStream {
public:
    explicit ByteStream(ByteView data) : data_(data) {}

    bool Exhausted() const { return at_ >= data_.size(); }
    // Reading zero past the end lets every reader run on short or empty input without checking its
    // length.
    std::uint8_t Byte() { return at_ < data_.size() ? data_[at_++] : 0; }
    // The word is little-endian: 0x34 followed by 0x12 gives 0x1234.
    std::uint16_t Word() {
        const unsigned low = Byte();
        return static_cast<std::uint16_t>(low | (unsigned{Byte()} << 8));
    }
    // Returns at most what remains, possibly nothing, and moves past it. With 3 bytes left,
    // Take(8) returns those 3 and leaves the stream exhausted.
    ByteView Take(std::size_t count) {
        count = std::min(count, data_.size() - std::min(at_, data_.size()));
        const ByteView taken = count == 0 ? ByteView{} : data_.subspan(at_, count);
        at_ += count;
        return taken;
    }

private:
    ByteView data_;
    std::size_t at_ = 0;
};

std::string Hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

// The device behind every handle: its firmware keeps the memory and the protocol state, and
// the input decides what of the firmware's answers reaches the editor.
class HostileDevice {
public:
    HostileDevice(Clock& clock, ByteStream& stream) : firmware(clock), stream_(stream) {}

    // Each request is checked before the firmware handles it.
    Status Receive(ByteView report) {
        CheckRequest(report);
        return firmware.Receive(report);
    }

    Status Answer(std::span<std::uint8_t> report) {
        // The firmware always answers first, so its protocol state advances as it would for an
        // honest device, whatever then reaches the editor.
        Status honest = firmware.Answer(report);
        if (stream_.Exhausted() || report.empty())
            return honest;
        const std::uint8_t how = stream_.Byte();
        if (how < 0x80)
            return honest;
        tampered = true;
        if (how < 0xA0) {
            // The index comes from the low three bits: 0x8D picks index 5 of an 8-byte report, and
            // the next input byte replaces it.
            report[(how & 0x07) % report.size()] = stream_.Byte();
        } else if (how < 0xC0) {
            // Copies as many input bytes as remain, up to the report's length. A shorter remainder
            // leaves the rest of the firmware's answer in place.
            const ByteView bytes = stream_.Take(report.size());
            std::copy(bytes.begin(), bytes.end(), report.begin());
        } else if (how < 0xE0) {
            // The firmware's answer is dropped and the call fails. Since tampered is already set,
            // the flow's memory checks are skipped.
            return MakeError("", "the device did not answer");
        } else {
            // Byte 0 is kept. The other bytes come from the input, zeros once it ends, and the
            // last byte is then overwritten with kStatusAck.
            for (std::size_t i = 1; i < report.size(); ++i)
                report[i] = stream_.Byte();
            report.back() = kStatusAck;
        }
        return Ok();
    }

    // Only the first reason is kept, so a run reports the earliest broken promise.
    void Break(std::string why) {
        if (broken.empty())
            broken = std::move(why);
    }

    SimulatedMouse firmware;
    bool tampered = false; // an answer differed from the firmware's, or was withheld
    std::string broken;

private:
    void CheckRequest(ByteView report) {
        if (report.size() != kReportLength || report[0] != kReportId) {
            Break("a request of " + std::to_string(report.size()) + " bytes, not report 4");
            return;
        }
        // Only block-transfer starts carry an address and a length to check.
        if (report[1] != kBeginRead && report[1] != kBeginWrite)
            return;
        // Address and length are little-endian in bytes 2..3 and 4..5. For example, bytes 10 00 20
        // 00 ask for 0x20 bytes at 0x0010, which passes only while 0x30 is within kMemorySize.
        const unsigned address = report[2] | (unsigned{report[3]} << 8);
        const unsigned length = report[4] | (unsigned{report[5]} << 8);
        if (address + length > kMemorySize)
            Break(std::string(report[1] == kBeginWrite ? "a write" : "a read") + " of " +
                  std::to_string(length) + " bytes at " + Hex(address) +
                  " reaches past the device's memory");
    }

    ByteStream& stream_;
};

// Each handle sends set-feature requests to the shared device's check and firmware, and gets its
// get-feature replies from the device's possibly altered answer.
class HostileHandle : public HidHandle {
public:
    explicit HostileHandle(HostileDevice& device) : device_(device) {}

protected:
    Status DoSetFeature(ByteView report) override { return device_.Receive(report); }
    Status DoGetFeature(std::span<std::uint8_t> report) override { return device_.Answer(report); }

private:
    HostileDevice& device_;
};

class HostileBackend : public HidBackend {
public:
    HostileBackend(HostileDevice& device, ByteStream& stream) : device_(device) {
        // Zero to three interfaces are listed. The first interface, and any whose shape has bit 1
        // set, gets the path /dev/hidraw0, so several entries can share one path.
        const int count = stream.Byte() % 4;
        for (int i = 0; i < count; ++i) {
            const std::uint8_t shape = stream.Byte();
            HidInterfaceInfo info;
            info.path = "/dev/hidraw" + std::to_string((shape & 0x02) ? 0 : i);
            // With bit 0 clear, eight little-endian words are read: vendor, product, version,
            // usage page, usage and the three report lengths.
            if (shape & 0x01) {
                info.vendorId = kMouseVendorId;
                info.productId = kMouseProductId;
                info.versionNumber = kMouseVersionNumber;
                info.usagePage = 0xFF00;
                info.usage = 0x0001;
                info.lengths.feature = kMouseFeatureLength;
            } else {
                info.vendorId = stream.Word();
                info.productId = stream.Word();
                info.versionNumber = stream.Word();
                info.usagePage = stream.Word();
                info.usage = stream.Word();
                info.lengths = {stream.Word(), stream.Word(), stream.Word()};
            }
            // Denial is keyed by path, so a path denied by one entry is also denied for every
            // entry that shares it.
            if (shape & 0x04)
                denied_.insert(info.path);
            interfaces_.push_back(std::move(info));
        }
    }

    std::vector<HidInterfaceInfo> Enumerate() override { return interfaces_; }
    Result<std::unique_ptr<HidHandle>> Open(const std::string& path) override {
        if (denied_.contains(path))
            return PermissionDeniedError(path);
        // Any path that is not denied opens, whether it is listed or not, and every handle reaches
        // the same device.
        return std::unique_ptr<HidHandle>(std::make_unique<HostileHandle>(device_));
    }

    bool Denied(const std::string& path) const { return denied_.contains(path); }

private:
    HostileDevice& device_;
    std::vector<HidInterfaceInfo> interfaces_;
    std::set<std::string> denied_;
};

void ShapeFirmware(SimulatedMouse& firmware, ByteStream& stream) {
    const std::uint8_t behaviour = stream.Byte();
    auto& b = firmware.behaviour();
    // Bit 0 set refuses writes. Bits 1 to 3 each read one more value: a chip code byte, a stuck
    // address word and an open-answer byte.
    b.writeAllowed = (behaviour & 0x01) == 0;
    if (behaviour & 0x02)
        b.chipCode = stream.Byte();
    if (behaviour & 0x04)
        b.stuckAddresses.insert(static_cast<std::uint16_t>(stream.Word() % kMemorySize));
    if (behaviour & 0x08)
        b.openAnswer = stream.Byte();
    // Up to three patches follow. Each is an address word reduced modulo kMemorySize, then a
    // length byte and that many bytes, or fewer if the input runs out.
    const int patches = stream.Byte() % 4;
    for (int i = 0; i < patches; ++i) {
        const std::size_t address = stream.Word() % kMemorySize;
        firmware.SetMemory(address, stream.Take(stream.Byte()));
    }
}

// Discovery against the listed interfaces; the found one becomes the device.
void Discover(HostileBackend& backend, Transport& transport, HostileDevice& device) {
    (void)CountHidInterfaces(backend);
    // These flags record, before FindDevice runs, whether a matching interface could have been
    // opened and whether a matching one was refused.
    bool openable = false;
    bool deniedMatch = false;
    for (const auto& info : backend.Enumerate()) {
        if (!InterfaceMatches(info, kMouseVendorId, kMouseProductId, kMouseVersionNumber))
            continue;
        (backend.Denied(info.path) ? deniedMatch : openable) = true;
    }
    auto found = FindDevice(backend, kMouseVendorId, kMouseProductId, kMouseVersionNumber);
    // When no device is found, this counts as a break only if an openable match was skipped, or if
    // every match was refused yet the error is not a permission error.
    if (!found) {
        if (openable)
            device.Break("a matching interface that opens was not taken");
        else if (deniedMatch && !IsPermissionDeniedError(found.error()))
            device.Break("a matching interface that may not be opened is not reported as such");
        return;
    }
    // The found interface must itself carry the mouse's identifiers before its handle goes to the
    // transport.
    if (!InterfaceMatches(found->info, kMouseVendorId, kMouseProductId, kMouseVersionNumber))
        device.Break("an interface that does not match was taken");
    transport.Attach(std::move(found->handle), found->info);
}

// Counts how deeply busy calls are nested. Any value other than 0 after a flow means a begin
// without its end, or an end without its begin.
class BalanceHooks : public FlowHooks {
public:
    void BeginBusy() override { ++depth; }
    void EndBusy() override { --depth; }
    int depth = 0;
};

// Built once per process and copied into each run, so every run starts from the same state and
// none sees another's edits.
const EditorState& StartState() {
    static const EditorState state = [] {
        auto oem = LoadOemSettings();
        // Missing OEM settings fall back to defaults, and EEPROM mode is forced on either way.
        LoadedOemSettings settings = oem ? *oem : LoadedOemSettings{};
        settings.eepromMode = true;
        return MakeEditorState(settings, "/nonexistent/");
    }();
    return state;
}

bool ChecksPass(const WorkingCopy& copy) {
    return SectionCheckPasses(copy.parameterA) && SectionCheckPasses(copy.profile) &&
           SectionCheckPasses(copy.fireKey);
}

// kCount is not a flow; it only bounds the modulo that picks one.
enum class Flow {
    ReadParameters,
    ReadAll,
    WriteDefault,
    WriteEditorImage,
    Apply,
    ReadFireMacros,
    WriteFireMacros,
    kCount
};

const char* Name(Flow flow) {
    switch (flow) {
    case Flow::ReadParameters:
        return "the parameter read";
    case Flow::ReadAll:
        return "the full read";
    case Flow::WriteDefault:
        return "the default image's write-and-verify";
    case Flow::WriteEditorImage:
        return "the editor image's write-and-verify";
    case Flow::Apply:
        return "apply";
    case Flow::ReadFireMacros:
        return "the fire macro read";
    default:
        return "the fire macro write";
    }
}

// choice matters only for the default image write, where it selects one of kDefaultImageCount
// images.
Status Run(DeviceFlows& flows, Flow flow, std::uint8_t choice) {
    switch (flow) {
    case Flow::ReadParameters:
        return flows.ReadDevInfo(false);
    case Flow::ReadAll:
        return flows.ReadDevInfo(true);
    case Flow::WriteDefault:
        return flows.TLDefaultParameter(choice % kDefaultImageCount);
    case Flow::WriteEditorImage:
        return flows.MemoToDataBuf_OnClick();
    case Flow::Apply:
        return flows.DownloadParameter();
    case Flow::ReadFireMacros:
        return flows.ReadFireMacroArea();
    default:
        return flows.WriteFireMacros();
    }
}

} // namespace

HostileMouseRun RunHostileMouse(ByteView data) {
    ByteStream stream(data);
    FakeClock clock;
    HostileDevice device(clock, stream);
    HostileBackend backend(device, stream);
    ShapeFirmware(device.firmware, stream);

    Transport transport(clock);
    Discover(backend, transport, device);
    HostileMouseRun run;
    run.attached = transport.IsOpen();

    EditorState state = StartState();
    BalanceHooks hooks;
    DeviceFlows flows(state, transport, hooks);
    // All flow choices are read before the first flow runs, so the bytes after them are the ones
    // the device's answers use up during the flows.
    const int count = 1 + stream.Byte() % 3;
    std::vector<std::uint8_t> choices;
    for (int i = 0; i < count; ++i)
        choices.push_back(stream.Byte());

    for (const std::uint8_t choice : choices) {
        // The choice picks the flow modulo seven, and its high nibble picks the default image. For
        // example, 0x25 is 37, which gives flow 2, the default write, with image 2 modulo
        // kDefaultImageCount.
        const auto flow = static_cast<Flow>(choice % static_cast<int>(Flow::kCount));
        // The memory as it was before the flow is what a successful read must return.
        const Bytes before = device.firmware.Memory();
        device.tampered = false;
        const Status result = Run(flows, flow, static_cast<std::uint8_t>(choice >> 4));
        const std::string name = Name(flow);
        if (result)
            ++run.succeeded;
        // depth is never reset, but any imbalance records a break, and the loop then ends at the
        // next check of broken.
        if (hooks.depth != 0)
            device.Break(name + " left the busy overlay up");
        if (result && !ChecksPass(state.copy))
            device.Break(name + " succeeded with a damaged section in the working copy");
        // Once an answer was altered or the link dropped, the device's memory need not match what
        // the editor saw, so only the checks above apply to this flow.
        if (device.tampered || !transport.IsOpen()) {
            if (!device.broken.empty())
                break;
            continue;
        }
        if (device.firmware.SessionOpen())
            device.Break(name + " left a session open");
        if (result && (flow == Flow::ReadParameters || flow == Flow::ReadAll)) {
            // A parameter read compares 255 bytes and a full read compares kDataBufSize bytes,
            // each from the start of memory.
            const std::size_t length = flow == Flow::ReadAll ? kDataBufSize : 255;
            if (!std::equal(before.begin(), before.begin() + static_cast<long>(length),
                            state.dataBuf.begin()))
                device.Break(name + " succeeded with bytes the device does not hold");
        }
        // dataBuf, over its whole length, must equal the start of the firmware's memory.
        if (result && (flow == Flow::WriteDefault || flow == Flow::WriteEditorImage) &&
            !std::equal(state.dataBuf.begin(), state.dataBuf.end(),
                        device.firmware.Memory().begin()))
            device.Break(name + " succeeded but the device holds another image");
        if (!device.broken.empty())
            break;
    }
    run.broken = device.broken;
    return run;
}

std::string HostileMouseFinding(ByteView data) {
    return RunHostileMouse(data).broken;
}

} // namespace orln7a
