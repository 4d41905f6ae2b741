#include "ui/skin_images.h"

#include "oem/resource_catalogue.h"
#include "ui/skin_png.h"

#include <QHash>
#include <QRegion>
#include <QSet>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace orln7a {

namespace {

// A decoded picture; a keyed one with the shape its opaque pixels make.
struct Picture {
    QImage image;
    QRegion shape;
};

// As a pixmap holds it, with alpha premultiplied, so that making the pixmap copies nothing.
Picture Prepared(const QString& name, bool keyed) {
    const auto bytes = OpenDataResource(name.toStdString());
    if (!bytes)
        return {};
    PngPixels pixels;
    pixels.premultiplied = true;
    if (keyed)
        pixels.keyColour = kSkinKeyColour;
    Picture picture{DecodePng(bytes->data(), bytes->size(), pixels), {}};
    // Its compressed bytes are read once. The system maps neighbouring pages in with those
    // read, so all the built-in data leaves resident memory again, not only this picture's.
    ReleaseAllResourcePages();
    if (keyed)
        picture.shape = OpaqueRegion(picture.image);
    return picture;
}

QString CacheKey(const QString& name, bool keyed) {
    return (keyed ? QStringLiteral("keyed:") : QString()) + name.toLower();
}

// Pictures being decoded ahead on a worker thread. The GUI thread takes each one out when it
// first needs it, waiting for it if the worker has not got there yet.
class Prefetch {
public:
    static Prefetch& Instance() {
        static Prefetch prefetch;
        return prefetch;
    }

    void Start(std::vector<SkinPrefetch> pictures) {
        std::lock_guard lock(mutex_);
        if (worker_.joinable())
            return; // once per run
        for (const SkinPrefetch& p : pictures)
            pending_.insert(CacheKey(p.name, p.keyed));
        worker_ = std::thread([this, pictures = std::move(pictures)] {
            for (const SkinPrefetch& p : pictures) {
                Picture picture = Prepared(p.name, p.keyed);
                std::lock_guard lock(mutex_);
                done_.insert(CacheKey(p.name, p.keyed), std::move(picture));
                ready_.notify_all();
            }
        });
    }

    // The picture when it was asked for ahead (waiting for it if need be), else nothing.
    std::optional<Picture> Take(const QString& key) {
        std::unique_lock lock(mutex_);
        if (!pending_.contains(key))
            return std::nullopt;
        ready_.wait(lock, [&] { return done_.contains(key); });
        pending_.remove(key);
        return done_.take(key);
    }

    ~Prefetch() {
        if (worker_.joinable())
            worker_.join();
    }

private:
    Prefetch() = default;

    std::mutex mutex_;
    std::condition_variable ready_;
    QSet<QString> pending_;
    QHash<QString, Picture> done_;
    std::thread worker_;
};

Picture PreparedPicture(const QString& name, bool keyed) {
    if (auto ahead = Prefetch::Instance().Take(CacheKey(name, keyed)))
        return std::move(*ahead);
    return Prepared(name, keyed);
}

// The pictures decoded so far. The window lives on the GUI thread, and so do these.
QHash<QString, QPixmap>& Decoded() {
    static QHash<QString, QPixmap> pixmaps;
    return pixmaps;
}

struct KeyedPixmap {
    QPixmap pixmap;
    QRegion shape;
};

const KeyedPixmap& DecodedKeyed(const QString& name) {
    static QHash<QString, KeyedPixmap> pixmaps;
    const QString key = name.toLower();
    if (const auto found = pixmaps.constFind(key); found != pixmaps.constEnd())
        return *found;
    Picture picture = PreparedPicture(name, true);
    return *pixmaps.insert(key, {QPixmap::fromImage(std::move(picture.image)), picture.shape});
}

} // namespace

QPixmap SkinPixmap(const QString& name) {
    auto& cache = Decoded();
    const QString key = name.toLower();
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    QPixmap pixmap = QPixmap::fromImage(PreparedPicture(name, false).image);
    cache.insert(key, pixmap);
    return pixmap;
}

QPixmap SkinKeyedPixmap(const QString& name) {
    return DecodedKeyed(name).pixmap;
}

QRegion SkinKeyedShape(const QString& name) {
    return DecodedKeyed(name).shape;
}

QSize SkinImageSize(const QString& name) {
    if (const auto found = Decoded().constFind(name.toLower()); found != Decoded().constEnd())
        return found->size();
    const auto bytes = OpenDataResource(name.toStdString());
    return bytes ? PngSize(bytes->data(), bytes->size()) : QSize();
}

QRegion OpaqueRegion(const QImage& image) {
    if (image.isNull())
        return {};
    if (!image.hasAlphaChannel())
        return QRegion(image.rect());
    const QImage argb = image.format() == QImage::Format_ARGB32_Premultiplied ||
                                image.format() == QImage::Format_ARGB32
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32);
    // Row by row, the runs of pixels not fully see-through; a row with the same runs as the one
    // above makes that band taller instead of adding one.
    std::vector<QRect> rects;
    std::size_t band = 0; // where the rows above's runs start in `rects`
    std::vector<QRect> row;
    for (int y = 0; y < argb.height(); ++y) {
        row.clear();
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width();) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < argb.width() && qAlpha(line[x]) != 0)
                ++x;
            row.emplace_back(start, y, x - start, 1);
        }
        if (row.empty())
            continue;
        const auto above = rects.begin() + static_cast<std::ptrdiff_t>(band);
        const bool same =
            !rects.empty() && rects.back().bottom() == y - 1 && row.size() == rects.size() - band &&
            std::equal(row.begin(), row.end(), above, [](const QRect& a, const QRect& b) {
                return a.left() == b.left() && a.width() == b.width();
            });
        if (same) {
            for (auto r = above; r != rects.end(); ++r)
                r->setBottom(y);
        } else {
            band = rects.size();
            rects.insert(rects.end(), row.begin(), row.end());
        }
    }
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

void PrefetchSkinImages(std::vector<SkinPrefetch> pictures) {
    Prefetch::Instance().Start(std::move(pictures));
}

} // namespace orln7a
