/*
 * Turns catalogue picture names into calls to the drawing functions declared in artwork.h. Drawers
 * builds a name-to-function table once, on first use, from fixed names, numbered pointer-state
 * variants and loops over the gun presets and sight modes. DrawArtwork first removes a display-set
 * prefix with Stem, then matches the rest against the table without regard to case. A name that
 * matches nothing gets the plain plate, and the caller is told with false.
 */
#include "artwork.h"

#include <QRegularExpression>

#include <functional>
#include <map>

namespace orln7a::artgen {

namespace {

using Drawer = std::function<void(QImage&)>;

// A function-local static, so the table is built on the first call and every later call returns
// the same map.
const std::map<QString, Drawer>& Drawers() {
    static const std::map<QString, Drawer> drawers = [] {
        std::map<QString, Drawer> d;
        d["BackGround"] = DrawWindowBackground;
        d["Back1"] = DrawKeysPanel;
        d["Back2"] = DrawSettingsPanel;
        d["Back3"] = DrawLightingPanel;
        d["LightTrough"] = DrawLightTrough;
        d["LightCountWell"] = DrawLightCountWell;
        d["LightSun"] = DrawLightSun;
        d["Back4"] = DrawMacroPanel;
        d["Back5"] = DrawGunPanel;
        d["MSG"] = DrawDialogBackground;
        d["InsertDelayBase"] = [](QImage& c) { DrawInsertBase(c, false); };
        d["InsertKeyBase"] = [](QImage& c) { DrawInsertBase(c, true); };
        // Numbers variants from 1 with two digits, in list order. For example, states("BtnS",
        // DrawActionButton, {N, O, P}) gives BtnS_01 Normal, BtnS_02 Over and BtnS_03 Pressed. The
        // list sets which state each number draws: WebS is {N, P, O}, so WebS_02 is Pressed.
        const auto states = [&d](const QString& stem, void (*draw)(QImage&, State),
                                 std::initializer_list<State> order) {
            int number = 1;
            for (const State state : order)
                d[QString("%1_%2").arg(stem).arg(number++, 2, 10, QChar('0'))] =
                    [draw, state](QImage& c) { draw(c, state); };
        };
        constexpr State N = State::Normal, O = State::Over, P = State::Pressed;
        states("BtnS", DrawActionButton, {N, O, P});
        states("SetS", DrawPageTab, {N, O, P});
        states("Lang", DrawLanguageButton, {N, O, P});
        states("ExitS", DrawCloseButton, {N, O, P});
        states("MiniS", DrawMinimiseButton, {N, O});
        states("WebS", DrawWebBadge, {N, P, O});
        states("KeyS", DrawKeySlot, {N, O});
        states("MacroS", DrawMacroButton, {N, O});
        states("MacroBtnS", DrawSmallButton, {N, O, P});
        // The MacroS helper call above makes only _01 and _02, so the record button's two pictures
        // take numbers 03 and 04 separately.
        d["MacroS_03"] = [](QImage& c) { DrawRecordButton(c, false); };
        d["MacroS_04"] = [](QImage& c) { DrawRecordButton(c, true); };
        d["CbS_D"] = [](QImage& c) { DrawCheckBox(c, false); };
        d["CbS_E"] = [](QImage& c) { DrawCheckBox(c, true); };
        d["RdS_D"] = [](QImage& c) { DrawRadio(c, false); };
        d["RdS_E"] = [](QImage& c) { DrawRadio(c, true); };
        d["Bar1_D"] = [](QImage& c) { DrawLevelSegment(c, false); };
        d["Bar1_E"] = [](QImage& c) { DrawLevelSegment(c, true); };
        d["Col_F"] = DrawSwatchFrame;
        d["Slider_Ruler"] = DrawSliderRuler;
        d["Slider_Thumb"] = DrawSliderThumb;
        // Gives Gun1_01 through Gun7_02, two pictures per preset; the next loop gives GunMode1
        // through GunMode5.
        for (int gun = 1; gun <= 7; ++gun) {
            d[QString("Gun%1_01").arg(gun)] = [gun](QImage& c) { DrawGunButton(c, gun, false); };
            d[QString("Gun%1_02").arg(gun)] = [gun](QImage& c) { DrawGunButton(c, gun, true); };
        }
        for (int mode = 1; mode <= 5; ++mode)
            d[QString("GunMode%1").arg(mode)] = [mode](QImage& c) { DrawSight(c, mode); };
        return d;
    }();
    return drawers;
}

// The per-set pictures are named "L<set>_<stem>"; every set shares the same stem's picture.
QString Stem(const QString& name) {
    // The pattern is anchored and allows one digit from 1 to 9, so only a leading prefix is
    // removed. For example, "l2_BtnS_01" becomes "BtnS_01", while "L10_x" and "BtnS_01" are left
    // as they are.
    static const QRegularExpression setPrefix("^L[1-9]_",
                                              QRegularExpression::CaseInsensitiveOption);
    QString stem = name;
    stem.remove(setPrefix);
    return stem;
}

} // namespace

bool DrawArtwork(const QString& name, QImage& canvas) {
    const auto& drawers = Drawers();
    const QString stem = Stem(name);
    // A linear scan is used because the map is ordered case-sensitively, so find cannot do the
    // case-insensitive match.
    for (const auto& [key, draw] : drawers) {
        if (key.compare(stem, Qt::CaseInsensitive) == 0) {
            draw(canvas);
            return true;
        }
    }
    // The fallback keeps the build going on a canvas the caller has already cleared.
    DrawPlainPlate(canvas);
    return false;
}

} // namespace orln7a::artgen
