#include "ui/skin_images.h"

#include "oem/resource_catalogue.h"
#include "ui/skin_png.h"

#include <QHash>
#include <QSet>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace orln7a {

namespace {

// A built-in picture's compressed bytes are read once, when it is decoded. The memory pages
// that hold nothing else then leave the program's resident memory: they are read-only pages of
// the executable, which the system reads from the file again should they ever be touched.
void ReleaseReadBytes(std::span<const std::uint8_t> bytes) {
#ifdef __linux__
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + bytes.size()) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
#else
    (void)bytes;
#endif
}

// As a pixmap holds it, with alpha premultiplied, so that making the pixmap copies nothing.
QImage Prepared(const QString& name, bool keyed) {
    const auto bytes = OpenDataResource(name.toStdString());
    if (!bytes)
        return {};
    PngPixels pixels;
    pixels.premultiplied = true;
    if (keyed)
        pixels.keyColour = kSkinKeyColour;
    QImage image = DecodePng(bytes->data(), bytes->size(), pixels);
    ReleaseReadBytes(*bytes);
    return image;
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
                QImage image = Prepared(p.name, p.keyed);
                std::lock_guard lock(mutex_);
                done_.insert(CacheKey(p.name, p.keyed), std::move(image));
                ready_.notify_all();
            }
        });
    }

    // The picture when it was asked for ahead (waiting for it if need be), else nothing.
    std::optional<QImage> Take(const QString& key) {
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
    QHash<QString, QImage> done_;
    std::thread worker_;
};

QImage PreparedPicture(const QString& name, bool keyed) {
    if (auto ahead = Prefetch::Instance().Take(CacheKey(name, keyed)))
        return std::move(*ahead);
    return Prepared(name, keyed);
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
    QPixmap pixmap = QPixmap::fromImage(PreparedPicture(name, false));
    cache.insert(key, pixmap);
    return pixmap;
}

QPixmap SkinKeyedPixmap(const QString& name) {
    auto& cache = DecodedKeyed();
    const QString key = name.toLower();
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    QPixmap pixmap = QPixmap::fromImage(PreparedPicture(name, true));
    cache.insert(key, pixmap);
    return pixmap;
}

QSize SkinImageSize(const QString& name) {
    if (const auto found = Decoded().constFind(name.toLower()); found != Decoded().constEnd())
        return found->size();
    const auto bytes = OpenDataResource(name.toStdString());
    return bytes ? PngSize(bytes->data(), bytes->size()) : QSize();
}

void PrefetchSkinImages(std::vector<SkinPrefetch> pictures) {
    Prefetch::Instance().Start(std::move(pictures));
}

} // namespace orln7a
