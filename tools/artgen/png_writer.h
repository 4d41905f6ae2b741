#pragma once

#include <QImage>
#include <QString>

namespace orln7a::artgen {

// Writes `image` as an 8-bit RGBA PNG made to be read back fast: every row filtered with "Sub",
// all of the pixel data in one chunk, compressed as tightly as libdeflate can. False when the
// file cannot be written.
bool WritePng(const QImage& image, const QString& path);

} // namespace orln7a::artgen
