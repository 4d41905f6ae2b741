#pragma once

// The step grammar of a scenario file: one step per line, blank lines and lines starting with
// '#' skipped. Parsing only checks the words and their arguments; whether a widget exists is
// found out when the step runs.

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace orln7a {

enum class StepVerb {
    // Set-up, before the first other step.
    Sim,    // sim PATH
    Oem,    // oem KEY=VALUE
    Layout, // layout KEY=VALUE
    // The pointer and the keyboard.
    Click,      // click NAME [X Y]
    RightClick, // rightclick NAME [X Y]
    Press,      // press NAME X Y
    Move,       // move NAME X Y
    Release,    // release NAME X Y
    Hover,      // hover NAME
    Key,        // key NAME KEYS
    Type,       // type NAME [TEXT]
    Choose,     // choose NAME TEXT
    // Time, pictures, commands.
    Wait, // wait MS
    Shot, // shot FILE
    Exec, // exec COMMAND
    // Answers of the next file or colour dialog.
    AnswerFile,   // answer-file PATH
    AnswerColour, // answer-colour #RRGGBB
    AnswerCancel, // answer-cancel
    // Looking, and the mouse coming and going.
    Print,  // print NAME
    Plug,   // plug
    Unplug, // unplug
};

struct ScenarioStep {
    StepVerb verb = StepVerb::Plug;
    QString line; // as written, without surrounding blanks: errors name the step by it
    int lineNumber = 0;
    QString name; // the widget; for sim, shot and answer-file the path; for exec the command
    QString text; // type and choose: the text; key: the keys; oem, layout: the value;
                  // answer-colour: "#RRGGBB"
    QString key;  // oem, layout: the key
    std::optional<QPoint> at; // the pointer relative to the widget; none: its centre
    int ms = 0;               // wait

    // sim, oem and layout prepare the run; every other step runs in it.
    bool IsSetUp() const;
};

// The word a step is written with ("answer-file").
QString StepVerbWord(StepVerb verb);

// One line; nothing for blank and comment lines; an error text for anything else that is not
// a step.
struct ParsedLine {
    std::optional<ScenarioStep> step;
    QString error; // empty: no error
};
ParsedLine ParseScenarioLine(const QString& line, int lineNumber = 0);

// A whole file. On the first bad line, `error` is that line (as written, trimmed) and `reason`
// says what is wrong with it; the steps before it are kept. Set-up steps after the first other
// step, and a second sim, are bad lines.
struct ParsedScenario {
    std::vector<ScenarioStep> steps;
    QString error;
    QString reason;
    int errorLine = 0;
};
ParsedScenario ParseScenario(const QString& text);

} // namespace orln7a
