/*
 * Carries the editor's data between EditorState and the mouse. It reads the parameter image,
 * applies the editors, writes default or profile images with read-back verification, and reads and
 * writes the fire macro area. The mouse flows hold a BusyScope while they run, open one
 * DeviceSession through IdentifyMouse or DeviceSession::Begin, and close it through Finish, which
 * always sends the reload and end commands. ReadDevInfo, DownloadParameter, TLDefaultParameter and
 * LoadProfile hand over to the driver storage methods when the state is not in EEPROM mode, while
 * the fire macro flows always talk to the mouse. Failures come back as Status values whose key
 * picks the message the user sees.
 */
#include "sync/device_flows.h"

#include "common/files.h"
#include "common/key_function_code.h"
#include "device/identification.h"
#include "fire/gun_edits.h"
#include "image/default_images.h"
#include "image/image_codec.h"
#include "image/profile_file.h"
#include "image/section_checks.h"
#include "keys/button_assignment.h"

#include <set>

namespace orln7a {

namespace {

// A short read covers only the parameter bytes at the start of the image. DownloadParameter writes
// the same 255 bytes.
constexpr std::uint16_t kShortReadLength = 255; // "Read" takes the parameters only
constexpr int kVerifyRepairRounds = 3;

Error WriteFailed(const Error& cause) {
    return MakeError("Str109", cause.detail);
}

// The session's closing commands; a failure to close after a good transfer is not reported
// over the transfer's own result.
Status Finish(DeviceSession& session, Status result) {
    // Reload and End are both sent whatever the result. The transfer's own failure is reported
    // first, then a failed reload, then a failed end. With a good transfer and a failed reload,
    // the reload's error comes back.
    const Status reloaded = session.Reload();
    const Status ended = session.End();
    if (!result)
        return result;
    if (!reloaded)
        return reloaded;
    return ended;
}

std::vector<std::size_t> Differences(const DataBuf& wanted, const DataBuf& read) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        // Both are DataBufs of one size, so every index is valid in read.
        if (wanted[i] != read[i])
            at.push_back(i);
    }
    return at;
}

// Whether a parameter image may go to the mouse: every checked section intact and identifier
// bytes this build accepts.
Status CheckProfileImage(const DataBuf& image, const AcceptedIdentifiers& accepted) {
    // Only the section report is wanted from LoadWorkingCopy; the copy it loads is discarded.
    SectionCheckReport report;
    (void)LoadWorkingCopy(image, &report);
    const std::pair<const char*, CheckOutcome> sections[] = {{"parameter A", report.parameterA},
                                                             {"parameter B", report.parameterB},
                                                             {"profile", report.profile},
                                                             {"fire key", report.fireKey}};
    for (const auto& [name, outcome] : sections) {
        if (outcome != CheckOutcome::Ok)
            return MakeError("", std::string("its ") + name + " section is damaged");
    }
    // The identifier is two consecutive bytes starting at kIdentifierAddress, manufacturer first
    // and product next.
    const IdentifierPair ids{image[protocol::kIdentifierAddress],
                             image[protocol::kIdentifierAddress + 1]};
    if (!IsAcceptedIdentifier(accepted, ids))
        return MakeError("", "its identifier bytes " + std::to_string(ids.manufacturer) + "," +
                                 std::to_string(ids.product) + " are not accepted by this editor");
    return Ok();
}

} // namespace

DeviceFlows::DeviceFlows(EditorState& state, Transport& transport, FlowHooks& hooks,
                         DriverInterfaces* driverInterfaces)
    : state_(state), transport_(transport), hooks_(hooks), driverInterfaces_(driverInterfaces) {}

Status DeviceFlows::ReadDevInfo(bool readAll) {
    if (!state_.eepromMode())
        return LoadDriverMode();
    BusyScope busy(hooks_);
    auto mouse = IdentifyMouse(transport_, state_.accepted);
    if (!mouse) {
        // A mouse that stopped answering is a mouse the editor cannot find.
        const Error& e = mouse.error();
        // An error with no key and no quiet flag becomes "Str020". Quiet or keyed errors pass
        // through unchanged.
        return e.key.empty() && !e.quiet ? MakeError("Str020", e.detail) : e;
    }
    state_.controller = mouse->session.Controller();
    state_.store.vendorId = std::to_string(mouse->identifiers.manufacturer);
    state_.store.productId = std::to_string(mouse->identifiers.product);
    return ReadWithSession(mouse->session, readAll);
}

