/*
 * Serves a driver interface from a file instead of hardware. SubstituteDriver names one interface
 * path built from the driver id. Its first Open loads the driver image, either from the image file
 * in the data folder or, when that file is absent, from a built-in data resource zero-padded to
 * kDriverImageSize. Every endpoint shares one State, so reads see earlier writes. Control decodes
 * a request header giving an offset and length into the image, serves reads into the output buffer
 * after the header, and applies writes to the image before saving the whole image to the file.
 */
#include "device/substitute_driver.h"

#include "common/files.h"
#include "oem/resource_catalogue.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace orln7a {

// Held through shared_ptr by the driver and every endpoint, so an endpoint keeps the image alive
// after the driver is gone.
struct SubstituteDriver::State {
    std::filesystem::path file;
    std::uint16_t driverId = 0;
    Bytes image;
    // Set by the first successful Open; later opens reuse the image in memory and do not reread
    // the file.
    bool loaded = false;
};

namespace {

class SubstituteEndpoint : public DriverEndpoint {
public:
    explicit SubstituteEndpoint(std::shared_ptr<SubstituteDriver::State> state)
        : state_(std::move(state)) {}

    Status Control(std::uint32_t code, ByteView input, std::span<std::uint8_t> output) override;

private:
    std::shared_ptr<SubstituteDriver::State> state_;
};

Status SubstituteEndpoint::Control(std::uint32_t code, ByteView input,
                                   std::span<std::uint8_t> output) {
    const auto header = DecodeDriverRequestHeader(input);
    if (!header)
        return MakeError("", "request shorter than its header");
    // Summed in 64 bits so a large offset plus length cannot wrap: offset 0x100 with length 16
    // gives end 0x110. Open leaves the image at exactly kDriverImageSize, so this check also
    // bounds the copies below.
    const std::uint64_t end = std::uint64_t{header->offset} + header->length;
    if (end > kDriverImageSize)
        return MakeError("", "request beyond the driver image");
    const std::size_t offset = header->offset;
    const std::size_t length = header->length;
    Bytes& image = state_->image;
    if (code == kDriverReadControl) {
        if (output.size() < kDriverHeaderSize + length)
            return MakeError("", "read request without room for its data");
        // Input and output may be the same buffer; the header is already decoded.
        std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(offset), length,
                    output.begin() + kDriverHeaderSize);
        return Ok();
    }
    if (code == kDriverWriteControl) {
        if (input.size() < kDriverHeaderSize + length)
            return MakeError("", "write request shorter than its data");
        // The image changes in memory before the file is written, so later reads see the new bytes
        // even when the file write fails.
        std::copy_n(input.begin() + kDriverHeaderSize, length,
                    image.begin() + static_cast<std::ptrdiff_t>(offset));
        return WriteFileAtomically(state_->file, image);
    }
    return MakeError("", "unknown request code");
}

} // namespace

SubstituteDriver::SubstituteDriver(std::filesystem::path dataFolder, std::uint16_t driverId)
    : state_(std::make_shared<State>()) {
    state_->file = std::move(dataFolder) / kSubstituteDriverFile;
    state_->driverId = driverId;
}

std::string SubstituteDriver::InterfacePathFor(std::uint16_t driverId) {
    std::string path = "substitute/";
    path += kDriverInterfaceClass;
    path += "/driver";
    // Pads with '#' or cuts to exactly 54 characters, so the id always starts at the same
    // position.
    path.resize(54, '#');
    char id[8];
    // Four upper-case hex digits: id 0x1A2B ends the path in "1A2B#0", and id 10 ends it in
    // "000A#0".
    std::snprintf(id, sizeof id, "%04X", unsigned{driverId});
    return path + id + "#0";
}

std::vector<std::string> SubstituteDriver::InterfacePaths() {
    return {InterfacePathFor(state_->driverId)};
}

std::filesystem::path SubstituteDriver::ImageFile() const {
    return state_->file;
}

Result<std::unique_ptr<DriverEndpoint>> SubstituteDriver::Open(const std::string& path) {
    if (path != InterfacePathFor(state_->driverId))
        return MakeError("", "no driver interface " + path);
    if (!state_->loaded) {
        std::error_code ec;
        // With an error code, exists gives false when it fails, so an unreadable folder falls
        // through to the built-in image.
        if (std::filesystem::exists(state_->file, ec)) {
            auto bytes = ReadWholeFile(state_->file, kDriverImageSize);
            if (!bytes)
                return bytes.error();
            // A file of any other size is refused, not padded.
            if (bytes->size() != kDriverImageSize)
                return MakeError("", state_->file.string() + " is not a driver image");
            state_->image = std::move(bytes).value();
        } else {
            state_->image = DataResourceBytes("Driver_ORLN5xData_Cfg1");
            // Pads a shorter resource with zeros or cuts a longer one, to the size a file must
            // have.
            state_->image.resize(kDriverImageSize, 0);
        }
        state_->loaded = true;
    }
    return std::unique_ptr<DriverEndpoint>(std::make_unique<SubstituteEndpoint>(state_));
}

} // namespace orln7a
