// The libraries below the windows draw nothing and point one way:
// records <- link <- watch <- dialogs, monitor.

#include "support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Both macros must expand to string literals, since QStringLiteral works on nothing else.
const QString Source = QStringLiteral(QM_SOURCE_DIR);
const QString WidgetsHeaders = QStringLiteral(QM_WIDGETS_INCLUDE_DIR);

QStringList IncludesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // MultilineOption lets ^ match at the start of each line, not just of the whole text. Only the
    // path is captured, so #include <QtWidgets/QLabel> gives QtWidgets/QLabel.
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])"),
        QRegularExpression::MultilineOption);
    QStringList found;
    for (auto m = include.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();)
        found << m.next().captured(1);
    return found;
}

bool IsWidgetsHeader(const QString& header)
{
    // A bare name such as QLabel shows no module, so it is looked up as a file in the Widgets
    // include folder; the prefixed form is known by its text alone.
    return header.startsWith(QLatin1String("QtWidgets/")) || QFileInfo::exists(WidgetsHeaders + QLatin1Char('/') + header);
}

// Every include of the files of library folder that breaks the rules.
QStringList Breaches(const QString& folder, const QStringList& forbiddenFolders)
{
    QStringList breaches;
    for (QDirIterator it(Source + QLatin1Char('/') + folder, { QStringLiteral("*.h"), QStringLiteral("*.cpp") });
         it.hasNext();) {
        const QString path = it.next();
        for (const QString& header : IncludesOf(path)) {
            const QString top = header.section(QLatin1Char('/'), 0, 0);
            // section() returns the whole text when there is no slash, so the slash test keeps a
            // bare header name from being taken for a folder.
            if (IsWidgetsHeader(header) || (header.contains(QLatin1Char('/')) && forbiddenFolders.contains(top)))
                breaches << QFileInfo(path).fileName() + QStringLiteral(": ") + header;
        }
    }
    return breaches;
}

TEST(Layering, NoWidgetsAndNoUpwardIncludes)
{
    // With a wrong Widgets path no bare name would be found there and the checks below would pass
    // for nothing, so the path is proved first.
    ASSERT_TRUE(QFileInfo::exists(WidgetsHeaders + QStringLiteral("/QWidget")));
    const QStringList above = { QStringLiteral("dialogs"), QStringLiteral("monitor") };
    EXPECT_EQ(Breaches(QStringLiteral("records"), above + QStringList { QStringLiteral("link"), QStringLiteral("watch") }),
        QStringList {});
    EXPECT_EQ(Breaches(QStringLiteral("link"), above + QStringList { QStringLiteral("watch") }), QStringList {});
    EXPECT_EQ(Breaches(QStringLiteral("watch"), above), QStringList {});
}

TEST(Layering, LowerLibrariesLinkNoWidgets)
{
    for (const char* folder : { "records", "link", "watch" }) {
        QFile f(Source + QLatin1Char('/') + QLatin1String(folder) + QStringLiteral("/CMakeLists.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << folder;
        // The search is plain text: the word fails the test anywhere in the file, even in a CMake
        // comment.
        EXPECT_FALSE(f.readAll().contains("Widgets")) << folder;
    }
}

} // namespace
