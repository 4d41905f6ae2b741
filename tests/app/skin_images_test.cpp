// The built-in artwork as the window gets it: decoded by our own PNG reader, on the GUI thread or
// ahead of time on a worker.

#include "oem/resource_catalogue.h"
#include "ui/skin_images.h"
#include "ui/skin_png.h"

#include <zlib.h>

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

#include <cstdint>

using namespace orln7a;

namespace {

QByteArray Bytes(const std::string& name) {
    const auto bytes = OpenDataResource(name);
    return bytes ? QByteArray(reinterpret_cast<const char*>(bytes->data()),
                              static_cast<qsizetype>(bytes->size()))
                 : QByteArray();
}

const uchar* Data(const QByteArray& b) {
    return reinterpret_cast<const uchar*>(b.constData());
}

// What Qt's own reader makes of the same bytes, for comparison.
QImage QtDecoded(QByteArray bytes) {
    QBuffer buffer(&bytes);
    return QImageReader(&buffer, "PNG").read();
}

// The picture as the window wears it, made the long way: the key colour see-through, then alpha
// premultiplied.
QImage AsWorn(QImage image, bool keyed) {
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; keyed && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0x00FFFFFF) == (kSkinKeyColour & 0x00FFFFFF))
                image.setPixel(x, y, 0);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Decoded(const QByteArray& bytes, const PngPixels& pixels = {}) {
    return DecodePng(Data(bytes), static_cast<std::size_t>(bytes.size()), pixels);
}

void AppendBigEndian32(QByteArray& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

QByteArray Chunk(const char* type, const QByteArray& body) {
    QByteArray out;
    AppendBigEndian32(out, static_cast<std::uint32_t>(body.size()));
    const QByteArray typed = QByteArray(type, 4) + body;
    AppendBigEndian32(
        out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()),
                                              static_cast<uInt>(typed.size()))));
    return out.insert(4, typed);
}

// A small picture full of edge cases: alpha 0, 255 and between, the key colour, wrap-arounds.
QImage Sample(bool alpha) {
    QImage image(37, 9, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    std::uint32_t seed = 12345;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            QRgb pixel = (seed >> 8) | (alpha ? 0u : 0xFF000000u);
            if ((x + y) % 7 == 0)
                pixel = kSkinKeyColour;
            if (alpha && (x + y) % 5 == 0)
                pixel &= 0x00FFFFFF;
            image.setPixel(x, y, pixel);
        }
    return image;
}

unsigned char Predicted(int filter, int left, int up, int upLeft) {
    switch (filter) {
    case 1:
        return static_cast<unsigned char>(left);
    case 2:
        return static_cast<unsigned char>(up);
    case 3:
        return static_cast<unsigned char>((left + up) / 2);
    case 4: {
        const int p = left + up - upLeft;
        const int a = std::abs(p - left), b = std::abs(p - up), c = std::abs(p - upLeft);
        return static_cast<unsigned char>(a <= b && a <= c ? left : b <= c ? up : upLeft);
    }
    default:
        return 0;
    }
}

// `image` written as an 8-bit RGB or RGBA PNG, row y with filter filterOf(y), its pixel data
// cut into `parts` chunks, `extra` chunks before it.
template <typename FilterOf>
QByteArray MakePng(const QImage& image, bool alpha, FilterOf filterOf, int parts = 1,
                   const QByteArray& extra = {}) {
    const int channels = alpha ? 4 : 3;
    const int rowBytes = image.width() * channels;
    QByteArray rows;
    QByteArray above(rowBytes, '\0');
    for (int y = 0; y < image.height(); ++y) {
        QByteArray row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            row.append(static_cast<char>(qRed(p))).append(static_cast<char>(qGreen(p)));
            row.append(static_cast<char>(qBlue(p)));
            if (alpha)
                row.append(static_cast<char>(qAlpha(p)));
        }
        const int filter = filterOf(y);
        rows.append(static_cast<char>(filter));
        for (int i = 0; i < rowBytes; ++i) {
            const auto at = [](const QByteArray& b, int k) {
                return k < 0 ? 0 : static_cast<unsigned char>(b[k]);
            };
            rows.append(
                static_cast<char>(at(row, i) - Predicted(filter, at(row, i - channels),
                                                         at(above, i), at(above, i - channels))));
        }
        above = row;
    }
    QByteArray packed = qCompress(rows, 9).mid(4); // without Qt's length prefix: a zlib stream
    QByteArray header;
    AppendBigEndian32(header, static_cast<std::uint32_t>(image.width()));
    AppendBigEndian32(header, static_cast<std::uint32_t>(image.height()));
    header.append(alpha ? "\x08\x06\x00\x00\x00" : "\x08\x02\x00\x00\x00", 5);
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + extra;
    const qsizetype step = packed.size() / parts + 1;
    for (qsizetype at = 0; at < packed.size(); at += step)
        png += Chunk("IDAT", packed.mid(at, step));
    return png + Chunk("IEND", {});
}

} // namespace

