// Draws the skin artwork: every "png" entry of resources/catalogue.txt, at its pixel size, into
// OUTPUT_DIR/NAME.png. Deterministic: the same sources always give the same pictures.
//
//   artgen CATALOGUE OUTPUT_DIR
//   artgen --icon SIZE FILE        the application icon, SIZE pixels square, into FILE

#include "artwork.h"
#include "png_writer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstdio>

namespace {

// Pictures larger than this are a typing error in the catalogue, not artwork.
constexpr int kMaxSide = 4096;

// Accepts only "WIDTHxHEIGHT" with two positive integers no larger than kMaxSide. For example,
// "32x16" gives width 32 and height 16, while "32x16x2", "0x16" and "32x5000" are refused. The
// outputs are written even when the parse fails, so callers must check the result first.
bool ParseSize(const QString& text, int& width, int& height) {
    const QStringList parts = text.split('x');
    if (parts.size() != 2)
        return false;
    bool okWidth = false, okHeight = false;
    width = parts[0].toInt(&okWidth);
    height = parts[1].toInt(&okHeight);
    return okWidth && okHeight && width > 0 && height > 0 && width <= kMaxSide &&
           height <= kMaxSide;
}

} // namespace

// The icon form is checked before the catalogue form, because the two differ only in argument
// count and the first word.
int main(int argc, char** argv) {
    // Must be set before QGuiApplication is built, so the tool can paint without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--icon") {
        bool ok = false;
        const int side = QByteArray(argv[2]).toInt(&ok);
        if (!ok || side <= 0 || side > kMaxSide) {
            std::fprintf(stderr, "artgen: bad icon size \"%s\"\n", argv[2]);
            return 1;
        }
        // The transparent fill leaves any pixel the drawing skips clear in the PNG.
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        orln7a::artgen::DrawAppIcon(image);
        if (!orln7a::artgen::WritePng(image, QString::fromLocal8Bit(argv[3]))) {
            std::fprintf(stderr, "artgen: cannot write %s\n", argv[3]);
            return 1;
        }
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen CATALOGUE OUTPUT_DIR | artgen --icon SIZE FILE\n");
        return 1;
    }
    QFile catalogue(QString::fromLocal8Bit(argv[1]));
    if (!catalogue.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "artgen: cannot read %s\n", argv[1]);
        return 1;
    }
    QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "artgen: cannot create %s\n", argv[2]);
        return 1;
    }
    QTextStream in(&catalogue);
    int lineNumber = 0;
    while (!in.atEnd()) {
        QString line = in.readLine();
        ++lineNumber;
        // A '#' anywhere starts a comment; the rest of the line is cut off before the words are
        // counted.
        const qsizetype comment = line.indexOf('#');
        if (comment >= 0)
            line.truncate(comment);
        // Runs of spaces count as one gap. A line is drawn only when it has exactly three words
        // and the second is "png"; every other entry is skipped without a message.
        const QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.size() != 3 || words[1] != "png")
            continue;
        int width = 0, height = 0;
        // A bad size ends the run with status 1, but pictures written for earlier lines stay on
        // disk.
        if (!ParseSize(words[2], width, height)) {
            std::fprintf(stderr, "artgen: line %d: bad picture size \"%s\"\n", lineNumber,
                         qPrintable(words[2]));
            return 1;
        }
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // A name with no drawer is only a warning: its plain-plate picture is still written, so
        // the run completes.
        if (!orln7a::artgen::DrawArtwork(words[0], image))
            std::fprintf(stderr, "artgen: no artwork for %s, drawing a plain plate\n",
                         qPrintable(words[0]));
        // The file name is the catalogue name plus ".png", so a name listed twice overwrites its
        // first picture.
        const QString path = out.filePath(words[0] + ".png");
        if (!orln7a::artgen::WritePng(image, path)) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
