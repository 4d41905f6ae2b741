// The scenario step grammar, line by line and file by file, and settings overrides as lines
// of the built-in texts.

#include "app/scenario_steps.h"
#include "app/settings_overrides.h"

#include <QtTest>

using namespace orln7a;

namespace {

// A parsed line in one string: "verb name=.. text=.. key=.. at=x,y ms=N", only the fields
// that are set; "error: REASON"; empty for a line that is no step.
QString Render(const ParsedLine& parsed) {
    // An error wins over any step, so a refused line renders only as "error: " and its reason.
    if (!parsed.error.isEmpty())
        return "error: " + parsed.error;
    // A line with neither error nor step, such as a blank or a "#" comment, renders as the empty
    // string the data rows expect.
    if (!parsed.step)
        return {};
    const ScenarioStep& s = *parsed.step;
    // Fields always come out in the order name, key, text, at, ms, whatever order the line wrote
    // them in, so the expected strings in lines_data follow that order.
    QString out = StepVerbWord(s.verb);
    if (!s.name.isEmpty())
        out += " name=" + s.name;
    if (!s.key.isEmpty())
        out += " key=" + s.key;
    if (!s.text.isEmpty())
        out += " text=" + s.text;
    // The point is printed when present, even at zero, so "press slider_DPI1 0 12" renders
    // "at=0,12".
    if (s.at)
        out += QString(" at=%1,%2").arg(s.at->x()).arg(s.at->y());
    // A zero ms is dropped, which is why "wait 0" renders as a bare "wait".
    if (s.ms != 0)
        out += QString(" ms=%1").arg(s.ms);
    return out;
}

// Turns "K=V|K=V" into overrides in the order given; empty items are skipped, so "" yields an
// empty list.
std::vector<SettingOverride> Overrides(const QString& list) {
    std::vector<SettingOverride> out;
    for (const QString& item : list.split('|', Qt::SkipEmptyParts)) {
        const qsizetype eq = item.indexOf('=');
        // The split is at the first '=', so "A=b=c" gives key "A" and value "b=c"; every item in
        // the data holds an '='.
        out.push_back({item.left(eq).toStdString(), item.mid(eq + 1).toStdString()});
    }
    return out;
}

} // namespace

