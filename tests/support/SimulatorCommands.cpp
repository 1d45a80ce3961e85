/*
 * Carries out one typed line on the simulated switcher and answers in words. RunCommand cuts the
 * line into words, picks the branch by the first one, and has Number and OnOrOff check the others
 * before it touches the switcher, so a refused command changes nothing. Numbers are typed and
 * shown from 1 but passed on from 0: Number takes one off, and the answer texts add it back. The
 * answers are put together after the change, from the switcher's state by then, so the order of
 * call and text matters.
 */
#include "support/SimulatedSwitcher.h"
#include "support/SimulatorCommands.h"

namespace {

// Keeps a pointer to the text and copies nothing, so the text must outlive the result, as a
// literal does.
QLatin1String L(const char* text)
{
    return QLatin1String(text);
}

// Reads word at as a number from 1 to count; gives index from 0, or leaves
// the reason in why.
bool Number(const QStringList& w, int at, const char* what, qsizetype count, int& index, QString& why)
{
    bool ok = false;
    // A word that is not there reads as an empty string, which fails to convert, so missing and
    // malformed words take the same way out.
    const int n = w.value(at).toInt(&ok);
    if (ok && n >= 1 && n <= count) {
        index = n - 1;
        return true;
    }
    // The plural is made by adding s to what, so pass a singular such as relay. A count of 0 has
    // no range to show and gets its own wording.
    const QString range = count > 0 ? QStringLiteral("%1s are 1 to %2").arg(L(what)).arg(count)
                                    : QStringLiteral("this switcher has no %1s").arg(L(what));
    // A missing word is asked for, a wrong one is repeated as typed. The three texts are filled in
    // together in one arg call, so a % typed by the user is not taken for a place marker.
    why = at >= w.size() ? QStringLiteral("which %1? %2").arg(L(what), range)
                         : QStringLiteral("no %1 %2: %3").arg(L(what), w[at], range);
    return false;
}

// Takes outputs from 0 and shows them from 1: {1, 4} gives "outputs 2, 5", {1} gives "output 2".
QString Outputs(const QVector<int>& outputs)
{
    QStringList numbers;
    for (int o : outputs)
        numbers << QString::number(o + 1);
    return (outputs.size() == 1 ? QStringLiteral("output ") : QStringLiteral("outputs ")) + numbers.join(L(", "));
}

// Outputs come in rising order; a cleared output holds -1 and matches no input.
QVector<int> FedBy(const SimulatedSwitcher& s, int input)
{
    QVector<int> fed;
    for (int o = 0; o < s.Routes.size(); ++o)
        if (s.Routes[o] == input)
            fed << o;
    return fed;
}

// The output's own setting is looked at before its input's. The last line is reached just when the
// input alone makes it silent, so Routes[o] is a real input there and not -1.
QString OutputSilence(const SimulatedSwitcher& s, int o)
{
    const QString output = QStringLiteral("output %1").arg(o + 1);
    if (!s.Silent(o))
        return output + QStringLiteral(" has audio");
    if (s.SilentOutputs[o] == 1)
        return output + QStringLiteral(" silent");
    return output + QStringLiteral(" still silent: its input %1 is silent").arg(s.Routes[o] + 1);
}

QString InputSilence(SimulatedSwitcher& s, int input, bool silent)
{
    // The change comes first; the text below only tells which outputs it reached.
    const QVector<int> changed = s.SetInputSilence(input, silent);
    QString text = QStringLiteral("input %1").arg(input + 1) + (silent ? L(" silent") : L(" has audio"));
    // Asked before the changed list, because an input that feeds nothing also changes nothing and
    // would get the wrong reason.
    if (FedBy(s, input).isEmpty())
        return text + QStringLiteral("; it feeds no output");
    // The input feeds outputs, but their silence stayed as it was, for instance because the input
    // was already in this state or the outputs are set silent themselves.
    if (changed.isEmpty())
        return text + QStringLiteral("; no output changed");
    return text + QStringLiteral("; ") + Outputs(changed)
        + (silent ? L(" now silent") : changed.size() == 1 ? L(" has audio again") : L(" have audio again"));
}

QStringList List(const SimulatedSwitcher& s)
{
    QStringList lines;
    for (int o = 0; o < s.Routes.size(); ++o) {
        const int input = s.Routes[o];
        // A cleared output shows - for its input, and an output without a name an empty one.
        lines << QStringLiteral("output %1 %2  input %3  %4")
                     .arg(o + 1)
                     .arg(s.OutputNames.value(o))
                     .arg(input < 0 ? QStringLiteral("-") : QString::number(input + 1))
                     .arg(s.Silent(o) ? L("SILENT") : L("audio"));
    }
    for (int r = 0; r < s.RelayStates.size(); ++r)
        lines << QStringLiteral("relay %1 %2").arg(r + 1).arg(s.RelayStates[r] == 1 ? L("latched") : L("released"));
    QStringList silent;
    for (int i = 0; i < s.SilentInputs.size(); ++i)
        if (s.SilentInputs[i] == 1)
            silent << QString::number(i + 1);
    lines << QStringLiteral("silent inputs: ") + (silent.isEmpty() ? QStringLiteral("none") : silent.join(L(", ")));
    lines << (s.HasClient() ? QStringLiteral("monitor connected") : QStringLiteral("no monitor connected"))
            + (s.answerPolls ? QStringLiteral(", answering keep-alive polls")
                             : QStringLiteral(", not answering keep-alive polls"));
    return lines;
}

// Returns an empty text when the word is on or off, and otherwise the question to put to the user.
// With at past 1 the question repeats w[1] too, as in "relay 1 on or off?", so that word must be
// known to exist.
QString OnOrOff(const QStringList& w, int at, bool& on)
{
    on = w.value(at) == L("on");
    if (on || w.value(at) == L("off"))
        return {};
    return w[0] + QStringLiteral(" ") + (at > 1 ? w[1] + QStringLiteral(" ") : QString())
        + QStringLiteral("on or off?");
}

} // namespace

