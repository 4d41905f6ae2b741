/*
 * Builds the title-bar controls of page n from kChromeButtons. For each button it first adds an
 * image control showing its starting art, and adds a web image at x 391. A second pass then lays a
 * pointing-hand caption control over each image, sized to that image, plus a 260 by 80 web
 * caption. Every name carries the page number through ChromeCopyName or the "_n" suffix. Only page
 * 1 also gets eight hidden radio buttons, split into two button groups so that the page choice and
 * the language choice are each exclusive on their own.
 */
#include "oem/control_families.h"
#include "ui/page_controls.h"
#include "ui/skin_controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QWidget>

#include <array>
#include <string>

namespace orln7a {

void BuildWindowChrome(SkinControls& controls, QWidget* page, int n) {
    // The controls copy their names; a row only needs its name while it is added.
    std::string name;
    // Each call overwrites the one stored string, so the returned pointer stays valid only until
    // the next keep call, which is long enough for one Add.
    auto keep = [&name](std::string s) -> const char* {
        name = std::move(s);
        return name.c_str();
    };
    const std::string suffix = "_" + std::to_string(n);
    for (const ChromeButton& b : kChromeButtons) {
        const std::string art(b.startArt);
        controls.Add({keep(ChromeCopyName("Img_", b.stem, n)), ControlKind::Image, b.x, b.y, 0, 0,
                      art.c_str()},
                     page);
    }
    controls.Add({keep("Img_Web" + suffix), ControlKind::Image, 391, 0, 0, 0, "WebS_01"}, page);
    for (const ChromeButton& b : kChromeButtons) {
        // The images were all added in the first loop, so Find can return each one and its width
        // and height, already taken from its art, size the caption laid over it.
        const QWidget* img =
            controls.Find(QString::fromStdString(ChromeCopyName("Img_", b.stem, n)));
        const char* lbl = keep(ChromeCopyName("Btn_", b.stem, n));
        QWidget* w =
            controls.Add({lbl, ControlKind::Caption, b.x, b.y, img->width(), img->height()}, page);
        w->setCursor(Qt::PointingHandCursor);
    }
    QWidget* web =
        controls.Add({keep("Btn_Web" + suffix), ControlKind::Caption, 391, 0, 260, 80}, page);
    web->setCursor(Qt::PointingHandCursor);

    if (n != 1)
        return;
    // The hidden selectors: the page to return to, and the chosen language.
    static const std::array<ControlSpec, 8> selectors = {{
        {"rb_1", ControlKind::Radio},
        {"rb_2", ControlKind::Radio},
        {"rb_4", ControlKind::Radio},
        {"rb_5", ControlKind::Radio},
        {"rb_6", ControlKind::Radio},
        {"rb_Lang1", ControlKind::Radio},
        {"rb_Lang2", ControlKind::Radio},
        {"rb_Lang3", ControlKind::Radio},
    }};
    controls.AddAll(selectors, page);
    // Two separate choices: the page to return to and the language.
    auto* pageChoice = new QButtonGroup(page);
    auto* languageChoice = new QButtonGroup(page);
    // Names beginning "rb_Lang" (three of them) go to the language group, and rb_1, rb_2, rb_4,
    // rb_5 and rb_6 go to the page group. A radio that Get does not return is skipped.
    for (const ControlSpec& s : selectors)
        if (auto* radio = controls.Get<QAbstractButton>(s.name))
            (QString(s.name).startsWith("rb_Lang") ? languageChoice : pageChoice)->addButton(radio);
}

} // namespace orln7a