class SkinImagesTest : public QObject {
    Q_OBJECT

private slots:
    void everyBuiltInPictureDecodesAsQtDecodesIt() {
        int pictures = 0;
        for (const std::string& name : DataResourceNames()) {
            const QByteArray bytes = Bytes(name);
            if (!bytes.startsWith("\x89PNG"))
                continue;
            ++pictures;
            const QImage ours = DecodePng(Data(bytes), static_cast<std::size_t>(bytes.size()));
            const QImage qt = QtDecoded(bytes);
            QVERIFY2(!ours.isNull(), name.c_str());
            QCOMPARE(ours.format(), qt.format());
            QVERIFY2(ours == qt, name.c_str());
            QCOMPARE(PngSize(Data(bytes), static_cast<std::size_t>(bytes.size())), qt.size());
            PngPixels worn;
            worn.premultiplied = true;
            worn.keyColour = kSkinKeyColour;
            QVERIFY2(Decoded(bytes, worn) == AsWorn(qt, true), name.c_str());
        }
        QVERIFY(pictures > 50);
    }

    // Every row filter, with and without alpha, the pixel data in one chunk or several, and a
    // picture with a colour chunk (which libpng reads): as Qt reads them, and as worn.
    void everyLayoutOfPixelDataDecodesAsQtDecodesIt() {
        struct Case {
            const char* what;
            int filter; // -1: a different filter on each row
            bool alpha;
            int parts;
            QByteArray extra;
        };
        const QByteArray transparentRed = Chunk("tRNS", QByteArray("\0\xff\0\0\0\0", 6));
        const QByteArray text = Chunk("tEXt", "Comment\0made by a test");
        const Case cases[] = {
            {"none", 0, true, 1, {}},
            {"sub", 1, true, 1, {}},
            {"up", 2, true, 1, {}},
            {"average", 3, true, 1, {}},
            {"paeth", 4, true, 1, {}},
            {"mixed", -1, true, 1, {}},
            {"mixed, rgb", -1, false, 1, {}},
            {"paeth, rgb", 4, false, 1, {}},
            {"three chunks", -1, true, 3, {}},
            {"with text", 1, true, 1, text},
            {"rgb with a see-through colour", 2, false, 2, transparentRed},
        };
        for (const Case& c : cases) {
            const QImage sample = Sample(c.alpha);
            const int fixed = c.filter;
            const QByteArray png = MakePng(
                sample, c.alpha, [fixed](int y) { return fixed >= 0 ? fixed : y % 5; }, c.parts,
                c.extra);
            const QImage qt = QtDecoded(png);
            QVERIFY2(!qt.isNull(), c.what);
            const QImage ours = Decoded(png);
            QCOMPARE(ours.format(), qt.format());
            QVERIFY2(ours == qt, c.what);
            for (const bool keyed : {false, true}) {
                PngPixels worn;
                worn.premultiplied = true;
                if (keyed)
                    worn.keyColour = kSkinKeyColour;
                QVERIFY2(Decoded(png, worn).convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                             AsWorn(qt, keyed),
                         c.what);
            }
        }
    }

