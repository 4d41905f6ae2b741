/*
 * Encodes a QImage as an 8-bit RGBA PNG file. It converts the image to RGBA8888, Sub-filters each
 * row and zlib-compresses all rows into one buffer with libdeflate. It then wraps that buffer in
 * the signature and IHDR, IDAT and IEND chunks and writes the result through QSaveFile.
 */
#include "png_writer.h"

#include <libdeflate.h>

#include <QByteArray>
#include <QSaveFile>

#include <cstdint>
#include <memory>

namespace orln7a::artgen {

namespace {

// Emits the most significant byte first, as PNG lengths, sizes and CRCs require; for example, 300
// becomes 00 00 01 2C.
void AppendBigEndian32(QByteArray& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

// The length counts only the body, while the CRC covers the type plus the body, which is why the
// combined `typed` buffer is built before hashing.
void AppendChunk(QByteArray& out, const char* type, const QByteArray& body) {
    AppendBigEndian32(out, static_cast<std::uint32_t>(body.size()));
    const QByteArray typed = QByteArray(type, 4) + body;
    out.append(typed);
    AppendBigEndian32(
        out, libdeflate_crc32(0, typed.constData(), static_cast<std::size_t>(typed.size())));
}

// Each row leads with its filter type; "Sub" stores every byte as the difference to the same
// channel of the pixel on its left.
QByteArray SubFilteredRows(const QImage& rgba) {
    const auto rowBytes = static_cast<qsizetype>(rgba.width()) * 4;
    QByteArray rows;
    rows.reserve((rowBytes + 1) * rgba.height());
    for (int y = 0; y < rgba.height(); ++y) {
        const uchar* line = rgba.constScanLine(y);
        // Filter type 1 selects Sub for this row.
        rows.append('\1');
        for (qsizetype i = 0; i < rowBytes; ++i)
            rows.append(static_cast<char>(line[i] - (i >= 4 ? line[i - 4] : 0)));
    }
    return rows;
}

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

} // namespace

bool WritePng(const QImage& image, const QString& path) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    if (rgba.isNull())
        return false;
    const QByteArray rows = SubFilteredRows(rgba);
    const std::unique_ptr<libdeflate_compressor, CompressorFree> deflater(
        libdeflate_alloc_compressor(12));
    if (!deflater)
        return false;
    // Sized to the compression bound so the output fits; a zero result below signals failure.
    QByteArray packed(static_cast<qsizetype>(libdeflate_zlib_compress_bound(
                          deflater.get(), static_cast<std::size_t>(rows.size()))),
                      Qt::Uninitialized);
    const std::size_t packedSize = libdeflate_zlib_compress(
        deflater.get(), rows.constData(), static_cast<std::size_t>(rows.size()), packed.data(),
        static_cast<std::size_t>(packed.size()));
    if (packedSize == 0)
        return false;
    packed.truncate(static_cast<qsizetype>(packedSize));

    QByteArray header;
    AppendBigEndian32(header, static_cast<std::uint32_t>(rgba.width()));
    AppendBigEndian32(header, static_cast<std::uint32_t>(rgba.height()));
    header.append("\x08\x06\x00\x00\x00",
                  5); // 8 bits, RGBA, deflate, adaptive filters, no interlace

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    QSaveFile file(path);
    // Short-circuiting skips commit after a failed open or short write, so the existing file at
    // `path` is left unchanged.
    return file.open(QIODevice::WriteOnly) && file.write(png) == png.size() && file.commit();
}

} // namespace orln7a::artgen
