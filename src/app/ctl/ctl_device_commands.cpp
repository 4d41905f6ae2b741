// Commands that talk to a mouse: a real one through hidapi, or the simulated one (--sim FILE,
// whose memory persists in FILE).

#include "app/ctl/ctl_common.h"
#include "app/ctl/ctl_show.h"

#include "common/files.h"
#include "device/discovery.h"
#include "device/hidapi_backend.h"
#include "device/identification.h"
#include "device/simulated_backend.h"
#include "oem/data_folders.h"
#include "sync/device_flows.h"

#include <charconv>
#include <iostream>
#include <map>

namespace orln7a::ctl {

namespace {

// The path the simulated interface reports, which "list" prints for it.
constexpr const char* kSimPath = "/dev/hidraw-simulated";

// Filled by the per-command --sim and --sim-fault options, and by the global ones through
// Options().
struct DeviceOptions {
    std::string sim;
    std::vector<std::string> faults;
};

// Accepts decimal or 0x-prefixed hex and rejects any trailing character. "0x1F" gives 31, while
// "12a", an empty text and a bare "0x" give none. A minus sign parses, so range checks must reject
// negatives.
std::optional<long> ParseNumber(std::string_view text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The mouse (real or simulated), the HID system it is in, and a transport attached to it.
class Connection {
public:
    static Result<std::unique_ptr<Connection>> Open(const DeviceOptions& options, bool attach);

    HidBackend& backend() { return *backend_; }
    Transport& transport() { return transport_; }
    SimulatedMouse* mouse() { return mouse_.get(); }
    // A flow's failure, explained by the simulated mouse's memory file when that could not be
    // saved; a flow that succeeded fails too when it could not.
    Error Explain(const Error& failure) const;
    Status Persisted() const;

private:
    // The simulated mouse answers at once: its waits need no real time.
    explicit Connection(bool simulated)
        : transport_(simulated ? static_cast<Clock&>(fakeClock_) : systemClock_) {}
    Status ApplyFaults(const std::vector<std::string>& faults, HidInterfaceInfo& info);

    SystemClock systemClock_;
    FakeClock fakeClock_;
    std::unique_ptr<HidBackend> backend_;
    // Shared with the simulated backend it is plugged into; null for a real mouse.
    std::shared_ptr<SimulatedMouse> mouse_;
    // Declared after both clocks, so the clock passed to its constructor already exists.
    Transport transport_;
};

// With no persistence failure, the flow's error is returned unchanged. With one, the detail is the
// persistence error's, and the flow's key is kept when it has one, Str109 otherwise.
Error Connection::Explain(const Error& failure) const {
    if (mouse_ && mouse_->LastPersistError())
        return MakeError(failure.key.empty() ? "Str109" : failure.key,
                         mouse_->LastPersistError()->detail);
    return failure;
}

// Lets a successful flow still fail when the simulated memory could not be written.
Status Connection::Persisted() const {
    if (mouse_ && mouse_->LastPersistError())
        return MakeError("Str109", mouse_->LastPersistError()->detail);
    return Ok();
}

// Applies faults in the order given, changing the mouse's behaviour or the interface info; the
// first invalid or unknown fault stops with an error.
Status Connection::ApplyFaults(const std::vector<std::string>& faults, HidInterfaceInfo& info) {
    auto& b = mouse_->behaviour();
    for (const auto& fault : faults) {
        const auto eq = fault.find('=');
        const std::string kind = fault.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : fault.substr(eq + 1);
        const auto number = ParseNumber(value);
        // The numbers each fault takes, and where a flag was given a value.
        static const std::map<std::string, long> kLargest = {
            {"drop-acks", 0xFFFF}, {"stuck", 2047},        {"chip", 0xFF},
            {"version", 0xFFFF},   {"report-len", 0xFFFF}, {"unplug-after", 0xFFFF}};
        // Flags must appear bare; "refuse=1" is refused.
        const bool flag = kind == "refuse" || kind == "silent" || kind == "readonly";
        if (flag && eq != std::string::npos)
            return MakeError("", "--sim-fault " + kind + " takes no value: " + fault);
        const auto largest = kLargest.find(kind);
        // A numeric kind with a value that is missing, unparsable, negative or too large is
        // refused. For example, stuck=2048 fails, while stuck=0x7FF gives address 2047.
        if (largest != kLargest.end() && (!number || *number < 0 || *number > largest->second))
            return MakeError("", "--sim-fault " + kind + " needs a number from 0 to " +
                                     std::to_string(largest->second) + ": " + fault);
        if (kind == "refuse") {
            b.refuseAll = true;
        } else if (kind == "silent") {
            b.neverReady = true;
        } else if (kind == "readonly") {
            b.writeAllowed = false;
        } else if (largest != kLargest.end()) {
            // Every limit is at most 0xFFFF, so the value fits an int and the narrower casts
            // below.
            const auto n = static_cast<int>(*number);
            if (kind == "drop-acks")
                b.lostChunkAcks = n;
            else if (kind == "stuck")
                b.stuckAddresses.insert(static_cast<std::uint16_t>(n));
            else if (kind == "chip")
                b.chipCode = static_cast<std::uint8_t>(n);
            else if (kind == "version")
                info.versionNumber = static_cast<std::uint16_t>(n);
            else if (kind == "report-len")
                info.lengths.feature = static_cast<std::uint16_t>(n);
            else
                b.unplugAfterReports = n;
        } else if (kind == "ids") {
            // Takes the form M,P: two numbers, each 0..255, written as two bytes at memory address
            // 0x36.
            const auto comma = value.find(',');
            const auto m = ParseNumber(value.substr(0, comma));
            const auto p =
                comma == std::string::npos ? std::nullopt : ParseNumber(value.substr(comma + 1));
            // Without a comma P is left empty, so the fault is refused.
            if (!m || !p || *m < 0 || *m > 255 || *p < 0 || *p > 255)
                return MakeError("", "--sim-fault ids needs M,P (0..255): " + fault);
            mouse_->SetMemory(0x36,
                              Bytes{static_cast<std::uint8_t>(*m), static_cast<std::uint8_t>(*p)});
        } else {
            return MakeError("", "unknown --sim-fault " + kind);
        }
    }
    return Ok();
}

Result<std::unique_ptr<Connection>> Connection::Open(const DeviceOptions& options, bool attach) {
    // A non-empty --sim selects the simulated mouse, whose transport then runs on the fake clock.
    std::unique_ptr<Connection> c(new Connection(!options.sim.empty()));
    if (options.sim.empty()) {
        // Faults only make sense for the simulated mouse.
        if (!options.faults.empty())
            return MakeError("", "--sim-fault needs --sim");
        c->backend_ = std::make_unique<HidapiBackend>();
    } else {
        std::error_code ec;
        Bytes image;
        // The error_code overload returns false when existence can't be checked, so that case
        // starts a fresh mouse like a missing file.
        if (std::filesystem::exists(options.sim, ec)) {
            auto loaded = SimulatedMouse::LoadImageFile(options.sim);
            if (!loaded)
                return loaded.error();
            image = std::move(*loaded);
        }
        // A loaded image that is empty also gives a fresh mouse.
        c->mouse_ = image.empty() ? std::make_shared<SimulatedMouse>(c->fakeClock_)
                                  : std::make_shared<SimulatedMouse>(c->fakeClock_, image);
        if (image.empty()) {
            // Fresh memory is saved at once, so the file exists before any flow runs.
            if (Status saved = c->mouse_->Save(options.sim); !saved)
                return saved.error();
        }
        c->mouse_->PersistTo(options.sim);
        HidInterfaceInfo info = SimulatedHidBackend::MouseInterfaceInfo(kSimPath);
        // Faults are applied before plugging, so version and report-len change what enumeration
        // and matching see.
        if (Status s = c->ApplyFaults(options.faults, info); !s)
            return s.error();
        auto backend = std::make_unique<SimulatedHidBackend>();
        backend->Plug({info, c->mouse_});
        c->backend_ = std::move(backend);
    }
    // "list" opens without attaching, because it only enumerates.
    if (attach) {
        auto found = FindDevice(*c->backend_, kMouseVendorId, kMouseProductId, kMouseVersionNumber);
        // A lookup failure without a key gets Str100, so the user sees a text.
        if (!found)
            return MakeError(found.error().key.empty() ? "Str100" : found.error().key,
                             found.error().detail);
        c->transport_.Attach(std::move(found->handle), found->info);
    }
    return c;
}

// A function-local static shared by every command and by AddGlobalDeviceOptions.
DeviceOptions& Options() {
    static DeviceOptions options;
    return options;
}

constexpr const char* kSimHelp = "use the simulated mouse whose memory persists in FILE";
constexpr const char* kSimFaultHelp =
    "make the simulated mouse misbehave: refuse, silent, drop-acks=N, stuck=ADDR, readonly, "
    "chip=CODE, ids=M,P, version=V, report-len=N, unplug-after=N";

// Both options write into the shared options, whichever command declares them.
void AddDeviceOptions(CLI::App& command) {
    command.add_option("--sim", Options().sim, kSimHelp);
    command.add_option("--sim-fault", Options().faults, kSimFaultHelp);
}

// Flows on a fresh editor state, as the editor runs them, without a window.
struct Editor {
    // Members are built in declaration order, so hooks and state exist before flows is built from
    // them.
    Editor(Connection& connection, const LoadedOemSettings& oem)
        : connection(connection), state(MakeEditorState(oem, DataFolder(oem.settings.path))),
          flows(state, connection.transport(), hooks) {}
    // Done only when the mouse took it and, simulated, its memory file was saved.
    int Finished(const Status& flow) {
        // A flow failure is explained by a persistence failure when there is one; otherwise the
        // persistence check alone can still fail the command.
        if (!flow)
            return Fail(connection.Explain(flow.error()));
        if (Status persisted = connection.Persisted(); !persisted)
            return Fail(persisted.error());
        return 0;
    }
    Connection& connection;
    FlowHooks hooks;
    EditorState state;
    DeviceFlows flows;
};

// "matches" uses the same vendor, product and version that FindDevice uses.
nlohmann::json InterfaceJson(const HidInterfaceInfo& info) {
    return {
        {"path", info.path},
        {"vendor", info.vendorId},
        {"product", info.productId},
        {"version", info.versionNumber},
        {"usage_page", info.usagePage},
        {"usage", info.usage},
        {"feature_length", info.lengths.feature},
        {"matches", InterfaceMatches(info, kMouseVendorId, kMouseProductId, kMouseVersionNumber)}};
}

// Without --all, only interfaces that match the mouse are printed.
int List(bool all) {
    auto c = Connection::Open(Options(), false);
    if (!c)
        return Fail(c.error());
    nlohmann::json out = nlohmann::json::array();
    for (const auto& info : (*c)->backend().Enumerate()) {
        auto j = InterfaceJson(info);
        if (all || j["matches"].get<bool>())
            out.push_back(j);
    }
    PrintJson(out);
    return 0;
}

int Descriptor(const std::string& file) {
    // Passes a limit of 65536 bytes to the file read.
    const auto bytes = ReadWholeFile(file, 1 << 16);
    if (!bytes)
        return Fail(bytes.error());
    nlohmann::json out = nlohmann::json::array();
    // One JSON entry for each collection the parser returns.
    for (const auto& c : ParseReportDescriptor(*bytes)) {
        out.push_back({{"usage_page", c.usagePage},
                       {"usage", c.usage},
                       {"input_length", c.lengths.input},
                       {"output_length", c.lengths.output},
                       {"feature_length", c.lengths.feature}});
    }
    PrintJson(out);
    return 0;
}

// Runs one flow of the editor against the mouse.
template <typename Flow> int RunFlow(Flow&& flow) {
    // Settings are loaded before the device is opened, so a settings failure never touches the
    // mouse.
    const auto oem = LoadOemSettings();
    if (!oem)
        return Fail(oem.error());
    auto c = Connection::Open(Options(), true);
    if (!c)
        return Fail(c.error());
    // The editor refers to the connection, which lives until the flow returns.
    Editor editor(**c, *oem);
    return flow(editor);
}

int Info() {
    return RunFlow([](Editor& e) {
        // Opens a session directly on the transport, without a flow.
        auto session = DeviceSession::Begin(e.flows.transport());
        if (!session)
            return Fail(session.error());
        const ControllerInfo controller = session->Controller();
        nlohmann::json out = {{"chip", controller.chipCode},
                              {"chip_number", controller.chipNumber},
                              {"write_allowed", controller.writeAllowed}};
        // The session is ended, and its result ignored, before the identifiers are checked, so it
        // closes on both paths.
        const auto ids = ReadIdentifierBytes(*session);
        (void)session->End();
        if (!ids)
            return Fail(ids.error());
        out["manufacturer"] = ids->manufacturer;
        out["product"] = ids->product;
        out["accepted"] = IsAcceptedIdentifier(e.state.accepted, *ids);
        PrintJson(out);
        return 0;
    });
}

int Read(bool all, const std::string& output) {
    return RunFlow([&](Editor& e) {
        // An error without a key gets Str020, so the user sees a text.
        if (Status read = e.flows.ReadDevInfo(all); !read)
            return Fail(read.error().key.empty() ? MakeError("Str020", read.error().detail)
                                                 : read.error());
        // Nothing is written when the read fails.
        if (Status written = WriteFileAtomically(output, e.state.dataBuf); !written)
            return Fail(written.error());
        return 0;
    });
}

int Write(const std::string& file) {
    return RunFlow([&](Editor& e) { return e.Finished(e.flows.LoadProfile(file)); });
}

int Reset(int number) {
    // Takes 1-based numbers and passes them 0-based to the flow.
    if (number < 1 || number > 3)
        return Fail("default image number must be 1, 2 or 3");
    return RunFlow([&](Editor& e) { return e.Finished(e.flows.TLDefaultParameter(number - 1)); });
}

} // namespace

void AddDeviceCommands(CLI::App& app, int& status) {
    // Statics, because the callbacks run after parsing and read these values then; "all" is shared
    // by list and read, and "file" by descriptor and write.
    static bool all = false;
    static std::string file;
    static std::string output;
    static int number = 1;

    auto* list = app.add_subcommand("list", "HID interfaces of the mouse (all of them with --all)");
    list->add_flag("--all", all, "every HID interface, to see why a mouse is not found");
    AddDeviceOptions(*list);
    // Captures status by reference, so it must outlive the parse.
    list->callback([&status] { status = List(all); });

    auto* descriptor =
        app.add_subcommand("descriptor", "Report lengths of a raw HID report descriptor");
    descriptor->add_option("FILE", file, "the descriptor's bytes")->required();
    descriptor->callback([&status] { status = Descriptor(file); });

    auto* info = app.add_subcommand("info", "Identify the mouse");
    AddDeviceOptions(*info);
    info->callback([&status] { status = Info(); });

    auto* read = app.add_subcommand("read", "Read the mouse's configuration into a file");
    read->add_flag("--all", all, "all 2048 bytes instead of the 255 bytes of \"Read\"");
    read->add_option("-o,--output", output, "image file to write")->required();
    AddDeviceOptions(*read);
    read->callback([&status] { status = Read(all, output); });

    auto* write = app.add_subcommand("write", "Write a profile file to the mouse and verify it");
    write->add_option("FILE", file, "a 2048-byte image file")->required();
    AddDeviceOptions(*write);
    write->callback([&status] { status = Write(file); });

    auto* reset = app.add_subcommand("reset", "Write default image N to the mouse and verify it");
    reset->add_option("N", number, "1, 2 or 3")->required();
    AddDeviceOptions(*reset);
    reset->callback([&status] { status = Reset(number); });
}

void AddGlobalDeviceOptions(CLI::App& app) {
    // Separate from the command-level options; merged into them only once parsing is complete.
    static DeviceOptions global;
    const char* group = "Simulated mouse (before or after the command)";
    app.add_option("--sim", global.sim, kSimHelp)->group(group);
    app.add_option("--sim-fault", global.faults, kSimFaultHelp)->group(group);
    // Runs once every option is stored and before the command's own callback: the options given
    // before the command join those given after it.
    app.parse_complete_callback([&app] {
        // Nothing is merged when neither global option was given.
        if (global.sim.empty() && global.faults.empty())
            return;
        const auto used = app.get_subcommands();
        // Only the first subcommand is checked, and "descriptor", which declares no --sim, rejects
        // the global options.
        if (used.empty() || used.front()->get_option_no_throw("--sim") == nullptr)
            throw CLI::ValidationError("--sim", "only the commands that use a mouse take it");
        DeviceOptions& options = Options();
        if (!global.sim.empty()) {
            // The same file given on both sides is accepted; two different files are refused.
            if (!options.sim.empty() && options.sim != global.sim)
                throw CLI::ValidationError("--sim", "given twice with different files");
            options.sim = global.sim;
        }
        // Global faults go before the command's own, so they are applied first.
        options.faults.insert(options.faults.begin(), global.faults.begin(), global.faults.end());
    });
}

// "show" gets the same --sim and --sim-fault options as the other device commands.
void AddShowDeviceOptions(CLI::App& show) {
    AddDeviceOptions(show);
}

int ShowMouse() {
    return RunFlow([](Editor& e) {
        // Reads the whole image, as "read --all" does, before describing it.
        if (Status read = e.flows.ReadDevInfo(true); !read)
            return Fail(read.error().key.empty() ? MakeError("Str020", read.error().detail)
                                                 : read.error());
        // Describes the freshly read buffer; a description failure is reported like a read
        // failure.
        const auto described = DescribeImage(e.state.dataBuf);
        if (!described)
            return Fail(described.error());
        PrintJson(*described);
        return 0;
    });
}

} // namespace orln7a::ctl
