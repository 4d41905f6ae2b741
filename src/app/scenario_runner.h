#pragma once

// A scenario: the real window against the simulated mouse, driven by a text file of steps (see
// scenario_steps.h for the grammar), for tests, demonstrations and bug reports. It prints one
// line each: "message: TEXT" for every message the window shows (answered with OK), what the
// print steps describe, and "error: STEP" for the step that failed. Why a step failed goes to
// standard error.

#include "app/scenario_steps.h"
#include "app/scenario_widgets.h"
#include "ui/message_seam.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace orln7a {

class TForm1;
struct SimulatedDevice;

using PrintLine = std::function<void(const QString& line)>;

// Answers the window's dialogs while a scenario runs: messages are printed and answered with
// OK; file and colour dialogs take the answer the scenario gave last, once. Installed for its
// lifetime.
class ScenarioDialogs final : public DialogSeam {
public:
    explicit ScenarioDialogs(PrintLine print);
    ~ScenarioDialogs() override;

    void ShowMessage(QWidget* parent, const QString& caption, const QString& text) override;
    QString AskOpenFileName(QWidget* parent, const QString& filter) override;
    QString AskSaveFileName(QWidget* parent, const QString& filter) override;
    QColor AskColour(QWidget* parent, const QColor& initial) override;

    // The next file dialog's answer (an absolute path; empty: cancel), and the next colour
    // dialog's ("#RRGGBB"; empty: cancel). A dialog without an answer is cancelled.
    std::optional<QString> fileAnswer;
    std::optional<QString> colourAnswer;
    // Nothing is printed once the scenario has ended.
    bool quiet = false;

private:
    QString TakeFileAnswer();
    PrintLine print_;
};

// Runs the steps (set-up steps already applied) from a chain of single-shot timers, one step
// per tick, once start-up has read the mouse. A step may open a modal dialog and wait in its
// event loop; the ticks go on inside that loop, so the following steps fill the dialog in.
// Otherwise a step runs only once the one before has returned and no operation with the mouse
// runs. At the end, or at the first failing step, it leaves every event loop with the exit
// status (0, or 2 after "error: STEP").
class ScenarioRun : public QObject {
public:
    ScenarioRun(TForm1& form, SimulatedDevice& device, ScenarioDialogs& dialogs,
                std::vector<ScenarioStep> steps, PrintLine print);

    void Start();
    bool finished() const { return finished_; }
    // The step that would have run next (when the window closed before the end).
    const ScenarioStep* pending() const;

private:
    bool Ready() const;
    void Tick();
    void Finish(int status);
    // An empty result, or why the step failed.
    QString Execute(const ScenarioStep& step);
    QString RunOnWidget(const ScenarioStep& step);

    TForm1& form_;
    SimulatedDevice& device_;
    ScenarioDialogs& dialogs_;
    const std::vector<ScenarioStep> steps_;
    PrintLine print_;
    std::size_t next_ = 0;
    // The window in front (modal dialog or popup) when each running step began, innermost last.
    std::vector<QWidget*> running_;
    Pointer pointer_;
    QElapsedTimer clock_;
    qint64 resumeAt_ = 0;
    bool starting_ = true;
    bool finished_ = false;
};

// orln7a-demo-shots --scenario FILE: the set-up steps, the window, the run; the mouse's memory
// file holds its memory at the end. Returns the exit status: 0 when every step ran, 2 when a
// step is malformed or failed, 1 when the window could not be started.
int RunScenario(const QString& file);

} // namespace orln7a
