// A simulated switcher to try the monitor by hand. Commands on standard input:
//   silence O | audio O   silence on or off at output O
//   route O I             take input I to output O
//   relay R on|off        latch or release relay R
//   quiet on|off          stop or resume answering keep-alive polls
//   drop                  close the monitor's connection
//   list                  show routes, states and relays
//   quit
// Outputs, inputs and relays are numbered from 1 here, as on the monitor.

#include "support/SimulatedSwitcher.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <iostream>
#include <string>
#include <thread>

namespace {

void Say(const QString& text)
{
    QTextStream(stdout) << text << Qt::endl;
}

void List(const SimulatedSwitcher& s)
{
    for (int o = 0; o < s.Routes.size(); ++o)
        Say(QStringLiteral("output %1 %2  input %3  %4").arg(o + 1).arg(s.OutputNames.value(o))
                .arg(s.Routes[o] < 0 ? QStringLiteral("-") : QString::number(s.Routes[o] + 1))
                .arg(s.States[o] & 1 ? QStringLiteral("SILENT") : QStringLiteral("audio")));
    for (int r = 0; r < s.RelayStates.size(); ++r)
        Say(QStringLiteral("relay %1 %2").arg(r + 1).arg(s.RelayStates[r] == 1 ? QStringLiteral("latched")
                                                                                : QStringLiteral("released")));
}

void Command(SimulatedSwitcher& s, const QString& line)
{
    const QStringList w = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (w.isEmpty())
        return;
    const int a = w.value(1).toInt() - 1;
    const QString& verb = w[0];
    if (verb == QLatin1String("silence") || verb == QLatin1String("audio"))
        s.SetSilence(a, verb == QLatin1String("silence"));
    else if (verb == QLatin1String("route"))
        s.Route(a, w.value(2).toInt() - 1);
    else if (verb == QLatin1String("relay"))
        s.SetRelay(a, w.value(2) == QLatin1String("on") ? 1 : 0);
    else if (verb == QLatin1String("quiet"))
        s.answerPolls = w.value(1) != QLatin1String("on");
    else if (verb == QLatin1String("drop"))
        s.Drop();
    else if (verb == QLatin1String("list"))
        List(s);
    else if (verb == QLatin1String("quit"))
        QCoreApplication::quit();
    else
        Say(QStringLiteral("commands: silence O, audio O, route O I, relay R on|off, quiet on|off, drop, list, quit"));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated switcher for the monitor"));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("TCP port (1250)."), QStringLiteral("n"),
                                  QStringLiteral("1250"));
    const QCommandLineOption inputs(QStringLiteral("inputs"), QStringLiteral("Inputs (32)."), QStringLiteral("n"),
                                    QStringLiteral("32"));
    const QCommandLineOption outputs(QStringLiteral("outputs"), QStringLiteral("Outputs (32)."), QStringLiteral("n"),
                                     QStringLiteral("32"));
    const QCommandLineOption relays(QStringLiteral("relays"), QStringLiteral("Relays (8)."), QStringLiteral("n"),
                                    QStringLiteral("8"));
    parser.addOptions({port, inputs, outputs, relays});
    parser.process(app);

    SimulatedSwitcher s(parser.value(inputs).toInt(), parser.value(outputs).toInt(), parser.value(relays).toInt(),
                        quint16(parser.value(port).toUInt()));
    if (!s.Listening()) {
        Say(QStringLiteral("cannot listen on port %1").arg(parser.value(port)));
        return 1;
    }
    Say(QStringLiteral("simulated switcher on 127.0.0.1:%1; type help for commands").arg(s.Port()));

    std::thread reader([&s] {
        std::string line;
        while (std::getline(std::cin, line)) {
            const QString text = QString::fromStdString(line);
            QMetaObject::invokeMethod(&s, [&s, text] { Command(s, text); }, Qt::QueuedConnection);
        }
        QMetaObject::invokeMethod(&s, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
    reader.detach();
    return app.exec();
}