    void damagedBytesGiveNoPicture() {
        const QByteArray whole = Bytes("L1_Back1");
        QVERIFY(!whole.isEmpty());
        QByteArray flipped = whole;
        flipped[flipped.size() / 2] = static_cast<char>(~flipped[flipped.size() / 2]);
        QByteArray badCrc = whole;
        badCrc[29] = static_cast<char>(badCrc[29] ^ 1); // the header chunk's CRC
        const QImage sample = Sample(true);
        const QByteArray badFilter = MakePng(sample, true, [](int y) { return y == 4 ? 5 : 1; });
        QByteArray shortData = MakePng(sample, true, [](int) { return 0; });
        shortData.remove(shortData.size() - 12 - 12 - 20, 20); // inside the pixel data
        const QByteArray cases[] = {
            QByteArray(), whole.left(7),           whole.left(30), whole.left(whole.size() / 2),
            flipped,      QByteArray(100, '\xff'), badCrc,         badFilter,
            shortData};
        for (const QByteArray& bytes : cases)
            QVERIFY(Decoded(bytes).isNull());
        QVERIFY(!PngSize(Data(cases[1]), 7).isValid());
        QCOMPARE(DecodePng(nullptr, 10), QImage());
    }

    // A keyed picture's shape is the mask Qt makes of its pixmap: pixels not fully see-through.
    void shapesAreTheMasksQtMakes() {
        QImage ragged(256, 40, QImage::Format_ARGB32);
        for (int y = 0; y < ragged.height(); ++y)
            for (int x = 0; x < ragged.width(); ++x) // every alpha; some rows repeat the last
                ragged.setPixel(x, y, qRgba(10, 20, 30, (x * (y / 3 + 1) + 11 * (y / 3)) % 256));
        QImage gaps(8, 8, QImage::Format_ARGB32); // the same runs, with clear rows between
        gaps.fill(Qt::transparent);
        for (const int y : {2, 5, 6})
            for (int x = 1; x < 4; ++x)
                gaps.setPixel(x, y, qRgba(1, 2, 3, 4));
        QImage clear(8, 8, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        const QImage pictures[] = {SkinKeyedPixmap("L1_BackGround").toImage(),
                                   SkinKeyedPixmap("MSG").toImage(),
                                   ragged,
                                   ragged.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                   gaps,
                                   clear};
        for (const QImage& picture : pictures) {
            const QRegion qt(QPixmap::fromImage(picture).mask());
            QVERIFY((OpaqueRegion(picture) ^ qt).isEmpty());
        }
        for (const char* name : {"L2_BackGround", "MSG"})
            QVERIFY((SkinKeyedShape(name) ^ QRegion(SkinKeyedPixmap(name).mask())).isEmpty());
        QVERIFY(!SkinKeyedShape("L2_BackGround").isEmpty());
    }

    // Pictures asked for ahead come out of the worker as the GUI thread would have made them,
    // each under its own name and kind; the others are decoded on the spot.
    void picturesDecodedAheadAreTheSameAsDecodedOnTheSpot() {
        PrefetchSkinImages({{"L3_BackGround", true}, {"L3_Back2"}, {"L3_BackGround"}});
        PrefetchSkinImages({{"L3_Back4"}}); // once per run: this one is not fetched ahead

        auto expected = [](const char* name, bool keyed) {
            return AsWorn(QtDecoded(Bytes(name)), keyed).convertToFormat(QImage::Format_ARGB32);
        };
        const auto shown = [](const QPixmap& p) {
            return p.toImage().convertToFormat(QImage::Format_ARGB32);
        };
        QCOMPARE(shown(SkinKeyedPixmap("L3_BackGround")), expected("L3_BackGround", true));
        QCOMPARE(shown(SkinPixmap("L3_BackGround")), expected("L3_BackGround", false));
        QCOMPARE(shown(SkinPixmap("L3_Back2")), expected("L3_Back2", false));
        QCOMPARE(shown(SkinPixmap("L3_Back4")), expected("L3_Back4", false));
        // The key colour is see-through only in the keyed copy.
        QVERIFY(shown(SkinKeyedPixmap("L3_BackGround")) != shown(SkinPixmap("L3_BackGround")));
    }
};

QTEST_MAIN(SkinImagesTest)
#include "skin_images_test.moc"
