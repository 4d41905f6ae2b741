// The colours of the skinned controls on the offscreen platform: what they paint, what they pass
// to the controls inside them, and which colour wins when they are recoloured.

#include "oem/layout_plan.h"
#include "ui/skin_controls.h"
#include "ui/skin_frame.h"
#include "ui/skin_label.h"

#include <QApplication>
#include <QtTest>

#include <memory>

using namespace orln7a;

namespace {

// A page with a background of its own, so that translucent colours show what they blend with.
std::unique_ptr<QWidget> MakePage() {
    auto page = std::make_unique<QWidget>();
    page->resize(140, 50);
    QPalette p = page->palette();
    p.setColor(QPalette::Window, QColor(90, 60, 30));
    page->setPalette(p);
    page->setAutoFillBackground(true);
    return page;
}

QColor Text(const QWidget* w) {
    return w->palette().color(QPalette::Active, QPalette::WindowText);
}

QColor PixelAt(QWidget* w, QPoint at) {
    return w->grab().toImage().pixelColor(at);
}

} // namespace

class SkinControlsTest : public QObject {
    Q_OBJECT

private slots:
    // Each look against the same control wearing the style sheet `#Name{...}` of that look: the
    // pixels are the same, edges, blends and caption placement included.
    void coloursPaintAsTheirStyleSheetRules() {
        struct Case {
            const char* name;
            ControlKind kind;
            QColor text, back, border;
        };
        const Case cases[] = {
            {"lbl_Plain", ControlKind::Caption, QColor(200, 10, 10), {}, {}},
            {"Pnl_Menu", ControlKind::Panel, {}, QColor(38, 41, 46), QColor(70, 74, 80)},
            {"cs_Half", ControlKind::Swatch, {}, QColor(0, 255, 0, 100), QColor(255, 0, 0)},
            {"Gb_Clear", ControlKind::Group, {}, QColor(0, 0, 0, 0), QColor(20, 20, 240, 60)},
        };
        for (const Case& k : cases) {
            const QString name = QString::fromLatin1(k.name);
            auto ours = MakePage();
            SkinControls c;
            QWidget* w = c.Add({k.name, k.kind, 6, 8, 120, 30}, ours.get());
            QVERIFY(w);
            QString css;
            if (k.text.isValid()) {
                c.SetTextColour(w, k.text);
                css += "color:" + CssColour(k.text) + ";";
            }
            if (k.back.isValid()) {
                c.SetBackground(w, k.back);
                css += "background-color:" + CssColour(k.back) + ";";
            }
            if (k.border.isValid()) {
                c.SetBorder(w, k.border);
                css += "border:1px solid " + CssColour(k.border) + ";";
            }
            QVERIFY2(w->styleSheet().isEmpty(), k.name);

            auto theirs = MakePage();
            QWidget* ref = nullptr;
            if (k.kind == ControlKind::Caption) {
                auto* label = new QLabel(theirs.get());
                label->setAttribute(Qt::WA_TranslucentBackground);
                label->setAlignment(qobject_cast<QLabel*>(w)->alignment());
                c.SetCaption(name, "Hgjy 42");
                label->setText("Hgjy 42");
                ref = label;
            } else {
                ref = new QFrame(theirs.get());
            }
            ref->setObjectName(name);
            ref->setGeometry(6, 8, 120, 30);
            ref->setStyleSheet(QString("#%1{%2}").arg(name, css));

            QVERIFY2(ours->grab().toImage() == theirs->grab().toImage(), k.name);
        }
    }

    // A menu entry under the pointer wears the hover colours over its panel, and gives them
    // back when the pointer leaves; a caption with a border keeps its text off the border.
    void aCaptionWearsItsFillAndBorder() {
        auto page = MakePage();
        SkinControls c;
        QWidget* panel = c.Add({"Pnl_Main", ControlKind::Panel, 0, 0, 140, 50}, page.get());
        QWidget* entry = c.Add(
            {"Key_Special", ControlKind::Caption, 1, 1, 138, 24, nullptr, "Pnl_Main"}, page.get());
        QVERIFY(panel && entry);
        c.SetBackground(panel, QColor(38, 41, 46));
        c.SetCaption("Key_Special", "* Special");
        c.SetTextColour(entry, QColor(255, 255, 255));
        c.SetBackground(entry, QColor(255, 92, 40));
        QCOMPARE(PixelAt(page.get(), {130, 12}), QColor(255, 92, 40));
        c.SetTextColour(entry, QColor(222, 226, 232));
        c.SetBackground(entry, Qt::transparent);
        QCOMPARE(PixelAt(page.get(), {130, 12}), QColor(38, 41, 46));

        c.SetBorder(entry, QColor(70, 74, 80));
        QCOMPARE(PixelAt(page.get(), {1, 12}), QColor(70, 74, 80));
        QCOMPARE(PixelAt(page.get(), {2, 12}), QColor(38, 41, 46));
        QCOMPARE(entry->contentsRect(), entry->rect().adjusted(1, 1, -1, -1));
        QVERIFY(entry->styleSheet().isEmpty());
    }

