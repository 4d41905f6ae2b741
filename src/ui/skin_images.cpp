#include "ui/skin_images.h"

#include "oem/resource_catalogue.h"

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QImageReader>

namespace orln7a {

namespace {

// The resource's bytes read in place, without copying them.
QByteArray ResourceBytes(const QString& name) {
    const auto bytes = OpenDataResource(name.toStdString());
    if (!bytes)
        return {};
    return QByteArray::fromRawData(reinterpret_cast<const char*>(bytes->data()),
                                   static_cast<qsizetype>(bytes->size()));
}

QImage Decode(const QString& name) {
    QByteArray bytes = ResourceBytes(name);
    if (bytes.isEmpty())
        return {};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "PNG");
    return reader.read();
}

// The pictures decoded so far. The window lives on the GUI thread, and so do these.
QHash<QString, QPixmap>& Decoded() {
    static QHash<QString, QPixmap> pixmaps;
    return pixmaps;
}

QHash<QString, QPixmap>& DecodedKeyed() {
    static QHash<QString, QPixmap> pixmaps;
    return pixmaps;
}

} // namespace

QPixmap SkinPixmap(const QString& name) {
    auto& cache = Decoded();
    const QString key = name.toLower();
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    QPixmap pixmap = QPixmap::fromImage(Decode(name));
    cache.insert(key, pixmap);
    return pixmap;
}

QPixmap SkinKeyedPixmap(const QString& name) {
    auto& cache = DecodedKeyed();
    const QString key = name.toLower();
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    QPixmap pixmap = QPixmap::fromImage(KeyColourToAlpha(Decode(name)));
    cache.insert(key, pixmap);
    return pixmap;
}

QSize SkinImageSize(const QString& name) {
    if (const auto found = Decoded().constFind(name.toLower()); found != Decoded().constEnd())
        return found->size();
    QByteArray bytes = ResourceBytes(name);
    if (bytes.isEmpty())
        return {};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "PNG");
    const QSize size = reader.size();
    return size.isValid() ? size : QSize();
}

QImage KeyColourToAlpha(QImage image) {
    if (image.isNull())
        return image;
    // Pictures without alpha already hold 0xFF in the top byte, so they are read as they are.
    if (image.format() == QImage::Format_RGB32)
        image.reinterpretAsFormat(QImage::Format_ARGB32);
    else if (image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32);
    const QRgb key = qRgb(128, 0, 0) & 0x00FFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == key)
                line[x] = 0;
    }
    return image;
}

} // namespace orln7a
