#pragma once

// A display set is one layout table, one language table and one image set, chosen together by
// the language index. This applies them to the window: the set's artwork, the layout pass and
// the captions, and switches between sets.

#include "oem/layout_plan.h"
#include "ui/skin_images.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace orln7a {

class SkinControls;
class TForm1;

// The pictures the window wears at its first paint (display set 1, page 1, the chrome), for
// decoding ahead while the application starts.
std::vector<SkinPrefetch> FirstPaintArtwork();

class DisplaySet {
public:
    explicit DisplaySet(TForm1& form);

    // Start-up artwork, always from set 1: every image control's first picture.
    void LoadSkinImages();
    // The pass for the form's language index: the set's pictures, the layout table, then
    // ApplyLanguage. A broken layout table leaves the window as it was and says why.
    Status ApplyDisplaySet();
    // The same with a layout table of the caller's (a brand's table under test).
    Status ApplyDisplaySet(const SettingsSection& layout);
    // A page built after start-up, dressed as the rest of the window is: its controls' first
    // pictures, the set's panel picture, the layout pass and the language, on its controls only.
    void ApplyToPage(int page);
    // Controls the last layout pass named that the window does not have (a page not built yet
    // counts as not there).
    const QStringList& unknownControls() const { return unknownControls_; }
    // The language half: font family, title, every caption of the table; with `within`, only
    // for the controls inside that widget.
    void ApplyLanguage(const QWidget* within = nullptr);
    // The language buttons' handler.
    void SelectLanguage(int n);

    const LayoutColours& colours() const { return plan_.colours; }
    const LayoutPlan& plan() const { return plan_; }
    const QString& title() const { return title_; }
    const QString& fontName() const { return fontName_; }
    // The panel picture of page p (1..5) in the current set ("L2_Back3").
    QString PanelArt(int page) const;
    // The pixel sizes of the skin pictures the layout pass needs, as built in.
    static LayoutInputs MeasuredInputs();

private:
    void ApplyMenuWidths();
    // Every image control inside `within` wears its first picture.
    void SetStartArt(const QWidget& within);
    // The sliders inside `within` take the skin's thumb and ruler.
    void DressSliders(const QWidget& within);

    TForm1& form_;
    LayoutPlan plan_;
    QString title_, fontName_;
    QStringList unknownControls_;
};

} // namespace orln7a
