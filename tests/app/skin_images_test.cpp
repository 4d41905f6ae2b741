// The built-in artwork as the window gets it: decoded by our own PNG reader, on the GUI thread or
// ahead of time on a worker.

#include "oem/resource_catalogue.h"
#include "ui/skin_images.h"
#include "ui/skin_png.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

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
        }
        QVERIFY(pictures > 50);
    }

    void damagedBytesGiveNoPicture() {
        const QByteArray whole = Bytes("L1_Back1");
        QVERIFY(!whole.isEmpty());
        QByteArray flipped = whole;
        flipped[flipped.size() / 2] = static_cast<char>(~flipped[flipped.size() / 2]);
        const QByteArray cases[] = {QByteArray(),   whole.left(7),
                                    whole.left(30), whole.left(whole.size() / 2),
                                    flipped,        QByteArray(100, '\xff')};
        for (const QByteArray& bytes : cases)
            QVERIFY(DecodePng(Data(bytes), static_cast<std::size_t>(bytes.size())).isNull());
        QVERIFY(!PngSize(Data(cases[1]), 7).isValid());
        QCOMPARE(DecodePng(nullptr, 10), QImage());
    }

    // Pictures asked for ahead come out of the worker as the GUI thread would have made them,
    // each under its own name and kind; the others are decoded on the spot.
    void picturesDecodedAheadAreTheSameAsDecodedOnTheSpot() {
        PrefetchSkinImages({{"L3_BackGround", true}, {"L3_Back2"}, {"L3_BackGround"}});
        PrefetchSkinImages({{"L3_Back4"}}); // once per run: this one is not fetched ahead

        auto expected = [](const char* name, bool keyed) {
            const QByteArray b = Bytes(name);
            QImage image = DecodePng(Data(b), static_cast<std::size_t>(b.size()));
            if (keyed)
                image = KeyColourToAlpha(image);
            return image.convertToFormat(QImage::Format_ARGB32);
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
