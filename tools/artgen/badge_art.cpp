// The web link badge: a plate hanging from the top edge of the window with the brand's mark, a
// claw in a hexagon between two swept wings. It carries no lettering, so one picture serves
// every brand's texts.

#include "art_kit.h"
#include "artwork.h"

#include <QtMath>

namespace orln7a::artgen {

namespace {

// Design units: the drawing code works in a 260 x 80 space, and the painter scales it to the
// canvas. A canvas of another aspect ratio stretches the badge.
constexpr qreal kWidth = 260, kHeight = 80;

// Corners are placed every 60 degrees, starting at -90. With y pointing down, the first corner is
// straight above c, giving a pointy-top hexagon whose corners lie r from the centre.
QPainterPath Hexagon(const QPointF& c, qreal r) {
    QPolygonF points;
    for (int k = 0; k < 6; ++k) {
        const qreal a = qDegreesToRadians(60.0 * k - 90.0);
        points << c + QPointF(r * qCos(a), r * qSin(a));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

// Three tapered slashes, the claw mark.
QPainterPath Claw(const QPointF& c) {
    QPainterPath claw;
    // Three slashes 8.5 units apart; the middle one is lifted 3 units.
    for (int i = -1; i <= 1; ++i) {
        const qreal x = c.x() + i * 8.5;
        const qreal lift = i == 0 ? 3 : 0;
        // Each slash is narrower at its upper right and wider at its lower left, so all three lean
        // the same way.
        claw.addPath(Polygon({{x + 5, c.y() - 15 - lift},
                              {x + 8.5, c.y() - 13 - lift},
                              {x - 3, c.y() + 15 - lift},
                              {x - 6, c.y() + 11 - lift}}));
    }
    return claw;
}

// Swept bars on one side of the mark; side is -1 for the left wing and 1 for the right. The
// badge's wings are long; the square application icon has shorter ones.
QPainterPath Wing(const QPointF& c, int side, const qreal (&lengths)[3]) {
    QPainterPath wing;
    // The bars start 11 above the centre and are 9 apart; each lower bar's inner end moves 1.5
    // closer to the mark. Multiplying by side mirrors the same shape for the left wing. For
    // example, the badge's right wing at x 130 has a top bar with its inner end at 162 and its
    // outer end at 236, and its top edge runs 6 further, to 242.
    for (int i = 0; i < 3; ++i) {
        const qreal y = c.y() - 11 + i * 9;
        const qreal inner = c.x() + side * (32 - i * 1.5);
        const qreal outer = inner + side * lengths[i];
        // The top edge overshoots outward by 6 and the bottom edge starts 3 further inward, which
        // slants each bar into a sweep.
        wing.addPath(Polygon(
            {{inner, y}, {outer + side * 6, y}, {outer, y + 5}, {inner - side * 3, y + 5}}));
    }
    return wing;
}

} // namespace

void DrawWebBadge(QImage& canvas, State state) {
    QPainter p(&canvas);
    p.setRenderHints(Smooth());
    p.scale(canvas.width() / kWidth, canvas.height() / kHeight);
    const bool over = state == State::Over;
    const bool pressed = state == State::Pressed;

    // The half-unit insets put the 1-unit outline on pixel centres, so it stays crisp and inside
    // the canvas.
    const QRectF box(0.5, 0, kWidth - 1, kHeight - 0.5);
    // The rim drawn below assumes 28-unit cuts at the two lower corners; change both together.
    const QPainterPath plate = Chamfered(box, 0, 0, 28, 28);
    p.fillPath(plate, Vertical(box, pressed ? QColor(24, 25, 30) : QColor(44, 47, 56),
                               pressed ? QColor(16, 17, 20) : QColor(22, 24, 28)));
    // Clipping between save and restore keeps the hex grid and the light inside the plate, while
    // the outline drawn after restore is not clipped.
    p.save();
    p.setClipPath(plate);
    HexGrid(p, box, 9, QPen(WithAlpha(tone::Edge, over ? 70 : 45), 1));
    QRadialGradient light(QPointF(130, 38), 120);
    light.setColorAt(0, WithAlpha(tone::Accent, over ? 60 : pressed ? 14 : 30));
    light.setColorAt(1, WithAlpha(tone::Accent, 0));
    p.fillRect(box, light);
    p.restore();
    p.setPen(QPen(tone::Edge, 1));
    p.drawPath(plate);

    // The accent follows the two lower cuts, like the lip of the window's header.
    QPainterPath rim;
    rim.moveTo(box.left() + 0.5, box.bottom() - 28);
    rim.lineTo(box.left() + 28, box.bottom() - 0.5);
    rim.lineTo(box.right() - 28, box.bottom() - 0.5);
    rim.lineTo(box.right() - 0.5, box.bottom() - 28);
    if (over)
        Glow(p, rim, WithAlpha(tone::Accent, 150), 4);
    p.setPen(QPen(pressed ? tone::AccentDim : tone::Accent, 1.6));
    p.drawPath(rim);

    // Pressing shifts the whole mark down one unit.
    const QPointF centre(130, pressed ? 39 : 38);
    const QColor wingTop = over      ? QColor(150, 156, 168)
                           : pressed ? QColor(70, 74, 84)
                                     : QColor(112, 118, 130);
    for (const int side : {-1, 1}) {
        const QPainterPath wing = Wing(centre, side, {74, 60, 46});
        // The gradient runs 110 units from the centre in the wing's own direction (a negative
        // width for the left wing), so each wing fades outward.
        p.fillPath(wing, Horizontal(QRectF(centre.x(), 0, side * 110.0, 1), wingTop,
                                    WithAlpha(wingTop, 30)));
    }
    const QPainterPath hexagon = Hexagon(centre, 25);
    const QPainterPath claw = Claw(centre);
    // The glows come before the fills, so the fills that follow paint over their inner part.
    if (over) {
        Glow(p, hexagon, WithAlpha(tone::Accent, 170), 5);
        Glow(p, claw, WithAlpha(tone::AccentHot, 150), 3);
    }
    p.fillPath(hexagon, Vertical(hexagon.boundingRect(), QColor(30, 32, 38), QColor(14, 15, 18)));
    p.setPen(QPen(pressed ? tone::AccentDim : tone::Accent, 2.2));
    p.drawPath(hexagon);
    p.setPen(QPen(WithAlpha(tone::Edge, 160), 1));
    p.drawPath(Hexagon(centre, 20.5));
    const QColor clawTop = pressed ? tone::AccentDim
                           : over  ? QColor(255, 200, 170)
                                   : tone::AccentHot;
    p.fillPath(claw,
               Vertical(claw.boundingRect(), clawTop, pressed ? QColor(80, 24, 12) : tone::Accent));

    // Rivets in the upper corners.
    for (const qreal x : {10.0, kWidth - 10.0}) {
        p.setPen(QPen(tone::Void, 1));
        p.setBrush(Vertical(QRectF(x - 3, 7, 6, 6), tone::Steel, tone::Graphite));
        p.drawEllipse(QPointF(x, 10), 2.6, 2.6);
    }
}

// Uses the same approach as the badge, in a 256-unit square space scaled to the canvas.
void DrawAppIcon(QImage& canvas) {
    constexpr qreal kSide = 256;
    QPainter p(&canvas);
    p.setRenderHints(Smooth());
    p.scale(canvas.width() / kSide, canvas.height() / kSide);

    const QRectF box(8, 8, kSide - 16, kSide - 16);
    const QPainterPath plate = Chamfered(box, 32);
    p.fillPath(plate, Vertical(box, QColor(44, 47, 56), QColor(22, 24, 28)));
    QRadialGradient light(box.center(), box.width() / 2);
    light.setColorAt(0, WithAlpha(tone::Accent, 60));
    light.setColorAt(1, WithAlpha(tone::Accent, 0));
    p.fillPath(plate, light);
    p.setPen(QPen(tone::Edge, 4));
    p.drawPath(plate);
    QPainterPath rim;
    // Traces the plate's two lower 32-unit chamfers 4 units inside the box, whose bottom is at
    // 248.
    rim.moveTo(12, 216);
    rim.lineTo(40, 244);
    rim.lineTo(216, 244);
    rim.lineTo(244, 216);
    p.setPen(QPen(tone::Accent, 5));
    p.drawPath(rim);

    // The badge's mark, enlarged.
    p.translate(128, 128);
    p.scale(1.8, 1.8);
    const QPointF centre(0, 0);
    const QColor wingTop(112, 118, 130);
    for (const int side : {-1, 1}) {
        p.fillPath(Wing(centre, side, {26, 20, 14}),
                   Horizontal(QRectF(0, 0, side * 64.0, 1), wingTop, WithAlpha(wingTop, 30)));
    }
    const QPainterPath hexagon = Hexagon(centre, 25);
    p.fillPath(hexagon, Vertical(hexagon.boundingRect(), QColor(30, 32, 38), QColor(14, 15, 18)));
    p.setPen(QPen(tone::Accent, 2.2));
    p.drawPath(hexagon);
    p.setPen(QPen(WithAlpha(tone::Edge, 160), 1));
    p.drawPath(Hexagon(centre, 20.5));
    const QPainterPath claw = Claw(centre);
    p.fillPath(claw, Vertical(claw.boundingRect(), tone::AccentHot, tone::Accent));
}

} // namespace orln7a::artgen
