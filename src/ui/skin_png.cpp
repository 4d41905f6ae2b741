#include "ui/skin_png.h"

#include <libdeflate.h>
#include <png.h>

#include <QSize>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace orln7a {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The largest picture decoded straight: far beyond any artwork, far below what memory allows.
constexpr std::uint32_t kMaxSide = 1 << 14;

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

// The pixel as asked for: the key colour see-through, alpha premultiplied if wanted.
QRgb Finished(QRgb pixel, const PngPixels& pixels) {
    if (pixels.keyColour && (pixel & 0x00FFFFFF) == (*pixels.keyColour & 0x00FFFFFF))
        return 0;
    return pixels.premultiplied ? qPremultiply(pixel) : pixel;
}

QImage::Format FormatFor(bool alpha, const PngPixels& pixels) {
    if (!alpha && !pixels.keyColour)
        return QImage::Format_RGB32;
    return pixels.premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32;
}

// Any PNG, through libpng.
QImage DecodeWithLibpng(const unsigned char* data, std::size_t size, const PngPixels& pixels) {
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
    if (!pixels.premultiplied && !pixels.keyColour)
        return out;
    out.reinterpretAsFormat(FormatFor(alpha, pixels));
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            line[x] = Finished(line[x], pixels);
    }
    return out;
}

// An 8-bit RGB or RGBA picture, not interlaced, whose colours need no chunk but its pixels:
// its size and compressed pixel data.
struct PlainPng {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::size_t channels = 0;
    std::vector<std::span<const unsigned char>> data; // the IDAT chunks, in order
};

// Chunks that change what the pixels mean; a picture with one goes through libpng.
bool ChangesColours(const unsigned char* type) {
    for (const char* t : {"tRNS", "gAMA", "cHRM", "sRGB", "iCCP", "sBIT"})
        if (std::memcmp(type, t, 4) == 0)
            return true;
    return false;
}

// The chunk at `chunk` (its length field), of `length` data bytes, with a matching CRC.
bool Intact(const unsigned char* chunk, std::uint32_t length) {
    return libdeflate_crc32(0, chunk + 4, std::size_t{length} + 4) ==
           BigEndian32(chunk + 8 + length);
}

std::optional<PlainPng> ReadPlain(const unsigned char* data, std::size_t size) {
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0)
        return std::nullopt;
    PlainPng png;
    bool dataEnded = false;
    for (std::size_t at = 8;;) {
        if (size - at < 12)
            return std::nullopt;
        const unsigned char* chunk = data + at;
        const std::uint32_t length = BigEndian32(chunk);
        if (length > size - at - 12)
            return std::nullopt;
        const unsigned char* type = chunk + 4;
        const unsigned char* body = chunk + 8;
        const bool header = std::memcmp(type, "IHDR", 4) == 0;
        if (header != (at == 8))
            return std::nullopt;
        if (header) {
            if (length != 13 || !Intact(chunk, length))
                return std::nullopt;
            png.width = BigEndian32(body);
            png.height = BigEndian32(body + 4);
            const unsigned depth = body[8], colour = body[9];
            if (png.width == 0 || png.height == 0 || png.width > kMaxSide ||
                png.height > kMaxSide || depth != 8 || (colour != 2 && colour != 6) ||
                body[10] != 0 || body[11] != 0 || body[12] != 0)
                return std::nullopt;
            png.channels = colour == 6 ? 4 : 3;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            if (dataEnded || !Intact(chunk, length))
                return std::nullopt;
            png.data.emplace_back(body, length);
        } else {
            dataEnded = !png.data.empty();
            if (std::memcmp(type, "IEND", 4) == 0)
                break;
            // A critical chunk (upper-case first letter) other than these is a palette or
            // something unknown.
            if ((type[0] & 0x20) == 0 || ChangesColours(type))
                return std::nullopt;
        }
        at += 12 + std::size_t{length};
    }
    if (png.data.empty())
        return std::nullopt;
    return png;
}