QStringList CommandList()
{
    return {
        QStringLiteral("silence O       silence on output O"),
        QStringLiteral("audio O         audio back on output O"),
        QStringLiteral("silence-in I    silence on input I, so on every output it feeds"),
        QStringLiteral("audio-in I      audio back on input I"),
        QStringLiteral("route O I       take input I to output O"),
        QStringLiteral("relay R on|off  latch or release relay R"),
        QStringLiteral("quiet on|off    stop or resume answering keep-alive polls"),
        QStringLiteral("drop            close the monitor's connection"),
        QStringLiteral("list            routes, silence, relays and the connection"),
        QStringLiteral("help            this list"),
        QStringLiteral("quit            stop the simulator"),
    };
}

CommandAnswer RunCommand(SimulatedSwitcher& s, const QString& line)
{
    // Outer blanks go and inner runs shrink to one, so "  quiet   on " gives the two words quiet
    // and on.
    const QStringList w = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A blank line gets no answer lines and does not quit.
    if (w.isEmpty())
        return {};
    const QString& verb = w[0];
    QString why;
    int a = 0, b = 0;
    bool on = false;
    if (verb == L("silence") || verb == L("audio")) {
        if (!Number(w, 1, "output", s.Routes.size(), a, why))
            return {{why}};
        s.SetSilence(a, verb == L("silence"));
        // Asks the switcher instead of echoing the command: after audio the output can still be
        // silent through its input.
        return {{OutputSilence(s, a)}};
    }
    if (verb == L("silence-in") || verb == L("audio-in")) {
        if (!Number(w, 1, "input", s.SilentInputs.size(), a, why))
            return {{why}};
        return {{InputSilence(s, a, verb == L("silence-in"))}};
    }
    if (verb == L("route")) {
        // Stops at the first bad number, so why speaks of the output when both are wrong.
        if (!Number(w, 1, "output", s.Routes.size(), a, why) || !Number(w, 2, "input", s.InputNames.size(), b, why))
            return {{why}};
        const bool changed = s.Route(a, b);
        QString text = QStringLiteral("input %1 routed to output %2").arg(b + 1).arg(a + 1);
        // Route returns true just when the silence changed, so the present silence tells which way
        // it went.
        if (changed)
            text += s.Silent(a) ? QStringLiteral("; output %1 now silent: input %2 is silent").arg(a + 1).arg(b + 1)
                                : QStringLiteral("; output %1 has audio again").arg(a + 1);
        return {{text}};
    }
    if (verb == L("relay")) {
        if (!Number(w, 1, "relay", s.RelayStates.size(), a, why))
            return {{why}};
        // Comes after the relay number is checked, which also proves the w[1] that OnOrOff
        // repeats.
        if (const QString ask = OnOrOff(w, 2, on); !ask.isEmpty())
            return {{ask}};
        s.SetRelay(a, on ? 1 : 0);
        return {{QStringLiteral("relay %1 %2").arg(a + 1).arg(on ? L("latched") : L("released"))}};
    }
    if (verb == L("quiet")) {
        if (const QString ask = OnOrOff(w, 1, on); !ask.isEmpty())
            return {{ask}};
        // The sense is turned round: quiet on means polls are not answered.
        s.answerPolls = !on;
        return {{on ? QStringLiteral("not answering keep-alive polls") : QStringLiteral("answering keep-alive polls")}};
    }
    if (verb == L("drop")) {
        if (!s.HasClient())
            return {{QStringLiteral("no monitor connected")}};
        s.Drop();
        return {{QStringLiteral("connection dropped")}};
    }
    if (verb == L("list"))
        return {List(s)};
    if (verb == L("help"))
        return {CommandList()};
    // The one answer with Quit set; nothing is stopped here, that is left to the caller.
    if (verb == L("quit"))
        return {{QStringLiteral("stopped")}, true};
    // Words are matched with case, so Silence ends up here and is shown as typed.
    return {{QStringLiteral("unknown command \"%1\"; type help for the commands").arg(verb)}};
}
