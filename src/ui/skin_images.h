#pragma once

#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QSize>
#include <QString>

#include <vector>

namespace orln7a {

// The built-in PNG artwork. Each picture is decoded on its first use and kept: every later use
// shares that one decoded copy. A null pixmap when the name is not built in (a build fault that
// the resource test catches).
QPixmap SkinPixmap(const QString& name);
// The same picture with the colour key (maroon, 0x000080 as a Windows colour value) turned
// into full transparency, as the window and the dialogs wear their backgrounds; kept apart
// from the plain one, which such a picture never needs.
QPixmap SkinKeyedPixmap(const QString& name);
// The shape of that keyed picture: its pixels not fully see-through, as the window's mask.
QRegion SkinKeyedShape(const QString& name);
// The pixel size a picture has, read from its header without decoding it; empty when the name
// is not built in.
QSize SkinImageSize(const QString& name);

// Pictures the window shows first. Decoding them starts at once on a worker thread, so that
// their first use finds them ready (or waits for the one being decoded). Meant for the start of
// the program, before the application exists; a second call does nothing.
struct SkinPrefetch {
    QString name;
    bool keyed = false; // as SkinKeyedPixmap serves it
};
void PrefetchSkinImages(std::vector<SkinPrefetch> pictures);

// The pixels of `image` not fully see-through, as Qt's mask of its pixmap has them; computed
// without the GUI application, so on any thread.
QRegion OpaqueRegion(const QImage& image);

// The colour key of the window's and the dialogs' backgrounds (maroon).
inline constexpr QRgb kSkinKeyColour = 0xFF800000;

} // namespace orln7a
