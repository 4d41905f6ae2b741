/*
 * Builds the skinned window's controls from table rows, keeps them findable by name, and later
 * restyles and re-lays them out on demand. Add turns each ControlSpec into a widget through Make,
 * records it in byName_ and order_, and places it; a row naming a container must come after that
 * container's row. Colours set through SetTextColour, SetBackground, SetBorder or Apply collect
 * per widget in looks_. Restyle turns the whole collected Look into either the control's own
 * painting or a one-rule style sheet. Apply and SetFontFamily walk the controls afterwards,
 * optionally only those inside one widget.
 */
#include "ui/skin_controls.h"

#include "ui/skin_frame.h"
#include "ui/skin_label.h"
#include "ui/skin_list.h"
#include "ui/skin_slider.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>

namespace orln7a {

namespace {

// Dynamic property in which SetArt records the artwork name, so ArtOf can read back what a label
// shows.
const char* kArtProperty = "skinArt";

// Captions of buttons sit centred on their artwork; every other caption reads from the left.
Qt::Alignment CaptionAlignment(const QString& name) {
    // Example: "Btn_Save", "Key3" and "lbl_DPI2Col" count as buttons and are centred, while
    // "lbl_DPI2" and "lbl_Hint" read from the left.
    const bool button = name.startsWith("Btn_") || name.startsWith("Key") ||
                        name.startsWith("IB_Fire") ||
                        (name.startsWith("lbl_DPI") && name.endsWith("Col"));
    return (button ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

// Maps a row's kind to its widget class; kinds without a skinned class get a stock Qt widget named
// after the row. Swatch, Panel and Group share SkinFrame and differ only in the colours they are
// given later.
QWidget* Make(const ControlSpec& s, QWidget* parent) {
    const QString name = QString::fromLatin1(s.name);
    switch (s.kind) {
    case ControlKind::Image: {
        auto* l = new SkinLabel(name, parent);
        l->setAttribute(Qt::WA_TranslucentBackground);
        return l;
    }
    case ControlKind::Caption: {
        auto* l = new SkinLabel(name, parent);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setAlignment(CaptionAlignment(name));
        return l;
    }
    case ControlKind::Edit: {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        e->setAlignment(Qt::AlignCenter);
        return e;
    }
    case ControlKind::Slider:
        return new SkinSlider(name, parent);
    case ControlKind::List:
        return new SkinList(name, parent);
    case ControlKind::Combo: {
        auto* c = new QComboBox(parent);
        c->setObjectName(name);
        return c;
    }
    case ControlKind::Radio: {
        auto* r = new QRadioButton(parent);
        r->setObjectName(name);
        return r;
    }
    case ControlKind::Swatch:
    case ControlKind::Panel:
    case ControlKind::Group:
        return new SkinFrame(name, parent);
    }
    // Reached only for a value outside the enumeration; Add then refuses the row.
    return nullptr;
}

} // namespace

// Opaque colours get the shorter rgb() form; any alpha below 255, e.g. 128, is written as
// rgba(r,g,b,128) with the alpha as its 0..255 integer.
QString CssColour(const QColor& c) {
    if (c.alpha() < 255)
        return QString("rgba(%1,%2,%3,%4)")
            .arg(c.red())
            .arg(c.green())
            .arg(c.blue())
            .arg(c.alpha());
    return QString("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

QColor ToQColor(const Rgb& rgb) {
    // Layout values are plain ints, so each channel is clamped before QColor sees it: {300, -5,
    // 40} becomes rgb(255, 0, 40).
    return QColor(std::clamp(rgb.r, 0, 255), std::clamp(rgb.g, 0, 255), std::clamp(rgb.b, 0, 255));
}

QStringList FontFamiliesFor(const QString& fontName) {
    // An empty name adds nothing, leaving only the three fallback families.
    QStringList families;
    if (!fontName.isEmpty())
        families << fontName;
    // Debian's fonts-wqy-microhei covers Latin and both Chinese scripts; DejaVu is everywhere.
    families << "WenQuanYi Micro Hei"
             << "DejaVu Sans"
             << "Noto Sans CJK SC";
    return families;
}

QFont SkinFont(QFont base, const QString& fontName) {
    base.setFamilies(FontFamiliesFor(fontName));
    base.setHintingPreference(QFont::PreferFullHinting);
    return base;
}

QWidget* SkinControls::Add(const ControlSpec& spec, QWidget* page) {
    const QString name = QString::fromLatin1(spec.name);
    // The first registration wins: a repeated name creates nothing, and Find keeps returning the
    // earlier control.
    if (byName_.contains(name))
        return nullptr;
    QWidget* parent = page;
    if (spec.parent != nullptr) {
        // The container is looked up by name, so its row must have been added earlier; an unknown
        // container refuses the row with null.
        parent = Find(QString::fromLatin1(spec.parent));
        if (parent == nullptr)
            return nullptr;
    }
    QWidget* w = Make(spec, parent);
    if (w == nullptr)
        return nullptr;
    byName_.insert(name, w);
    order_.push_back(w);
    // Zero on both axes leaves the widget's default size for the artwork to set.
    w->move(spec.x, spec.y);
    if (spec.width > 0 || spec.height > 0)
        w->resize(spec.width, spec.height);
    if (spec.art != nullptr)
        SetArt(name, QString::fromLatin1(spec.art));
    // Applied again after SetArt, because showing artwork gives the label the artwork's size; an
    // explicit size in the row must win over it.
    if (spec.width > 0 || spec.height > 0)
        w->resize(spec.width, spec.height);
    // Radio rows ignore `visible` and are always hidden.
    if (spec.kind == ControlKind::Radio)
        w->setVisible(false); // selectors: the artwork shows the choice
    else
        w->setVisible(spec.visible);
    return w;
}

// Add's results are dropped, so a refused row is skipped silently and the rest are still created.
void SkinControls::AddAll(std::span<const ControlSpec> specs, QWidget* page) {
    for (const ControlSpec& s : specs)
        Add(s, page);
}

QWidget* SkinControls::Find(const QString& name) const {
    return byName_.value(name, nullptr);
}

SkinLabel* SkinControls::Label(const QString& name) const {
    return Get<SkinLabel>(name);
}

void SkinControls::SetArt(const QString& name, const QString& art) {
    auto* label = Label(name);
    if (label == nullptr)
        return;
    label->ShowArt(art);
    label->setProperty(kArtProperty, art);
}

QString SkinControls::ArtOf(const QString& name) const {
    const QWidget* w = Find(name);
    // A control never given artwork through SetArt, or a name with no control, yields an empty
    // string.
    return w ? w->property(kArtProperty).toString() : QString();
}

void SkinControls::SetCaption(const QString& name, const QString& text) {
    QWidget* w = Find(name);
    // Only labels and buttons carry captions; any other control, or an unknown name, is left
    // unchanged.
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
}

QString SkinControls::CaptionOf(const QString& name) const {
    QWidget* w = Find(name);
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return {};
}

void SkinControls::SetTextColour(QWidget* w, const QColor& c) {
    looks_[w].text = c;
    Restyle(w);
}

void SkinControls::SetBackground(QWidget* w, const QColor& c) {
    // Sliders take their background directly and keep it out of looks_, so Restyle never sees it;
    // Apply follows the same split.
    if (auto* slider = qobject_cast<SkinSlider*>(w)) {
        slider->SetBackground(c);
        return;
    }
    looks_[w].back = c;
    Restyle(w);
}

void SkinControls::SetBorder(QWidget* w, const QColor& c) {
    looks_[w].border = c;
    Restyle(w);
}

void SkinControls::Restyle(QWidget* w) {
    // operator[] inserts an empty Look for a control not yet styled, so every part reads as unset.
    const Look& look = looks_[w];
    // Unset parts become invalid QColors, which the skinned classes treat as "draw nothing" for
    // fill and border.
    const QColor text = look.text.value_or(QColor());
    const QColor fill = look.back.value_or(QColor());
    const QColor border = look.border.value_or(QColor());
    // Labels, frames and lists, nearly every control, paint their own colours: a style sheet
    // would cost each of them a style of its own.
    if (auto* label = qobject_cast<SkinLabel*>(w)) {
        // Text colour is passed only when set, so an unset one leaves the label's current colour
        // rather than an invalid one.
        if (look.text)
            label->SetTextColour(text);
        label->SetBox(fill, border);
        return;
    }
    if (auto* frame = qobject_cast<SkinFrame*>(w)) {
        // A frame shows no text, and its text colour must not reach the captions inside it.
        frame->SetBox(fill, border);
        return;
    }
    if (auto* list = qobject_cast<SkinList*>(w)) {
        list->SetBox(text, fill, border);
        return;
    }

    // Only parts that were set become declarations; a control with none set gets an empty rule,
    // e.g. "#Edt_Value{}".
    QString css;
    if (look.text)
        css += "color:" + CssColour(text) + ";";
    if (look.back)
        css += "background-color:" + CssColour(fill) + ";";
    if (look.border)
        css += "border:1px solid " + CssColour(border) + ";";
    // A rule for the control itself only, so containers do not pass it to their children.
    // Setting a style sheet polishes the control anew, so an unchanged one is left alone.
    const QString sheet = QString("#%1{%2}").arg(w->objectName(), css);
    if (sheet != w->styleSheet())
        w->setStyleSheet(sheet);
}

void SkinControls::SetFontFamily(const QString& family, const QWidget* within) {
    for (QWidget* w : order_) {
        // isAncestorOf excludes `within` itself; a null `within` means every control.
        if (within != nullptr && !within->isAncestorOf(w))
            continue;
        // Each control keeps its own point size, since only the families of its current font are
        // replaced.
        w->setFont(SkinFont(w->font(), family));
    }
}

QStringList SkinControls::Apply(const LayoutPlan& plan, const QWidget* within) {
    QStringList unknown;
    for (const auto& [stdName, c] : plan.controls) {
        const QString name = QString::fromStdString(stdName);
        QWidget* w = Find(name);
        // Names with no control are reported even when `within` is given, because this check comes
        // before the scope check.
        if (w == nullptr) {
            unknown << name;
            continue;
        }
        if (within != nullptr && !within->isAncestorOf(w))
            continue;
        // Each coordinate is optional: with only x = 10 given, a control at (3, 7) moves to (10,
        // 7); width and height work the same way.
        if (c.x || c.y)
            w->move(c.x.value_or(w->x()), c.y.value_or(w->y()));
        if (c.width || c.height)
            w->resize(c.width.value_or(w->width()), c.height.value_or(w->height()));
        if (c.visible)
            w->setVisible(*c.visible);
        if (c.fontSize) {
            QFont f = w->font();
            // A size below 1, e.g. 0 or -2, becomes 1 point.
            f.setPointSize(std::max(1, *c.fontSize));
            w->setFont(f);
        }
        // The colours are gathered and applied once.
        bool restyle = false;
        if (c.textColour) {
            looks_[w].text = ToQColor(*c.textColour);
            restyle = true;
        }
        if (c.background) {
            if (auto* slider = qobject_cast<SkinSlider*>(w)) {
                slider->SetBackground(ToQColor(*c.background));
            } else {
                looks_[w].back = ToQColor(*c.background);
                restyle = true;
            }
        }
        if (c.border) {
            looks_[w].border = ToQColor(*c.border);
            restyle = true;
        }
        // One Restyle after all three colours, so a style-sheet control is polished once rather
        // than once per colour.
        if (restyle)
            Restyle(w);
        // Only QSlider-derived controls take a range, which always starts at 0; a negative maximum
        // becomes 0.
        if (c.rangeMax)
            if (auto* slider = qobject_cast<QSlider*>(w))
                slider->setRange(0, std::max(0, *c.rangeMax));
    }
    return unknown;
}

} // namespace orln7a