unsigned char Paeth(int left, int up, int upLeft) {
    const int p = left + up - upLeft;
    const int toLeft = std::abs(p - left), toUp = std::abs(p - up), toUpLeft = std::abs(p - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return static_cast<unsigned char>(left);
    return static_cast<unsigned char>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes one row's filter into `out`, given the row above it already undone (zeros above the
// first row). False for an unknown filter.
bool Unfilter(unsigned filter, const unsigned char* in, const unsigned char* up, unsigned char* out,
              std::size_t bytes, std::size_t pixel) {
    const auto add = [](unsigned char a, unsigned b) { return static_cast<unsigned char>(a + b); };
    switch (filter) {
    case 0:
        std::memcpy(out, in, bytes);
        return true;
    case 1:
        std::memcpy(out, in, pixel);
        for (std::size_t i = pixel; i < bytes; ++i)
            out[i] = add(in[i], out[i - pixel]);
        return true;
    case 2:
        for (std::size_t i = 0; i < bytes; ++i)
            out[i] = add(in[i], up[i]);
        return true;
    case 3:
        for (std::size_t i = 0; i < pixel; ++i)
            out[i] = add(in[i], up[i] / 2u);
        for (std::size_t i = pixel; i < bytes; ++i)
            out[i] = add(in[i], (unsigned{out[i - pixel]} + up[i]) / 2u);
        return true;
    case 4:
        for (std::size_t i = 0; i < pixel; ++i)
            out[i] = add(in[i], up[i]);
        for (std::size_t i = pixel; i < bytes; ++i)
            out[i] = add(in[i], Paeth(out[i - pixel], up[i], up[i - pixel]));
        return true;
    default:
        return false;
    }
}

struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// The whole zlib stream inflated at once into `out`, which it must fill exactly.
bool Inflate(const PlainPng& png, unsigned char* out, std::size_t size) {
    std::vector<unsigned char> joined;
    std::span<const unsigned char> in = png.data.front();
    if (png.data.size() > 1) {
        for (const auto& part : png.data)
            joined.insert(joined.end(), part.begin(), part.end());
        in = joined;
    }
    const std::unique_ptr<libdeflate_decompressor, DecompressorFree> inflater(
        libdeflate_alloc_decompressor());
    std::size_t inflated = 0;
    return inflater &&
           libdeflate_zlib_decompress(inflater.get(), in.data(), in.size(), out, size, &inflated) ==
               LIBDEFLATE_SUCCESS &&
           inflated == size;
}

QImage DecodePlain(const PlainPng& png, const PngPixels& pixels) {
    const std::size_t rowBytes = png.width * png.channels;
    const std::size_t filtered = (rowBytes + 1) * png.height; // each row leads with its filter
    const int width = static_cast<int>(png.width), height = static_cast<int>(png.height);
    const QImage::Format format = FormatFor(png.channels == 4, pixels);
    // An RGBA picture's rows are no longer than its filtered rows, so they take their place in
    // the same memory, front to back; RGB rows grow, so they get an image of their own.
    QImage image;
    std::vector<unsigned char> separate;
    unsigned char* in = nullptr;
    if (png.channels == 4) {
        in = static_cast<unsigned char*>(std::malloc(filtered));
        if (in == nullptr)
            return {};
        image = QImage(
            in, width, height, width * 4, format, [](void* p) { std::free(p); }, in);
        if (image.isNull()) {
            std::free(in);
            return {};
        }
    } else {
        image = QImage(width, height, format);
        if (image.isNull())
            return {};
        separate.resize(filtered);
        in = separate.data();
    }
    if (!Inflate(png, in, filtered))
        return {};
    std::vector<unsigned char> rows(2 * rowBytes, 0);
    unsigned char* row = rows.data();
    unsigned char* above = row + rowBytes;
    unsigned char* bits = image.bits();
    for (std::size_t y = 0; y < png.height; ++y) {
        const unsigned char* source = in + y * (rowBytes + 1);
        if (!Unfilter(source[0], source + 1, above, row, rowBytes, png.channels))
            return {};
        // Written behind the filtered rows still to be read.
        auto* line = reinterpret_cast<QRgb*>(bits + y * png.width * 4);
        for (std::size_t x = 0; x < png.width; ++x) {
            const unsigned char* p = row + x * png.channels;
            const int alpha = png.channels == 4 ? p[3] : 0xFF;
            line[x] = Finished(qRgba(p[0], p[1], p[2], alpha), pixels);
        }
        std::swap(row, above);
    }
    return image;
}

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

QImage DecodePng(const unsigned char* data, std::size_t size, const PngPixels& pixels) {
    if (data == nullptr || size == 0)
        return {};
    // Whatever the direct way cannot take, or finds damaged, libpng decides on.
    if (const auto plain = ReadPlain(data, size))
        if (QImage image = DecodePlain(*plain, pixels); !image.isNull())
            return image;
    return DecodeWithLibpng(data, size, pixels);
}

} // namespace orln7a
