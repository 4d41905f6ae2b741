/*
 * Parses scenario text into steps. Each line's first word is looked up in a verb table that gives
 * the shape of its arguments and the usage text shown on error. ParseScenarioLine handles one line
 * and skips blank lines and lines starting with #. ParseScenario adds the rules across lines: sim,
 * oem and layout come before all other steps, there is at most one sim, and parsing stops at the
 * first bad line.
 */
#include "app/scenario_steps.h"

#include <QKeySequence>
#include <QRegularExpression>

#include <array>

namespace orln7a {

namespace {

// What follows the verb.
enum class Shape {
    Nothing,        // plug
    Rest,           // sim PATH: the rest of the line, not empty
    KeyValue,       // oem KEY=VALUE
    Name,           // hover NAME
    NameMaybePoint, // click NAME [X Y]
    NamePoint,      // press NAME X Y
    NameRest,       // choose NAME TEXT
    NameMaybeRest,  // type NAME [TEXT]
    NameKeys,       // key NAME KEYS
    Ms,             // wait MS
    Colour,         // answer-colour #RRGGBB
};

// One table entry: the word as written in a scenario, the step it makes, how its arguments read,
// and the usage quoted in errors.
struct Verb {
    const char* word;
    StepVerb verb;
    Shape shape;
    const char* usage;
};

// Searched in order with an exact match, so case counts: "Click" is an unknown step.
constexpr std::array<Verb, 21> kVerbs = {{
    {"sim", StepVerb::Sim, Shape::Rest, "sim PATH"},
    {"oem", StepVerb::Oem, Shape::KeyValue, "oem KEY=VALUE"},
    {"layout", StepVerb::Layout, Shape::KeyValue, "layout KEY=VALUE"},
    {"click", StepVerb::Click, Shape::NameMaybePoint, "click NAME [X Y]"},
    {"rightclick", StepVerb::RightClick, Shape::NameMaybePoint, "rightclick NAME [X Y]"},
    {"press", StepVerb::Press, Shape::NamePoint, "press NAME X Y"},
    {"move", StepVerb::Move, Shape::NamePoint, "move NAME X Y"},
    {"release", StepVerb::Release, Shape::NamePoint, "release NAME X Y"},
    {"hover", StepVerb::Hover, Shape::Name, "hover NAME"},
    {"key", StepVerb::Key, Shape::NameKeys, "key NAME KEYS"},
    {"type", StepVerb::Type, Shape::NameMaybeRest, "type NAME [TEXT]"},
    {"choose", StepVerb::Choose, Shape::NameRest, "choose NAME TEXT"},
    {"wait", StepVerb::Wait, Shape::Ms, "wait MS"},
    {"shot", StepVerb::Shot, Shape::Rest, "shot FILE"},
    {"exec", StepVerb::Exec, Shape::Rest, "exec COMMAND"},
    {"answer-file", StepVerb::AnswerFile, Shape::Rest, "answer-file PATH"},
    {"answer-colour", StepVerb::AnswerColour, Shape::Colour, "answer-colour #RRGGBB"},
    {"answer-cancel", StepVerb::AnswerCancel, Shape::Nothing, "answer-cancel"},
    {"print", StepVerb::Print, Shape::Name, "print NAME"},
    {"plug", StepVerb::Plug, Shape::Nothing, "plug"},
    {"unplug", StepVerb::Unplug, Shape::Nothing, "unplug"},
}};

// Splits off the first word of `text`; `text` keeps what follows it, without leading blanks.
QString TakeWord(QString& text) {
    // A word ends at the first whitespace: "click  Btn 3 4" yields "click" and leaves "Btn 3 4".
    qsizetype end = 0;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    const QString word = text.left(end);
    text = text.mid(end).trimmed();
    return word;
}

bool KeysAreValid(const QString& keys) {
    // Refuses empty text and any key that the portable-text parser turns into Key_unknown.
    const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
    if (sequence.isEmpty())
        return false;
    for (int i = 0; i < sequence.count(); ++i)
        if (sequence[i].key() == Qt::Key_unknown)
            return false;
    return true;
}

// Fills the step from the words after the verb; false when they do not fit the shape.
bool ReadArguments(Shape shape, QString rest, ScenarioStep& step) {
    // Shapes that do not start with a widget name are settled in this switch; the others take the
    // name first and continue below.
    switch (shape) {
    case Shape::Nothing:
        return rest.isEmpty();
    case Shape::Rest:
        step.name = rest;
        return !rest.isEmpty();
    case Shape::KeyValue: {
        const qsizetype eq = rest.indexOf('=');
        // eq <= 0 refuses both a line with no '=' (-1) and an empty key such as "=5" (0).
        if (eq <= 0)
            return false;
        step.key = rest.left(eq).trimmed();
        step.text = rest.mid(eq + 1).trimmed();
        // The value may be empty, but the key must not contain whitespace, so "a b=1" is refused.
        return !step.key.isEmpty() && !step.key.contains(QRegularExpression("\\s"));
    }
    case Shape::Ms: {
        bool ok = false;
        // toInt refuses trailing text, so "wait 10ms" fails; negative times are refused too.
        step.ms = rest.toInt(&ok);
        return ok && step.ms >= 0;
    }
    case Shape::Colour:
        step.text = rest;
        // Exactly # and six hex digits in either case; the text is kept as written and upper-cased
        // when the step runs.
        return QRegularExpression("^#[0-9A-Fa-f]{6}$").match(rest).hasMatch();
    default:
        break;
    }
    step.name = TakeWord(rest);
    if (step.name.isEmpty())
        return false;
    switch (shape) {
    case Shape::Name:
        return rest.isEmpty();
    case Shape::NameRest:
    case Shape::NameMaybeRest:
        step.text = rest;
        // type accepts empty text; choose needs some.
        return shape == Shape::NameMaybeRest || !rest.isEmpty();
    case Shape::NameKeys:
        step.text = rest;
        return KeysAreValid(rest);
    case Shape::NameMaybePoint:
    case Shape::NamePoint: {
        // Without coordinates only click and rightclick are accepted; press, move and release need
        // them.
        if (rest.isEmpty())
            return shape == Shape::NameMaybePoint;
        const QString x = TakeWord(rest), y = TakeWord(rest);
        bool okX = false, okY = false;
        step.at = QPoint(x.toInt(&okX), y.toInt(&okY));
        // Exactly two integers: "press B 3" fails because y is empty, and "press B 3 4 5" fails
        // because words remain.
        return okX && okY && rest.isEmpty();
    }
    default:
        return false;
    }
}

} // namespace

QString StepVerbWord(StepVerb verb) {
    // The table lookup in reverse; a verb not in the table gives an empty word.
    for (const Verb& v : kVerbs)
        if (v.verb == verb)
            return QString::fromLatin1(v.word);
    return {};
}

bool ScenarioStep::IsSetUp() const {
    return verb == StepVerb::Sim || verb == StepVerb::Oem || verb == StepVerb::Layout;
}

ParsedLine ParseScenarioLine(const QString& raw, int lineNumber) {
    QString rest = raw.trimmed();
    // Blank and comment lines give neither a step nor an error, so the caller skips them.
    if (rest.isEmpty() || rest.startsWith('#'))
        return {};
    ScenarioStep step;
    step.line = rest;
    step.lineNumber = lineNumber;
    const QString word = TakeWord(rest);
    for (const Verb& verb : kVerbs) {
        if (word != QLatin1String(verb.word))
            continue;
        step.verb = verb.verb;
        if (!ReadArguments(verb.shape, rest, step))
            return {std::nullopt, QString("expected \"%1\"").arg(verb.usage)};
        return {step, {}};
    }
    return {std::nullopt, QString("unknown step \"%1\"").arg(word)};
}

ParsedScenario ParseScenario(const QString& text) {
    ParsedScenario out;
    // Any of the three line-ending styles splits lines, so the line numbers match the file.
    const QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
    bool running = false, simGiven = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        ParsedLine parsed = ParseScenarioLine(lines[i], number);
        if (parsed.error.isEmpty() && parsed.step) {
            const ScenarioStep& step = *parsed.step;
            // running becomes true at the first step that is not set-up; any set-up step after
            // that is an error.
            if (step.IsSetUp() && running)
                parsed.error = "sim, oem and layout come before every other step";
            else if (step.verb == StepVerb::Sim && simGiven)
                parsed.error = "one sim only";
            simGiven = simGiven || step.verb == StepVerb::Sim;
            running = running || !step.IsSetUp();
        }
        if (!parsed.error.isEmpty()) {
            // The bad line is reported trimmed, with its 1-based number and the reason.
            out.error = lines[i].trimmed();
            out.reason = parsed.error;
            out.errorLine = number;
            return out;
        }
        if (parsed.step)
            out.steps.push_back(std::move(*parsed.step));
    }
    return out;
}

} // namespace orln7a
