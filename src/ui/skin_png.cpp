#include "ui/skin_png.h"

#include <png.h>

#include <QSize>

#include <cstring>
#include <limits>

namespace orln7a {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The big-endian 32-bit number at `p`.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// libpng's simplified reader keeps no state outside `image`, and its errors come back as a
// zero result, not as a jump.
class PngReader {
public:
    PngReader() {
        std::memset(&image_, 0, sizeof image_);
        image_.version = PNG_IMAGE_VERSION;
    }
    ~PngReader() { png_image_free(&image_); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    png_image& image() { return image_; }

private:
    png_image image_;
};

} // namespace

QSize PngSize(const unsigned char* data, std::size_t size) {
    // The signature, then the IHDR chunk: length, type, width, height.
    if (data == nullptr || size < 24 || std::memcmp(data, kSignature, 8) != 0 ||
        std::memcmp(data + 12, "IHDR", 4) != 0)
        return {};
    const std::uint32_t width = BigEndian32(data + 16), height = BigEndian32(data + 20);
    constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (width == 0 || height == 0 || width > kMax || height > kMax)
        return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

QImage DecodePng(const unsigned char* data, std::size_t size) {
    if (data == nullptr || size == 0)
        return {};
    PngReader reader;
    png_image& png = reader.image();
    if (png_image_begin_read_from_memory(&png, data, size) == 0)
        return {};
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // A 32-bit QImage pixel lies in memory as B, G, R, A on a little-endian machine and as
    // A, R, G, B on a big-endian one. Pictures without alpha get an opaque fourth byte.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    if (png.width > static_cast<png_uint_32>(std::numeric_limits<int>::max() / 4) ||
        png.height > static_cast<png_uint_32>(std::numeric_limits<int>::max()))
        return {};
    QImage out(static_cast<int>(png.width), static_cast<int>(png.height),
               alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (out.isNull())
        return {};
    if (png_image_finish_read(&png, nullptr, out.bits(),
                              static_cast<png_int_32>(out.bytesPerLine()), nullptr) == 0)
        return {};
    return out;
}

} // namespace orln7a
