// The colours of the skinned controls on the offscreen platform: what they paint, what they pass
// to the controls inside them, and which colour wins when they are recoloured.

#include "oem/layout_plan.h"
#include "ui/skin_controls.h"
#include "ui/skin_frame.h"
#include "ui/skin_label.h"
#include "ui/skin_list.h"

#include <QApplication>
#include <QListWidget>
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

// What a list shows with the keyboard focus, its window in front and, with `row`, the pointer
// over that row.
QImage FocusedLook(QWidget* page, QListWidget* list, int row = -1) {
    page->activateWindow();
    if (!QTest::qWaitForWindowActive(page))
        return {};
    list->setFocus();
    if (row >= 0) {
        QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(row)).center());
        QCoreApplication::processEvents();
    }
    return page->grab().toImage();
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

    // A list against the same list wearing the style sheet of its look, the menu's macro names
    // with their rows and a page's list that scrolls: the same pixels, rows under the pointer
    // and selected rows included.
    void aListPaintsAsItsStyleSheet() {
        const QColor text(222, 226, 232), back(38, 41, 46), border(70, 74, 80);
        const QColor rowText(200, 200, 10), rowBack(20, 30, 40);
        const QColor highText(255, 255, 255), highBack(255, 92, 40);
        struct Case {
            const char* name;
            int rows, height, padding;
            bool rowLook;
        };
        const Case cases[] = {
            {"LB_Name", 12, 22, 6, true},
            {"LB_macro", 30, 18, 0, false},
        };
        for (const Case& k : cases) {
            const QString name = QString::fromLatin1(k.name);
            // The window's pages keep the application's palette, which the scroll bars show.
            auto ours = std::make_unique<QWidget>();
            ours->resize(180, 140);
            SkinControls c;
            auto* list = qobject_cast<SkinList*>(
                c.Add({k.name, ControlKind::List, 6, 8, 160, 120}, ours.get()));
            QVERIFY(list);
            c.SetTextColour(list, text);
            c.SetBackground(list, back);
            c.SetBorder(list, border);
            list->SetRowHeight(k.height);
            QString css = QString("#%1{color:%2;background-color:%3;border:1px solid %4;}")
                              .arg(name, CssColour(text), CssColour(back), CssColour(border));
            if (k.rowLook) {
                list->SetRowPadding(k.padding);
                list->SetRowColours(rowText, rowBack);
                list->SetHighlightColours(highText, highBack);
                css += QString("QListWidget::item{padding-left:%1px;height:%2px;color:%3;"
                               "background:%4;}QListWidget::item:hover,QListWidget::item:"
                               "selected{color:%5;background:%6;}")
                           .arg(k.padding)
                           .arg(k.height)
                           .arg(CssColour(rowText), CssColour(rowBack), CssColour(highText),
                                CssColour(highBack));
            } else {
                css += QString("QListWidget::item{height:%1px;}").arg(k.height);
            }

            auto theirs = std::make_unique<QWidget>();
            theirs->resize(ours->size());
            auto* ref = new QListWidget(theirs.get());
            ref->setObjectName(name);
            ref->setGeometry(list->geometry());
            ref->setFrameShape(QFrame::NoFrame);
            ref->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            ref->setStyleSheet(css);
            QPalette p = ref->palette();
            p.setColor(QPalette::Text, text);
            ref->setPalette(p);
            // No mouse tracking: the rows follow the pointer all the same.
            for (QListWidget* l : {static_cast<QListWidget*>(list), ref})
                for (int row = 0; row < k.rows; ++row)
                    l->addItem(QString("Macro %1 Hgjy").arg(row));
            ours->move(0, 0);
            theirs->move(0, 200);
            ours->show();
            theirs->show();
            QVERIFY(QTest::qWaitForWindowExposed(ours.get()));
            QVERIFY(QTest::qWaitForWindowExposed(theirs.get()));
            QVERIFY(list->styleSheet().isEmpty());
            QCOMPARE(list->visualItemRect(list->item(1)).height(), k.height);
            const QImage first = FocusedLook(ours.get(), list);
            QVERIFY(!first.isNull());
            QCOMPARE(first, FocusedLook(theirs.get(), ref));

            // Scrolled to the end: the last row but one selected, the one above it pointed at.
            const int pointed = k.rows - 3, selected = k.rows - 2, plain = k.rows - 1;
            for (QListWidget* l : {static_cast<QListWidget*>(list), ref}) {
                l->setCurrentRow(selected);
                l->scrollToBottom();
            }
            const QImage look = FocusedLook(ours.get(), list, pointed);
            QVERIFY(!look.isNull());
            QCOMPARE(look, FocusedLook(theirs.get(), ref, pointed));
            if (k.rowLook) {
                // The rows' own colours, left of their text (the focus mark keeps to the right).
                const QPoint corner = list->viewport()->mapTo(ours.get(), QPoint(1, 0));
                for (const auto& [row, colour] :
                     {std::pair{pointed, highBack}, std::pair{selected, highBack},
                      std::pair{plain, rowBack}}) {
                    const QRect r = list->visualItemRect(list->item(row));
                    QCOMPARE(look.pixelColor(corner + QPoint(r.left(), r.center().y())), colour);
                }
            }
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
