// A simulated switcher to try the monitor by hand. Commands on standard
// input, each answered with what it did (type help for the list); what the
// monitor asks of it is told as it happens.

#include "support/ExampleShows.h"
#include "support/SimulatedSwitcher.h"
#include "support/SimulatorCommands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <iostream>
#include <string>
#include <thread>

namespace {

void Say(const QString& text)
{
    // endl flushes, so each line shows at once even when the output goes to a pipe.
    QTextStream(stdout) << text << Qt::endl;
}

// ZALShows.dat in folder with the example show on air from now.
bool WriteShows(const QString& folder)
{
    // Returns false after telling the user when the file can't be opened or written; main then
    // ends with 1 before it opens the port.
    const ExampleShows::OnAir when = ExampleShows::From(QDateTime::currentDateTime());
    const QString path = QDir(folder).filePath(QStringLiteral("ZALShows.dat"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(ExampleShows::File(when)) < 0) {
        Say(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    // The four texts fill %1 to %4 together, then each further arg fills the lowest marker left,
    // so the order of the calls must follow the numbers.
    Say(QStringLiteral("wrote %1: \"%2\" on air %3 to %4 every day, downlink input %5, studio input %6, "
                       "show output %7, pool outputs %8, %9, %10")
            .arg(QDir::toNativeSeparators(path), ExampleShows::Title, when.Start.toString(QStringLiteral("HH:mm:ss")),
                 when.End.toString(QStringLiteral("HH:mm:ss")))
            .arg(ExampleShows::Downlink)
            .arg(ExampleShows::StudioLeft)
            .arg(ExampleShows::ShowOutputLeft)
            .arg(ExampleShows::Pool[0])
            .arg(ExampleShows::Pool[1])
            .arg(ExampleShows::Pool[2]));
    return true;
}

} // namespace

// Three things feed the one event loop started at the end: the switcher's sockets, a timer that
// watches the connection, and a thread that passes on lines from standard input.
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
    const QCommandLineOption shows(QStringLiteral("write-shows"),
                                   QStringLiteral("Write ZALShows.dat into the monitor's folder, with one show on air "
                                                  "from now for three hours every day, before serving."),
                                   QStringLiteral("folder"));
    parser.addOptions({port, inputs, outputs, relays, shows});
    parser.process(app);

    if (parser.isSet(shows) && !WriteShows(parser.value(shows)))
        return 1;

    // Text that is not a number becomes 0, which for the port means one the system picks. The
    // greeting below therefore prints the port really in use, not the option.
    SimulatedSwitcher s(parser.value(inputs).toInt(), parser.value(outputs).toInt(), parser.value(relays).toInt(),
                        quint16(parser.value(port).toUInt()));
    if (!s.Listening()) {
        Say(QStringLiteral("cannot listen on port %1").arg(parser.value(port)));
        return 1;
    }
    s.OnMonitorCommand = Say;
    Say(QStringLiteral("simulated switcher on 127.0.0.1:%1 with %2 inputs, %3 outputs, %4 relays; type help for "
                       "the commands")
            .arg(s.Port())
            .arg(s.InputNames.size())
            .arg(s.OutputNames.size())
            .arg(s.RelayNames.size()));

    // The connection as the monitor opens and closes it.
    QTimer watch;
    // The last state told to the user. Comparing the connection count as well as HasClient catches
    // a monitor that drops and returns between two ticks: the count goes from 1 to 2 and "monitor
    // connected" is told again, though no disconnect was seen.
    int connections = 0;
    bool connected = false;
    QObject::connect(&watch, &QTimer::timeout, &s, [&] {
        if (s.Connections() != connections) {
            connections = s.Connections();
            connected = true;
            Say(QStringLiteral("monitor connected"));
        } else if (connected && !s.HasClient()) {
            // Cleared so that a disconnect is told once and not at every tick.
            connected = false;
            Say(QStringLiteral("monitor disconnected"));
        }
    });
    watch.start(100);

    // getline blocks, so it gets its own thread; on the main thread it would stop the sockets and
    // the timer.
    std::thread reader([&s] {
        std::string line;
        while (std::getline(std::cin, line)) {
            const QString text = QString::fromStdString(line);
            // Queued onto the thread of s, because the switcher and its sockets may only be used
            // there. The text is captured by value, as the reader goes on to the next line without
            // waiting.
            QMetaObject::invokeMethod(
                &s,
                [&s, text] {
                    const CommandAnswer answer = RunCommand(s, text);
                    for (const QString& l : answer.Lines)
                        Say(l);
                    if (answer.Quit)
                        QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        // The end of the input quits as well, so a run with its standard input closed or empty
        // stops soon after it starts.
        QMetaObject::invokeMethod(&s, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
    // Not joined: after a quit command the thread is usually waiting in getline, and a join would
    // hang until one more line came.
    reader.detach();
    return app.exec();
}
