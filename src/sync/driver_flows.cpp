// Driver storage mode: the configuration lives in the PC filter driver, and the mouse only gets
// the four driver-mode bytes (command 0x09).

#include "common/files.h"
#include "common/key_function_code.h"
#include "device/driver_channel.h"
#include "image/default_images.h"
#include "image/driver_image_layout.h"
#include "image/image_codec.h"
#include "image/profile_file.h"
#include "keys/button_assignment.h"
#include "sync/device_flows.h"

#include <algorithm>

namespace orln7a {

namespace {

// Enough of a driver image to hold the sections the editor reads from the driver.
constexpr std::size_t kDriverSectionsSize = driver_layout::kMacros;
// A driver profile file is read no further than this.
constexpr std::size_t kDriverSourceLimit = 102400;

// The cause's detail is kept, but the message key becomes "Str020", so every failure routed
// through here shows the same driver message.
Error DriverNotFound(const Error& cause) {
    return MakeError("Str020", cause.detail);
}

// Records of assigned driver macros the keys refer to: the largest parameter of a macro code
// (the rapid-fire key excepted) names the last record.
std::size_t DriverMacroCount(const SettingsStore& store) {
    // Rapid-fire is recognised by comparing the formatted text, not the parsed code.
    const std::string rapidFire = FormatKeyFunctionCode(kRapidFireCode);
    int largest = 0;
    for (const auto* texts : {&store.profile1KeyTexts, &store.profile2KeyTexts}) {
        for (const auto& text : *texts) {
            const auto code = ParseKeyFunctionCode(text);
            if (!code || !code->IsMacro() || text == rapidFire)
                continue;
            largest = std::max<int>(largest, code->Parameter());
        }
    }
    // A zero means no macro key was found, and LoadDriverMode then reads no macro records.
    if (largest == 0)
        return 0;
    // Examples: a largest parameter of 2048 gives 4064 / 2048 = 1 record; 4096 gives 6112 / 2048 =
    // 2; 2080 gives 4096 / 2048 = 2.
    return static_cast<std::size_t>((largest + 2016) / 2048);
}

} // namespace

// The channel is opened once and kept in channel_. After a failure channel_ stays empty, so the
// next call tries again.
Status DeviceFlows::EnsureDriverChannel() {
    if (channel_)
        return Ok();
    if (driverInterfaces_ == nullptr)
        return MakeError("Str020", "no filter driver on this system");
    auto channel = FindDriverChannel(transport_, *driverInterfaces_);
    if (!channel)
        return DriverNotFound(channel.error());
    channel_ = std::move(*channel);
    return Ok();
}

// The driver mode is probed before the bytes are sent. The bytes are saved to the data folder
// before the session ends, but the save's result is returned only after End succeeds, so a failed
// End takes precedence over a failed save.
Status DeviceFlows::SendDriverModeBytes() {
    auto session = DeviceSession::Begin(transport_);
    if (!session)
        return DriverNotFound(session.error());
    if (auto probe = ProbeDriverMode(*session); !probe)
        return DriverNotFound(probe.error());
    if (Status sent = ::orln7a::SendDriverModeBytes(*session, state_.driverModeBytes); !sent)
        return DriverNotFound(sent.error());
    const Status saved = SaveDriverModeBytes(state_.dataFolder, state_.driverModeBytes);
    if (Status ended = session->End(); !ended)
        return DriverNotFound(ended.error());
    return saved;
}

// Unlike the other steps, errors here pass through unchanged. LoadDriverMode's fail path ignores
// this result anyway.
Status DeviceFlows::DriverResetSequence() {
    auto session = DeviceSession::Begin(transport_);
    if (!session)
        return session.error();
    if (Status probe = ProbeDriverReset(*session); !probe)
        return probe;
    if (Status reloaded = session->Reload(); !reloaded)
        return reloaded;
    return session->End();
}

// Sequence: the session probe sets the LED type, the saved mode bytes are sent and the session
// ends, then the driver channel opens and four sections are read. After that the image is decoded
// and the assigned macros are read. Every failure runs the reset sequence and reports "Str020".
Status DeviceFlows::LoadDriverMode() {
    BusyScope busy(hooks_);
    // The list is cleared first, so a load that fails leaves no macros from the previous load.
    state_.assignedDriverMacros.clear();
    auto fail = [this](const Error& error) -> Status {
        (void)DriverResetSequence();
        return DriverNotFound(error);
    };

    {
        // The session lives only inside this block, so it has ended before the driver channel is
        // opened.
        auto session = DeviceSession::Begin(transport_);
        if (!session)
            return fail(session.error());
        const auto ledType = ProbeDriverMode(*session);
        if (!ledType)
            return fail(ledType.error());
        state_.store.ledType = LedTypeFromDriverProbe(*ledType);
        state_.driverModeBytes = LoadDriverModeBytes(state_.dataFolder);
        if (Status sent = ::orln7a::SendDriverModeBytes(*session, state_.driverModeBytes); !sent)
            return fail(sent.error());
        if (Status ended = session->End(); !ended)
            return fail(ended.error());
    }
    if (Status channel = EnsureDriverChannel(); !channel)
        return fail(channel.error());

    // The buffer is zero-filled and sized up to the macros' offset. Each range is read in place at
    // its own layout offset, so the decoder sees the driver's layout, with any unread bytes left
    // at zero.
    Bytes sections(kDriverSectionsSize, 0);
    const auto readRange = [&](std::size_t offset, std::size_t length) {
        return channel_->Read(static_cast<std::uint32_t>(offset),
                              std::span(sections).subspan(offset, length));
    };
    for (const auto& [offset, length] :
         {std::pair{driver_layout::kParameterA, std::size_t{48}},
          std::pair{driver_layout::kParameterB, std::size_t{8}},
          std::pair{driver_layout::kProfile, std::size_t{55}},
          std::pair{driver_layout::kFireKeyPrefix, std::size_t{13}}}) {
        if (Status s = readRange(offset, length); !s)
            return fail(s.error());
    }
    // Decoding works on a copy, so state_.copy changes only once the whole image has been
    // accepted.
    WorkingCopy copy = state_.copy;
    const auto report = LoadDriverImageIntoWorkingCopy(sections, copy);
    if (!report)
        return fail(report.error());
    state_.copy = copy;
    state_.lastChecks = *report;
    ReadDriverImageIntoStore(state_.copy, state_.driverModeBytes, state_.store);
    state_.aimIndex = AimIndexOfKeys(state_.copy);

    if (const std::size_t count = DriverMacroCount(state_.store); count > 0) {
        // For example, a count of 2 reads 2 * kDriverMacroRecordSize bytes in one read from
        // kMacros. Each record is a name of kMacroNameSize followed by content of
        // kDriverMacroContentSize.
        Bytes macros(count * kDriverMacroRecordSize, 0);
        if (Status s = channel_->Read(static_cast<std::uint32_t>(driver_layout::kMacros), macros);
            !s)
            return fail(s.error());
        for (std::size_t n = 0; n < count; ++n) {
            DriverMacroRecord record;
            const auto at =
                macros.begin() + static_cast<std::ptrdiff_t>(n * kDriverMacroRecordSize);
            std::copy_n(at, kMacroNameSize, record.name.begin());
            std::copy_n(at + kMacroNameSize, kDriverMacroContentSize, record.content.begin());
            state_.assignedDriverMacros.push_back(record);
        }
    }
    // deviceReady is set only after every step has succeeded.
    state_.deviceReady = true;
    hooks_.EditorsChanged();
    return Ok();
}

// The writes go in the order B, A, fire key, profile, and stop at the first failure with "Str109".
// Sections already written stay written.
Status DeviceFlows::WriteDriverSections(const DriverSections& sections, bool withMacros) {
    if (Status channel = EnsureDriverChannel(); !channel)
        return channel;
    const std::pair<std::size_t, ByteView> writes[] = {
        {driver_layout::kParameterB, sections.parameterB},
        {driver_layout::kParameterA, sections.parameterA},
        {driver_layout::kFireKeyPrefix, sections.fireKey},
        {driver_layout::kProfile, sections.profile},
    };
    for (const auto& [offset, bytes] : writes) {
        if (Status s = channel_->Write(static_cast<std::uint32_t>(offset), bytes); !s)
            return MakeError("Str109", s.error().detail);
    }
    // Macros are written back as name followed by content for each record, the same layout
    // LoadDriverMode reads from kMacros. They are skipped when withMacros is false or the list is
    // empty.
    if (withMacros && !state_.assignedDriverMacros.empty()) {
        Bytes macros;
        for (const auto& record : state_.assignedDriverMacros) {
            macros.insert(macros.end(), record.name.begin(), record.name.end());
            macros.insert(macros.end(), record.content.begin(), record.content.end());
        }
        if (Status s = channel_->Write(static_cast<std::uint32_t>(driver_layout::kMacros), macros);
            !s)
            return MakeError("Str109", s.error().detail);
    }
    return Ok();
}

Status DeviceFlows::DownloadDriverParameter() {
    BusyScope busy(hooks_);
    // The key texts follow the AIM index too, not only the bytes that go to the driver; the
    // sections are built from those texts, so they need no second pass over the AIM buttons.
    if (state_.aimIndex)
        SetAimIndexOfKeys(state_.store, state_.copy, *state_.aimIndex);
    const DriverSections sections = BuildDriverSections(
        state_.copy, state_.store, std::nullopt, state_.driverCopies, state_.driverModeBytes);
    // The mode bytes are sent and saved first. If that fails, nothing is written through the
    // channel.
    if (Status sent = SendDriverModeBytes(); !sent)
        return sent;
    return WriteDriverSections(sections, true);
}

// The source is decoded into copy and driverCopies and the sections are written without macros.
// The mode bytes are adopted only after that write succeeds, and then sent. The busy scope ends
// before LoadDriverMode reloads everything, since that call opens its own scope.
Status DeviceFlows::LoadDriverSource(ByteView source) {
    {
        BusyScope busy(hooks_);
        const auto modeBytes = LoadDriverSourceSections(source, state_.copy, state_.driverCopies);
        if (!modeBytes)
            return modeBytes.error();
        if (Status written = WriteDriverSections(
                DriverSectionsFromCopies(state_.copy, state_.driverCopies), false);
            !written)
            return written;
        state_.driverModeBytes = *modeBytes;
        if (Status sent = SendDriverModeBytes(); !sent)
            return sent;
    }
    return LoadDriverMode();
}

Status DeviceFlows::TLDefaultDriverParameter(int imageNumber) {
    const auto image = DriverDefaultImage(imageNumber);
    if (!image)
        return image.error();
    return LoadDriverSource(*image);
}

// std::filesystem::exists with an error_code returns false when the check itself fails, so that
// case also loads nothing.
Status DeviceFlows::TLDefaultDriverParameter1(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return Ok(); // a file that does not exist loads nothing
    // The read allows up to four times kDriverSourceLimit (409600 bytes), but only the first
    // 102400 bytes are passed on.
    const auto bytes = ReadWholeFile(file, kDriverSourceLimit * 4);
    if (!bytes)
        return bytes.error();
    const std::size_t used = std::min(bytes->size(), kDriverSourceLimit);
    return LoadDriverSource(ByteView(*bytes).first(used));
}

} // namespace orln7a
