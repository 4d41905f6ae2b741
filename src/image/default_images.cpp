/*
 * Loads the built-in configuration images from the OEM data resources and rejects any resource
 * that is missing or has the wrong length. DefaultImage copies one resource into a fixed DataBuf.
 * DefaultImages collects all of them and stops at the first failure, and DriverDefaultImage
 * returns the driver-mode image as raw bytes.
 */
#include "image/default_images.h"

#include "image/driver_image_layout.h"
#include "oem/resource_catalogue.h"

#include <algorithm>
#include <string>

namespace orln7a {

namespace {

// Returns a copy of the named resource only when it has exactly `size` bytes; a shorter or longer
// resource is an error, not truncated or padded.
Result<Bytes> ResourceOfSize(const std::string& name, std::size_t size) {
    const auto bytes = OpenDataResource(name);
    if (!bytes)
        return MakeError("", "the built-in resource " + name + " is missing");
    if (bytes->size() != size)
        return MakeError("", "the built-in resource " + name + " has " +
                                 std::to_string(bytes->size()) + " bytes instead of " +
                                 std::to_string(size));
    return Bytes(bytes->begin(), bytes->end());
}

} // namespace

Result<DataBuf> DefaultImage(int imageNumber) {
    if (imageNumber < 0 || imageNumber >= kDefaultImageCount)
        return MakeError("", "there is no default image " + std::to_string(imageNumber));
    // Resource names count from 1, so image 0 loads suffix 1; the size check makes the copy below
    // fill `image` exactly.
    auto bytes = ResourceOfSize("ORLN5XData_Cfg" + std::to_string(imageNumber + 1), kDataBufSize);
    if (!bytes)
        return bytes.error();
    DataBuf image;
    std::copy(bytes->begin(), bytes->end(), image.begin());
    return image;
}

Result<std::array<DataBuf, kDefaultImageCount>> DefaultImages() {
    std::array<DataBuf, kDefaultImageCount> images;
    for (int i = 0; i < kDefaultImageCount; ++i) {
        auto image = DefaultImage(i);
        if (!image)
            return image.error();
        images[static_cast<std::size_t>(i)] = *image;
    }
    return images;
}

Result<Bytes> DriverDefaultImage(int imageNumber) {
    if (imageNumber < 0 || imageNumber >= kDefaultImageCount)
        imageNumber = 0;
    return ResourceOfSize("Driver_ORLN5xData_Cfg" + std::to_string(imageNumber + 1),
                          driver_layout::kImageSize);
}

} // namespace orln7a