class ScenarioStepsTest : public QObject {
    Q_OBJECT

private slots:
    void lines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("parsed");
        // Each row is named after its own line, so a failing row shows the input that broke it.
        auto row = [](const char* line, const char* parsed) {
            QTest::newRow(line) << QString::fromUtf8(line) << QString::fromUtf8(parsed);
        };
        row("", "");
        row("   # a comment", "");
        row("sim my mouse.bin", "sim name=my mouse.bin");
        row("sim", "error: expected \"sim PATH\"");
        row("oem Ap_Mode=1", "oem key=Ap_Mode text=1");
        // Spaces around key and value are trimmed, and the value keeps any later '=', here
        // "/x/y=z".
        row("layout  Path = /x/y=z ", "layout key=Path text=/x/y=z");
        // An empty value is accepted; with no text the render shows only the key.
        row("oem Path=", "oem key=Path");
        row("oem =1", "error: expected \"oem KEY=VALUE\"");
        row("oem A B=1", "error: expected \"oem KEY=VALUE\"");
        row("layout DPI_Count_Visible", "error: expected \"layout KEY=VALUE\"");
        row("click Btn_Read_1", "click name=Btn_Read_1");
        // Coordinates must come as a pair of integers, negatives allowed; one, three or
        // non-numeric ones are refused below.
        row("click Btn_Read_1 3 -4", "click name=Btn_Read_1 at=3,-4");
        row("click Btn_Read_1 3", "error: expected \"click NAME [X Y]\"");
        row("click Btn_Read_1 3 4 5", "error: expected \"click NAME [X Y]\"");
        row("click Btn_Read_1 a b", "error: expected \"click NAME [X Y]\"");
        row("click", "error: expected \"click NAME [X Y]\"");
        row("rightclick LB_MacroName 5 6", "rightclick name=LB_MacroName at=5,6");
        row("press slider_DPI1 0 12", "press name=slider_DPI1 at=0,12");
        row("press slider_DPI1", "error: expected \"press NAME X Y\"");
        row("move slider_DPI1 40 12", "move name=slider_DPI1 at=40,12");
        row("release slider_DPI1 40 x", "error: expected \"release NAME X Y\"");
        row("hover Key1", "hover name=Key1");
        row("hover Key1 2 3", "error: expected \"hover NAME\"");
        row("key Edt_Repeat1 Ctrl+B", "key name=Edt_Repeat1 text=Ctrl+B");
        row("key Edt_Repeat1 PgDown", "key name=Edt_Repeat1 text=PgDown");
        row("key Edt_Repeat1 A, Shift+Tab", "key name=Edt_Repeat1 text=A, Shift+Tab");
        row("key Edt_Repeat1", "error: expected \"key NAME KEYS\"");
        // The keys are checked, not only kept as text: an unknown name such as "Nope" refuses the
        // line.
        row("key Edt_Repeat1 Ctrl+Nope", "error: expected \"key NAME KEYS\"");
        // Text after the name is kept exactly, inner double spaces included.
        row("type Edt_Repeat1 hello  world", "type name=Edt_Repeat1 text=hello  world");
        row("type Edt_Repeat1", "type name=Edt_Repeat1");
        row("choose CB_Insert Insert a delay", "choose name=CB_Insert text=Insert a delay");
        row("choose CB_Insert", "error: expected \"choose NAME TEXT\"");
        row("wait 250", "wait ms=250");
        row("wait 0", "wait");
        row("wait", "error: expected \"wait MS\"");
        row("wait -5", "error: expected \"wait MS\"");
        row("wait 1.5", "error: expected \"wait MS\"");
        row("wait 5 6", "error: expected \"wait MS\"");
        row("shot out/a b.png", "shot name=out/a b.png");
        row("shot", "error: expected \"shot FILE\"");
        row("exec cmp a.bin b.bin > diff.txt", "exec name=cmp a.bin b.bin > diff.txt");
        row("answer-file /tmp/a b.bin", "answer-file name=/tmp/a b.bin");
        row("answer-colour #12abEF", "answer-colour text=#12abEF");
        // The colour needs exactly six hex digits after '#', in either case; five digits or a word
        // are refused.
        row("answer-colour #12345", "error: expected \"answer-colour #RRGGBB\"");
        row("answer-colour red", "error: expected \"answer-colour #RRGGBB\"");
        row("answer-cancel", "answer-cancel");
        row("answer-cancel now", "error: expected \"answer-cancel\"");
        row("print Key1", "print name=Key1");
        row("print", "error: expected \"print NAME\"");
        row("plug", "plug");
        row("unplug now", "error: expected \"unplug\"");
        // Verbs are matched case-sensitively.
        row("Click Key1", "error: unknown step \"Click\"");
        row("frobnicate", "error: unknown step \"frobnicate\"");
    }
    void lines() {
        QFETCH(QString, line);
        QFETCH(QString, parsed);
        QCOMPARE(Render(ParseScenarioLine(line)), parsed);
    }

    void files_data() {
        QTest::addColumn<QString>("text");
        // Expected output is the rendered steps joined by "; ", or, when parsing stops, the
        // 1-based line number and that line.
        QTest::addColumn<QString>("parsed"); // steps joined by "; ", or "error N: LINE"
        QTest::newRow("set-up first") << "sim a\noem X=1\nlayout Y=2\nclick K\n"
                                      << "sim name=a; oem key=X text=1; layout key=Y text=2; "
                                         "click name=K";
        QTest::newRow("set-up late") << "click K\noem X=1\nplug"
                                     << "error 2: oem X=1";
        QTest::newRow("two sims") << "sim a\nsim b"
                                  << "error 2: sim b";
        // CRLF, lone CR and LF all end a line; blank and comment lines yield no step but still
        // count toward the line numbers.
        QTest::newRow("any line end") << "# c\r\n\r\n print K \rplug"
                                      << "print name=K; plug";
        QTest::newRow("a bad line") << "plug\n  bogus  \nunplug"
                                    << "error 2: bogus";
        QTest::newRow("empty") << ""
                               << "";
    }
    void files() {
        QFETCH(QString, text);
        QFETCH(QString, parsed);
        const ParsedScenario scenario = ParseScenario(text);
        QStringList steps;
        for (const ScenarioStep& step : scenario.steps)
            steps << Render(ParsedLine{step, {}});
        if (!scenario.error.isEmpty()) {
            QCOMPARE(QString("error %1: %2").arg(scenario.errorLine).arg(scenario.error), parsed);
            // A failed file carries a non-empty reason alongside the offending line.
            QVERIFY(!scenario.reason.isEmpty());
        } else {
            QCOMPARE(steps.join("; "), parsed);
        }
        // Each step knows its line, as written.
        for (const ScenarioStep& step : scenario.steps)
            QCOMPARE(
                step.line,
                text.split(QRegularExpression("\r\n|\r|\n")).at(step.lineNumber - 1).trimmed());
    }

    // Each override is inserted directly below the section header, so with several the last given
    // ends up first, as in "the last wins".
    void overridesLeadTheirSection_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("overrides");
        QTest::addColumn<QString>("result");
        QTest::newRow("first") << "[org]\nA=1\n"
                               << "A=2"
                               << "[org]\nA=2\nA=1\n";
        QTest::newRow("the last wins") << "[org]\nA=1\n"
                                       << "A=2|A=3"
                                       << "[org]\nA=3\nA=2\nA=1\n";
        // The header is found despite other case and surrounding spaces, and is written back
        // exactly as read, CRLF included; the inserted lines end in LF.
        QTest::newRow("header as read") << "x\n [ORG ] \r\nA=1"
                                        << "A=2"
                                        << "x\n [ORG ] \r\nA=2\nA=1";
        QTest::newRow("lone CR") << "[org]\rA=1"
                                 << "B=2"
                                 << "[org]\rB=2\nA=1";
        QTest::newRow("other sections") << "[a]\nA=1\n[org]\nB=1"
                                        << "A=2"
                                        << "[a]\nA=1\n[org]\nA=2\nB=1";
        QTest::newRow("first of two") << "[org]\n[org]\n"
                                      << "A=2"
                                      << "[org]\nA=2\n[org]\n";
        // A header at the very end with no line break gets one before the inserted line.
        QTest::newRow("at the very end") << "[org]"
                                         << "A=2"
                                         << "[org]\nA=2\n";
        // The section name must match in full, so "[org1]" is not "[org]" and the text comes back
        // unchanged.
        QTest::newRow("no such section") << "[org1]\nA=1\n"
                                         << "A=2"
                                         << "[org1]\nA=1\n";
        QTest::newRow("none") << "[org]\nA=1\n"
                              << ""
                              << "[org]\nA=1\n";
    }
    void overridesLeadTheirSection() {
        QFETCH(QString, text);
        QFETCH(QString, overrides);
        QFETCH(QString, result);
        const auto list = Overrides(overrides);
        const std::string out = WithOverrides(text.toStdString(), "org", list);
        QCOMPARE(QString::fromStdString(out), result);
        // The reader takes the override, the last one given.
        const SettingsText read = SettingsText::Parse(out);
        // The check is skipped when there are no overrides or the section is absent; otherwise the
        // key must read as the last override, which sits first in the section.
        if (const SettingsSection* org = read.Section("org"); org && !list.empty())
            QCOMPARE(org->Text(list.back().key), list.back().value);
    }

    void oemOverridesGoThroughTheReader() {
        const auto plain = LoadOemSettingsWith({});
        QVERIFY(plain);
        QVERIFY(plain->eepromMode);
        // Driver mode (Ap_Mode=1) clears eepromMode and takes the DPI count, yet GD_Enable=1 still
        // ends false.
        const auto driver = LoadOemSettingsWith(Overrides("Ap_Mode=1|DPI_Count=12|GD_Enable=1"));
        QVERIFY(driver);
        QVERIFY(!driver->eepromMode);
        QCOMPARE(driver->settings.dpiCount, 12);
        QVERIFY(!driver->settings.gdEnable); // the driver mode keeps no gun display
        // A value that does not parse makes the load fail, with the failing key named in the
        // detail.
        const auto broken = LoadOemSettingsWith(Overrides("Web_X=left"));
        QVERIFY(!broken);
        QVERIFY(QString::fromStdString(broken.error().detail).contains("Web_X"));
    }
};

QTEST_GUILESS_MAIN(ScenarioStepsTest)
#include "scenario_steps_test.moc"
