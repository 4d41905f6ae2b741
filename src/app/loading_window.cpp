/*
 * Paints a spinning wait indicator, and hosts it in a frameless, always-on-top tool window of
 * exactly the indicator's size.
 */
#include "app/loading_window.h"

#include <QPainter>
#include <QTimer>

namespace orln7a {

namespace {
// Twelve spokes advancing one step every 80 ms make one full turn in 960 ms.
constexpr int kSpokes = 12;
constexpr int kFrameMs = 80;
} // namespace

WaitAnimation::WaitAnimation(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
    setObjectName("WaitGif");
    setAttribute(Qt::WA_TranslucentBackground);
    connect(timer_, &QTimer::timeout, this, [this] {
        frame_ = (frame_ + 1) % kSpokes;
        update();
    });
    timer_->setInterval(kFrameMs);
}

void WaitAnimation::showEvent(QShowEvent* event) {
    timer_->start();
    QWidget::showEvent(event);
}

void WaitAnimation::hideEvent(QHideEvent* event) {
    timer_->stop();
    QWidget::hideEvent(event);
}

void WaitAnimation::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(18, 20, 26, 235));
    p.setPen(QPen(QColor(255, 92, 40), 2));
    p.drawRoundedRect(rect().adjusted(1, 1, -2, -2), 10, 10);
    p.translate(width() / 2.0, height() / 2.0);
    // The radius is 32% of the shorter side. Each spoke runs from 55% of that radius out to the
    // full radius.
    const double r = std::min(width(), height()) * 0.32;
    for (int i = 0; i < kSpokes; ++i) {
        // The spoke equal to the frame has age 0 and is fully opaque. With frame 3, spoke 2 has
        // age 1 and alpha 11/12, while spoke 4 has age 11 and alpha 1/12.
        const int age = (frame_ - i + kSpokes) % kSpokes;
        QColor c(255, 92, 40);
        c.setAlphaF(1.0 - age / double(kSpokes));
        p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap));
        p.save();
        p.rotate(i * 360.0 / kSpokes);
        p.drawLine(QPointF(0, -r * 0.55), QPointF(0, -r));
        p.restore();
    }
}

TFormLoadingUI::TFormLoadingUI(QWidget* mainForm)
    : QWidget(mainForm, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      waitGif_(new WaitAnimation(this)) {
    setObjectName("TFormLoadingUI");
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kWidth, kHeight);
    waitGif_->setGeometry(0, 0, kWidth, kHeight);
}

// With the main form 800 pixels wide and its left edge at 100, x is 100 + (800 − 206)/2 = 397.
void TFormLoadingUI::CentreOn(const QWidget& mainForm, int extraDown) {
    // Integer division rounds toward zero, as the window arithmetic of the editor does.
    const QRect main = mainForm.frameGeometry();
    move(main.left() + (main.width() - width()) / 2,
         main.top() + (main.height() - height()) / 2 + extraDown);
}

} // namespace orln7a