Status DeviceFlows::ReadWithSession(DeviceSession& session, bool readAll) {
    // Read into a buffer of its own: a failed transfer leaves the editor as it was.
    DataBuf image;
    // Bytes past a short read stay 0xFF. Because the whole buffer then replaces dataBuf, those
    // bytes are 0xFF in dataBuf too.
    image.fill(0xFF);
    const std::uint16_t length =
        readAll ? static_cast<std::uint16_t>(kDataBufSize) : kShortReadLength;
    if (Status read = session.Link().ReadBlock(0, length, image); !read) {
        (void)Finish(session, Ok());
        return MakeError("Str109", read.error().detail);
    }
    state_.dataBuf = image;
    // After a short read the macro and fire macro editors keep what they had.
    LoadImageIntoEditors(state_, state_.dataBuf, readAll);
    state_.deviceReady = true;
    hooks_.EditorsChanged();
    return Finish(session, Ok());
}

Status DeviceFlows::DownloadParameter() {
    if (!state_.eepromMode())
        return DownloadDriverParameter();
    BusyScope busy(hooks_);
    // Every AIM button takes the shared index, in the key texts as in the image.
    if (state_.aimIndex)
        SetAimIndexOfKeys(state_.store, state_.copy, *state_.aimIndex);
    // The steps run in order. The store is built into the working copy, its section checks are
    // stamped, the copy is packed into dataBuf, and only then are the fire records joined into the
    // area that is stored in dataBuf. Stamping after packing would leave the packed bytes without
    // their checks.
    BuildImageFromStore(state_.store, state_.copy);
    StampSectionChecks(state_.copy);
    PackWorkingCopy(state_.copy, state_.dataBuf);
    RefreshBaseMacroBuf(state_.macroSlots, state_.dataBuf);
    JoinFireMacroArea(state_.fireRecords, state_.fireArea);
    (void)StoreFireMacroArea(state_.fireArea, state_.dataBuf);

    auto session = DeviceSession::Begin(transport_);
    if (!session)
        return MakeError("Str020", session.error().detail);
    state_.controller = session->Controller();
    if (!session->Controller().writeAllowed) {
        // The mouse keeps what it has; it still reloads and closes the session.
        return Finish(*session, MakeError("Str109", "the mouse does not allow writing"));
    }
    // Only the first 255 bytes, the parameters, are written here. The fire area and the macro
    // slots follow in WriteMacroSlots.
    Status written =
        session->Link().WriteBlock(0, ByteView(state_.dataBuf).first(kShortReadLength));
    if (!written)
        return Finish(*session, WriteFailed(written.error()));
    return Finish(*session, WriteMacroSlots(*session));
}

