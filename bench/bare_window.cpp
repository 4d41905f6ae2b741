// The start-up benchmark's baseline: a frameless Qt window of the editor's size with nothing in
// it, reporting its first paint the way the editor does.

#include "ui/startup_probe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(1030, 662);
    orln7a::WatchFirstPaint(window);
    window.show();
    return app.exec();
}