    // A container's colours are its own: the captions inside it keep theirs, or the window's.
    void aPanelsColoursStayOffTheCaptionsInside() {
        auto page = MakePage();
        SkinControls c;
        QWidget* panel = c.Add({"Pnl_Menu", ControlKind::Panel, 0, 0, 140, 50}, page.get());
        QWidget* plain =
            c.Add({"Key_A", ControlKind::Caption, 4, 4, 60, 20, nullptr, "Pnl_Menu"}, page.get());
        QWidget* own =
            c.Add({"Key_B", ControlKind::Caption, 4, 26, 60, 20, nullptr, "Pnl_Menu"}, page.get());
        QVERIFY(panel && plain && own);
        c.SetTextColour(own, QColor(1, 2, 3));
        c.SetTextColour(panel, QColor(250, 0, 0));
        c.SetBackground(panel, QColor(0, 0, 250));
        c.SetBorder(panel, QColor(0, 250, 0));

        QCOMPARE(Text(plain),
                 QApplication::palette().color(QPalette::Active, QPalette::WindowText));
        QCOMPARE(Text(own), QColor(1, 2, 3));
        QCOMPARE(plain->palette().color(QPalette::Window), page->palette().color(QPalette::Window));
        QCOMPARE(PixelAt(page.get(), {100, 30}), QColor(0, 0, 250));
        QCOMPARE(PixelAt(page.get(), {100, 0}), QColor(0, 250, 0));
    }

    // Recolouring in any order ends with the last colour of each part, the others kept; a
    // layout pass that names only some colours leaves the rest as they were.
    void theLastColourOfEachPartWins() {
        auto page = MakePage();
        SkinControls c;
        QWidget* label = c.Add({"lbl_DPI1", ControlKind::Caption, 0, 0, 60, 20}, page.get());
        QWidget* swatch = c.Add({"cs_DPI1Col", ControlKind::Swatch, 70, 0, 20, 20}, page.get());
        QVERIFY(label && swatch);
        c.SetTextColour(label, QColor(255, 92, 40));
        c.SetBackground(label, QColor(9, 9, 9));
        c.SetTextColour(label, QColor(113, 113, 114));
        c.SetBackground(swatch, QColor(0, 255, 0));
        c.SetBorder(swatch, QColor(255, 255, 255));
        c.SetBackground(swatch, QColor(255, 0, 255));
        QCOMPARE(Text(label), QColor(113, 113, 114));
        QCOMPARE(PixelAt(swatch, {10, 10}), QColor(255, 0, 255));
        QCOMPARE(PixelAt(swatch, {0, 10}), QColor(255, 255, 255));

        LayoutPlan plan;
        plan.controls["lbl_DPI1"].textColour = Rgb{1, 2, 3};
        plan.controls["cs_DPI1Col"].background = Rgb{4, 5, 6};
        QVERIFY(c.Apply(plan).isEmpty());
        plan.controls["lbl_DPI1"].textColour = Rgb{7, 8, 9};
        plan.controls["cs_DPI1Col"].background.reset();
        plan.controls["cs_DPI1Col"].border = Rgb{10, 11, 12};
        QVERIFY(c.Apply(plan).isEmpty());
        QCOMPARE(Text(label), QColor(7, 8, 9));
        QCOMPARE(PixelAt(swatch, {10, 10}), QColor(4, 5, 6));
        QCOMPARE(PixelAt(swatch, {0, 10}), QColor(10, 11, 12));
    }
};

QTEST_MAIN(SkinControlsTest)
#include "skin_controls_test.moc"