Status DeviceFlows::WriteMacroSlots(DeviceSession& session) {
    Transport& link = session.Link();
    if (state_.fireAreaLoaded) {
        if (Status s = link.WriteBlock(kFireMacroAreaAddress, state_.fireArea); !s)
            return WriteFailed(s.error());
    }
    // Slot identifiers that the buttons play.
    std::set<std::uint16_t> used;
    // Collects the parameter of every macro code assigned in either profile's key texts. These are
    // the slot identifiers that may need writing.
    for (const auto* texts : {&state_.store.profile1KeyTexts, &state_.store.profile2KeyTexts}) {
        for (const auto& text : *texts) {
            const auto code = ParseKeyFunctionCode(text);
            if (code && code->IsMacro())
                used.insert(code->Parameter());
        }
    }
    // A slot whose name in the mouse is among the assigned names holds its macro already. An
    // empty name proves nothing: before the first full read every name is empty.
    for (int slot = 1; slot <= kBaseMacroSlotCount; ++slot) {
        const std::string& inMouse = state_.deviceSlotNames[static_cast<std::size_t>(slot - 1)];
        if (inMouse.empty())
            continue;
        // A match with any assigned name, whatever its position in the list, removes the slot from
        // the set.
        for (const auto& assigned : state_.slotNameList) {
            if (EqualsIgnoringAsciiCase(assigned, inMouse))
                used.erase(BaseMacroSlotIds[static_cast<std::size_t>(slot - 1)]);
        }
    }
    for (int slot = 1; slot <= kBaseMacroSlotCount; ++slot) {
        const std::uint16_t id = BaseMacroSlotIds[static_cast<std::size_t>(slot - 1)];
        if (used.count(id) == 0)
            continue;
        const MacroEntry& entry = state_.macroSlots[static_cast<std::size_t>(slot - 1)];
        // Each slot's name lies 33 below its identifier and its macro block 1 below. Identifier
        // 200 writes its name at 167 and its block at 199.
        if (Status s = link.WriteBlock(static_cast<std::uint16_t>(id - 33), entry.name); !s)
            return WriteFailed(s.error());
        if (Status s = link.WriteBlock(static_cast<std::uint16_t>(id - 1), entry.block); !s)
            return WriteFailed(s.error());
        // A slot is recorded as holding its macro only after both writes succeed. A failure
        // returns before the later slots, so their recorded names stay as they were.
        state_.deviceSlotNames[static_cast<std::size_t>(slot - 1)] =
            state_.slotNameList[static_cast<std::size_t>(slot - 1)];
    }
    return Ok();
}

Status DeviceFlows::TLDefaultParameter(int imageNumber) {
    if (!state_.eepromMode())
        return TLDefaultDriverParameter(imageNumber);
    const auto image = DefaultImage(imageNumber);
    if (!image)
        return image.error();
    state_.dataBuf = *image;
    // Set so that a later DownloadParameter writes the fire area before the macro slots.
    state_.fireAreaLoaded = true;
    // A default image names no macro slots; the editors learn that before they refresh.
    return MemoToDataBuf_OnClick(SlotNames::Cleared);
}

Status DeviceFlows::MemoToDataBuf_OnClick(SlotNames names) {
    // The editors show the repaired sections; the mouse gets the image exactly as it is.
    LoadImageIntoEditors(state_, state_.dataBuf, true);
    if (names == SlotNames::Cleared) {
        state_.deviceSlotNames = {};
        state_.slotNameList = {};
    }
    hooks_.EditorsChanged();
    BusyScope busy(hooks_);
    // Only a mouse that would be read is written: writing requires the same identification.
    auto mouse = IdentifyMouse(transport_, state_.accepted);
    if (!mouse) {
        const Error& e = mouse.error();
        // Unlike ReadDevInfo, this turns every keyless error, quiet or not, into "Str109". The
        // editors already show the image whatever happens to the write.
        return e.key.empty() ? MakeError("Str109", e.detail) : e;
    }
    state_.controller = mouse->session.Controller();
    return Finish(mouse->session, WriteAndVerifyImage(mouse->session));
}

Status DeviceFlows::WriteAndVerifyImage(DeviceSession& session) {
    Transport& link = session.Link();
    if (Status s = link.WriteBlock(0, state_.dataBuf); !s)
        return WriteFailed(s.error());
    DataBuf readBack;
    if (Status s = link.ReadBlock(0, static_cast<std::uint16_t>(kDataBufSize), readBack); !s)
        return WriteFailed(s.error());
    auto differing = Differences(state_.dataBuf, readBack);
    // Up to three repair rounds follow. Each round rewrites every differing byte singly, then
    // reads the whole image back. A failed single-byte write ends that round's writes, but the
    // read-back still runs.
    for (int round = 0; round < kVerifyRepairRounds && !differing.empty(); ++round) {
        for (std::size_t at : differing) {
            const std::uint8_t byte = state_.dataBuf[at];
            if (Status s = link.WriteBlock(static_cast<std::uint16_t>(at), ByteView(&byte, 1)); !s)
                break;
        }
        if (Status s = link.ReadBlock(0, static_cast<std::uint16_t>(kDataBufSize), readBack); !s)
            return WriteFailed(s.error());
        differing = Differences(state_.dataBuf, readBack);
    }
    // If bytes 10 and 40 still differ after the rounds, the message reads "2 bytes did not keep
    // their value, the first at address 10".
    if (!differing.empty())
        return MakeError("Str109", std::to_string(differing.size()) +
                                       " bytes did not keep their value, the first at address " +
                                       std::to_string(differing.front()));
    return Ok();
}

