/*
 * Reads a scenario file, checks and applies its set-up steps, builds the window against a
 * simulated mouse and drives the remaining steps from a chain of timers. RunScenario parses the
 * text, checks each oem and layout override against the built-in settings texts through
 * GatherSetUp, loads the OEM settings, opens the mouse's memory and then hands the other steps to
 * ScenarioRun. ScenarioRun ticks every few milliseconds, waits for start-up, and runs one step per
 * tick only when Ready allows it. Execute handles the steps that need no widget and RunOnWidget
 * the rest. ScenarioDialogs stands in for the window's dialogs while it exists, so answers set by
 * earlier steps are used by the dialogs that later steps open.
 */
#include "app/scenario_runner.h"

#include "app/device_controller.h"
#include "app/scenario_steps.h"
#include "app/scenario_widgets.h"
#include "app/settings_overrides.h"
#include "app/simulated_device.h"
#include "app/tform1.h"
#include "oem/layout_plan.h"
#include "oem/resource_catalogue.h"
#include "ui/message_seam.h"
#include "ui/skin_controls.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace orln7a {

namespace {

// The runner looks at the window this often; each look runs at most one step.
constexpr int kTickMs = 5;
// How long start-up and the first read of the mouse may take before the steps run anyway.
constexpr qint64 kStartUpLimitMs = 10000;

// Writes one result line to standard output and flushes at once, so result lines keep their order
// with the output of commands that exec steps run.
void Out(const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Reasons go to standard error with the program's prefix, so standard output holds only the result
// lines.
void Explain(const QString& text) {
    std::fputs(("orln7a-demo-shots: " + text + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

std::filesystem::path ToPath(const QString& s) {
    return std::filesystem::path(s.toStdU16String());
}

// The built-in resource's bytes taken byte for byte as a std::string, with no decoding.
std::string BuiltInText(const std::string& name) {
    const std::vector<std::uint8_t> bytes = DataResourceBytes(name);
    return std::string(bytes.begin(), bytes.end());
}

// The set-up a scenario gives: its sim step, if any, and the oem and layout overrides in file
// order.
struct SetUp {
    const ScenarioStep* sim = nullptr;
    std::vector<SettingOverride> oem, layout;
};

// Checks one override against the built-in texts: the key must be one they have, and the
// texts with it must still read.
QString CheckOverride(const ScenarioStep& step, const SettingOverride& o) {
    const std::string key = o.key;
    // An oem key must already exist in the built-in org section. The OEM settings are then loaded
    // with only this override, so a value that does not read fails here with the loader's detail.
    if (step.verb == StepVerb::Oem) {
        const SettingsText text = SettingsText::Parse(BuiltInText("ORG"));
        if (const SettingsSection* org = text.Section("org"); !org || !org->Find(key))
            return "the OEM settings have no key " + step.key;
        if (auto loaded = LoadOemSettingsWith(std::span(&o, 1)); !loaded)
            return QString::fromStdString(loaded.error().detail);
        return {};
    }
    // A layout key may live in any of the three display-set tables and counts as known if at least
    // one has it. Every table that still has its section after the override must still plan with
    // the default inputs.
    bool known = false;
    for (int n = 1; n <= 3; ++n) {
        const std::string name = "ORG" + std::to_string(n), section = "org" + std::to_string(n);
        const std::string builtIn = BuiltInText(name);
        const SettingsText original = SettingsText::Parse(builtIn);
        if (const SettingsSection* table = original.Section(section))
            known = known || table->Find(key);
        const SettingsText text =
            SettingsText::Parse(WithOverrides(builtIn, section, std::span(&o, 1)));
        const SettingsSection* table = text.Section(section);
        // A table without its section is skipped rather than failed.
        if (table == nullptr)
            continue;
        if (auto plan = PlanDisplaySet(*table, DefaultLayoutInputs()); !plan)
            return QString::fromStdString(plan.error().detail);
    }
    // Planning errors are reported before an unknown key: a key in none of the tables is reported
    // only when all three tables still plan.
    return known ? QString() : "no layout table has the key " + step.key;
}

// Gathers the set-up steps; the first that cannot be used is returned with the reason.
const ScenarioStep* GatherSetUp(const std::vector<ScenarioStep>& steps, SetUp& setUp,
                                QString& reason) {
    // Walks the steps in file order. A sim step is only remembered and steps that are not set-up
    // are skipped. Each override is checked alone before it joins its list, so the first bad line
    // stops the run with its reason.
    for (const ScenarioStep& step : steps) {
        if (step.verb == StepVerb::Sim) {
            setUp.sim = &step;
            continue;
        }
        if (step.verb != StepVerb::Oem && step.verb != StepVerb::Layout)
            continue;
        const SettingOverride o{step.key.toStdString(), step.text.toStdString()};
        reason = CheckOverride(step, o);
        if (!reason.isEmpty())
            return &step;
        (step.verb == StepVerb::Oem ? setUp.oem : setUp.layout).push_back(o);
    }
    return nullptr;
}

} // namespace

// Installing in the constructor and clearing in the destructor ties the seam to this object's
// lifetime.
ScenarioDialogs::ScenarioDialogs(PrintLine print) : print_(std::move(print)) {
    SetDialogs(this);
}

ScenarioDialogs::~ScenarioDialogs() {
    SetDialogs(nullptr);
}

// Returning is the OK answer; the text goes through OneLine before it is printed.
void ScenarioDialogs::ShowMessage(QWidget*, const QString&, const QString& text) {
    if (!quiet)
        print_("message: " + OneLine(text));
}

QString ScenarioDialogs::AskOpenFileName(QWidget*, const QString&) {
    return TakeFileAnswer();
}

QString ScenarioDialogs::AskSaveFileName(QWidget*, const QString&) {
    return TakeFileAnswer();
}

// The colour answer is used once: it is cleared after reading, so a later dialog with no new
// answer-colour step gets an invalid QColor.
QColor ScenarioDialogs::AskColour(QWidget*, const QColor&) {
    const QString answer = colourAnswer.value_or(QString());
    colourAnswer.reset();
    return answer.isEmpty() ? QColor() : QColor(answer);
}

// Reads and clears the file answer; with none given it returns an empty string, which the header
// treats as cancel.
QString ScenarioDialogs::TakeFileAnswer() {
    const QString answer = fileAnswer.value_or(QString());
    fileAnswer.reset();
    return answer;
}

ScenarioRun::ScenarioRun(TForm1& form, SimulatedDevice& device, ScenarioDialogs& dialogs,
                         std::vector<ScenarioStep> steps, PrintLine print)
    : form_(form), device_(device), dialogs_(dialogs), steps_(std::move(steps)),
      print_(std::move(print)) {}

// The clock starts here; both the start-up limit and every wait step are measured from it.
void ScenarioRun::Start() {
    clock_.start();
    QTimer::singleShot(kTickMs, this, &ScenarioRun::Tick);
}

// next_ has already moved past the step that ran last, so this is the first step that never ran,
// or nullptr when all have run.
const ScenarioStep* ScenarioRun::pending() const {
    return next_ < steps_.size() ? &steps_[next_] : nullptr;
}

namespace {

QWidget* FrontWindow() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

} // namespace

bool ScenarioRun::Ready() const {
    // A wait step moves resumeAt_ into the future, so no step runs before that time.
    if (clock_.elapsed() < resumeAt_)
        return false;
    if (!running_.empty()) {
        // Only a dialog that a running step opened lets another step in.
        QWidget* front = FrontWindow();
        return front != nullptr && front != running_.back();
    }
    // When no step is running, a step waits until no operation with the mouse is in flight.
    return !form_.device().FlowRunning();
}

void ScenarioRun::Tick() {
    if (finished_)
        return;
    // Reschedules before anything else, so the chain goes on when a step below opens a modal
    // dialog and does not return. A nested tick then finds running_ not empty and applies Ready's
    // dialog rule.
    QTimer::singleShot(kTickMs, this, &ScenarioRun::Tick);
    if (starting_) {
        // Start-up is done once the window has a device and no operation with the mouse runs.
        // After kStartUpLimitMs (10 s) the steps run anyway, with a note on standard error.
        const bool read = !form_.noDeviceState() && !form_.device().FlowRunning();
        if (!read && clock_.elapsed() < kStartUpLimitMs)
            return;
        if (!read)
            Explain("the mouse was not read at start-up; the steps run without it");
        starting_ = false;
    }
    if (!Ready())
        return;
    if (next_ >= steps_.size()) {
        Finish(0);
        return;
    }
    // next_ advances before the step runs, so a nested tick inside a dialog that this step opened
    // takes the following step, not this one again.
    const ScenarioStep& step = steps_[next_++];
    // Remembers the window in front when the step began; Ready lets a nested step in only when a
    // different window is in front.
    running_.push_back(FrontWindow());
    const QString problem = Execute(step);
    running_.pop_back();
    // A nested step may already have finished the run from inside a dialog; this step's result is
    // then not reported.
    if (!problem.isEmpty() && !finished_) {
        print_("error: " + step.line);
        Explain(QString("line %1: %2").arg(step.lineNumber).arg(problem));
        Finish(2);
    }
}

void ScenarioRun::Finish(int status) {
    finished_ = true;
    // quiet keeps messages shown while the event loops unwind from being printed after the run has
    // ended.
    dialogs_.quiet = true;
    // Leaves every event loop, a modal dialog's too.
    QCoreApplication::exit(status);
}

QString ScenarioRun::Execute(const ScenarioStep& step) {
    switch (step.verb) {
    case StepVerb::Wait:
        // Only sets a time, and Ready holds back the later steps until it passes: wait 200 at 1000
        // ms elapsed resumes at 1200.
        resumeAt_ = clock_.elapsed() + step.ms;
        return {};
    case StepVerb::Shot: {
        // A modal dialog in front is what the user looks at; otherwise the main window.
        QWidget* front = QApplication::activeModalWidget();
        // The path is made absolute and its folder created, so "shot out/a.png" works when out/
        // does not exist yet.
        const QString path = QFileInfo(step.name).absoluteFilePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!(front != nullptr ? front : &form_)->grab().save(path))
            return "the picture cannot be saved as " + path;
        return {};
    }
    case StepVerb::Exec: {
        // Flushes first, so the result lines printed so far come before anything the command
        // prints; only exit status 0 counts as success.
        std::fflush(stdout);
        const int code = QProcess::execute("/bin/sh", {"-c", step.name});
        return code == 0 ? QString() : QString("the command ended with status %1").arg(code);
    }
    case StepVerb::AnswerFile:
        // Stored as an absolute path, resolved against the runner's working directory.
        dialogs_.fileAnswer = QFileInfo(step.name).absoluteFilePath();
        return {};
    case StepVerb::AnswerColour:
        // Upper-cased: #ab12cd is stored as #AB12CD.
        dialogs_.colourAnswer = step.text.toUpper();
        return {};
    case StepVerb::AnswerCancel:
        // Empty answers make the next file and colour dialogs cancel and replace any answer given
        // earlier.
        dialogs_.fileAnswer = QString();
        dialogs_.colourAnswer = QString();
        return {};
    case StepVerb::Plug:
    case StepVerb::Unplug:
        // The mouse comes or goes; a polling tick lets the window notice at once.
        if (step.verb == StepVerb::Plug)
            device_.Plug();
        else
            device_.Unplug();
        form_.device().DevTimerTimer();
        return {};
    case StepVerb::Sim:
    case StepVerb::Oem:
    case StepVerb::Layout:
        // RunScenario removes set-up steps before the run, so one that reaches here was placed
        // after other steps.
        return "set-up comes before every other step";
    default:
        return RunOnWidget(step);
    }
}

QString ScenarioRun::RunOnWidget(const ScenarioStep& step) {
    // Print may describe a hidden or disabled widget; the other steps check visibility and
    // enablement first.
    QWidget* w = FindWidgetNamed(step.name);
    if (w == nullptr)
        return "no window has a widget called " + step.name;
    if (step.verb == StepVerb::Print) {
        SkinControls& controls = form_.controls();
        // Skin artwork is reported only when the skin controls' entry of that name is this same
        // widget; otherwise the art name is empty.
        print_(DescribeWidget(w, controls.Find(step.name) == w ? controls.ArtOf(step.name) : ""));
        return {};
    }
    // The user cannot reach a widget they do not see, nor use one that is disabled.
    if (!w->isVisible())
        return step.name + " is hidden";
    // Hover is allowed on a disabled widget; every other action is not.
    if (step.verb != StepVerb::Hover && !w->isEnabled())
        return step.name + " is disabled";
    // Without X Y the step acts at the widget's centre, in the widget's own coordinates, the same
    // frame as the step's point.
    const QPoint at = step.at.value_or(w->rect().center());
    switch (step.verb) {
    case StepVerb::Click:
        pointer_.Click(w, at, Qt::LeftButton);
        return {};
    case StepVerb::RightClick:
        pointer_.Click(w, at, Qt::RightButton);
        return {};
    case StepVerb::Press:
        pointer_.Press(w, at, Qt::LeftButton);
        return {};
    case StepVerb::Move:
        pointer_.Move(w, at);
        return {};
    case StepVerb::Release:
        pointer_.Release(w, at, Qt::LeftButton);
        return {};
    case StepVerb::Hover:
        pointer_.Hover(w, at);
        return {};
    case StepVerb::Key:
        SendKeys(w, QKeySequence::fromString(step.text, QKeySequence::PortableText));
        return {};
    case StepVerb::Type:
        return TypeInto(w, step.text);
    case StepVerb::Choose:
        return ChooseItem(w, step.text, pointer_);
    default:
        return "this step does not act on a widget";
    }
}

int RunScenario(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        Explain("cannot read " + file);
        return 2;
    }
    ParsedScenario parsed = ParseScenario(QString::fromUtf8(in.readAll()));
    if (!parsed.error.isEmpty()) {
        Out("error: " + parsed.error);
        Explain(QString("line %1: %2").arg(parsed.errorLine).arg(parsed.reason));
        return 2;
    }
    SetUp setUp;
    QString reason;
    // The first override that cannot be used stops the run before any window exists, with status
    // 2.
    if (const ScenarioStep* bad = GatherSetUp(parsed.steps, setUp, reason)) {
        Out("error: " + bad->line);
        Explain(QString("line %1: %2").arg(bad->lineNumber).arg(reason));
        return 2;
    }
    // All oem overrides load together here; a failure means the window cannot start, so the status
    // is 1.
    const auto oem = LoadOemSettingsWith(setUp.oem);
    if (!oem) {
        Explain(QString::fromStdString(oem.error().detail));
        return 1;
    }
    // The mouse's memory: the scenario's file, or a fresh one that goes away afterwards.
    QTemporaryDir temporary;
    const QString memoryFile = setUp.sim != nullptr ? QFileInfo(setUp.sim->name).absoluteFilePath()
                                                    : temporary.filePath("simulated-mouse.bin");
    auto device = MakeSimulatedDevice(ToPath(memoryFile), std::make_unique<FakeClock>());
    // A sim file that cannot be opened blames its line (status 2); a failure with the temporary
    // file gives status 1.
    if (!device) {
        if (setUp.sim != nullptr)
            Out("error: " + setUp.sim->line);
        Explain(QString::fromStdString(device.error().detail));
        return setUp.sim != nullptr ? 2 : 1;
    }
    std::vector<ScenarioStep> steps;
    // Set-up steps are already applied, so only the other steps go to the run.
    for (const ScenarioStep& step : parsed.steps)
        if (!step.IsSetUp())
            steps.push_back(step);

    ScenarioDialogs dialogs(Out);
    // Layout overrides are installed before the form is built and cleared only after the block
    // that owns the form has ended.
    SetLayoutOverrides(setUp.layout);
    int status = 0;
    {
        // The form lives in this block, so it is destroyed before the layout overrides are
        // cleared.
        TForm1 form(*oem, std::move(device->setup));
        // Steps name controls of any page, shown or not.
        form.BuildAllPages();
        form.show();
        form.CreateLoadingWindow();
        ScenarioRun run(form, *device, dialogs, std::move(steps), Out);
        run.Start();
        status = QApplication::exec();
        // Messages shown while the window closes after exec returns are not printed.
        dialogs.quiet = true;
        if (!run.finished()) {
            // The scenario closed the window: fine as its last step, a failure before that.
            if (const ScenarioStep* pending = run.pending()) {
                Out("error: " + pending->line);
                Explain("the window closed before this step");
                status = 2;
            }
        }
        // The mouse's memory is saved even after a failure. A save error turns a success into
        // status 1 but keeps an earlier 2.
        if (Status saved = device->mouse->Save(ToPath(memoryFile)); !saved) {
            Explain(QString::fromStdString(saved.error().detail));
            status = status == 0 ? 1 : status;
        }
    }
    SetLayoutOverrides({});
    return status;
}

} // namespace orln7a