Status DeviceFlows::ReadFireMacroArea() {
    BusyScope busy(hooks_);
    auto mouse = IdentifyMouse(transport_, state_.accepted);
    if (!mouse)
        return mouse.error();
    FireMacroArea area;
    // Reads into a local area, so the editor's copies change only after a good read. An
    // identification failure is returned as it is, with no key substituted.
    if (Status s = mouse->session.Link().ReadBlock(kFireMacroAreaAddress, area.size(), area); !s)
        return Finish(mouse->session, MakeError("Str109", s.error().detail));
    state_.fireArea = area;
    state_.fireRecords = SplitFireMacroArea(area);
    state_.fireAreaLoaded = true;
    return Finish(mouse->session, Ok());
}

Status DeviceFlows::WriteFireMacros() {
    // The records are joined into the area before the blocks are computed from it. Both steps
    // happen before the busy overlay and the session open.
    JoinFireMacroArea(state_.fireRecords, state_.fireArea);
    const auto blocks =
        FireMacroWriteBlocks(GunTablesOf(state_.copy, state_.store), state_.fireArea);
    BusyScope busy(hooks_);
    auto session = DeviceSession::Begin(transport_);
    if (!session)
        return MakeError("Str109", session.error().detail);
    state_.controller = session->Controller();
    if (!session->Usable())
        return Finish(*session, MakeError("Str109", "the mouse does not allow writing"));
    // Blocks go out in the order FireMacroWriteBlocks gives them. The first failure stops the
    // rest, and the session is still closed.
    for (const FireMacroBlock& block : blocks) {
        if (Status s = session->Link().WriteBlock(block.address, block.bytes); !s)
            return Finish(*session, WriteFailed(s.error()));
    }
    return Finish(*session, Ok());
}

Status DeviceFlows::SaveProfile(const std::filesystem::path& file) {
    // ReadDevInfo(true) gives a fresh full read, or in driver storage mode loads the driver mode.
    // Keyless errors become "Str020".
    if (Status read = ReadDevInfo(true); !read) {
        // Nothing stale is saved under the user's name.
        return read.error().key.empty() ? MakeError("Str020", read.error().detail) : read;
    }
    if (state_.eepromMode())
        return WriteProfileFile(file, state_.dataBuf);
    if (Status channel = EnsureDriverChannel(); !channel)
        return channel;
    // In driver storage mode, the file takes the profile cut from the driver's whole image using
    // the current driver mode bytes.
    Bytes image(kDriverImageSize, 0);
    if (Status s = channel_->Read(0, image); !s)
        return MakeError("Str109", s.error().detail);
    const auto profile = DriverProfileImage(image, state_.driverModeBytes);
    if (!profile)
        return profile.error();
    return WriteProfileFile(file, *profile);
}

Status DeviceFlows::LoadProfile(const std::filesystem::path& file) {
    const auto profile = ReadProfileFile(file);
    if (!profile)
        return profile.error();
    if (!state_.eepromMode())
        return LoadDriverSource(profile->bytes);
    const DataBuf image = ParameterImageFromProfile(*profile);
    // Only a parameter image is checked. Other profile kinds go to the mouse as
    // ParameterImageFromProfile converts them.
    if (profile->kind == ProfileKind::ParameterImage) {
        // A damaged image would leave the mouse one the editor refuses: it is not sent.
        if (Status usable = CheckProfileImage(image, state_.accepted); !usable)
            return MakeError("Str102", file.string() + ": " + usable.error().detail);
    }
    state_.dataBuf = image;
    state_.fireAreaLoaded = true;
    // Empties both slot name lists, as SlotNames::Cleared would, before the image goes through the
    // default SlotNames::FromImage path.
    state_.deviceSlotNames = {};
    state_.slotNameList = {};
    return MemoToDataBuf_OnClick();
}

} // namespace orln7a
