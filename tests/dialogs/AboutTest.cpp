// The information box: its texts before and on each showing, the trace line
// of every showing, OK, its owner and the window list, and a picture of it.

#include "dialogs/frmAbout.h"
#include "dialogs/Modal.h"
#include "dialogs/WindowList.h"
#include "records/Variables.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Builds one box per test under a plain widget that plays its owner. Tests show it either through
// the scripted seam or, after Modal::Reset, in the real modal loop.
class About : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        // Registered before the box is built so that the owner is first in the window list, the
        // one entry that UnloadAllButFirst keeps.
        WindowList::Loaded(&owner); // stands in for the main window
        about = new frmAbout(&owner);
    }
    void TearDown() override
    {
        // A test may already have had the box destroyed through the window list. The QPointer is
        // null then, and deleting null does nothing.
        delete about.data();
        WindowList::Unloaded(&owner);
        TestEnv::TearDown();
    }

    // Finds a child by its object name. It uses EXPECT because ASSERT needs a function that
    // returns void; a missing child is reported under its name.
    template <class W> W* Control(const char* name) const
    {
        W* w = about->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString Text(const char* name) const { return Control<QLabel>(name)->text(); }

    // One showing through the seam: look at the box, then press OK.
    void ShowOnce(const std::function<void(frmAbout&)>& look = {})
    {
        // The answer must be in place before Modal::Exec, which runs it in place of a user. The
        // look comes before the click, because OK hides the box.
        dialogScript.AnswerAs<frmAbout>([this, look](frmAbout& d) {
            if (look)
                look(d);
            Control<QPushButton>("cmdAboutquit")->click();
            return d.result();
        });
        Modal::Exec(*about);
    }

    // The trace lines in Errorlog.txt, oldest first. The filter drops other entries and the empty
    // piece that the split leaves after a final line break.
    QStringList TraceLines() const
    {
        QStringList lines = QString::fromLatin1(ReadFile(u"Errorlog.txt"_s)).split(u"\r\n"_s);
        lines.removeIf([](const QString& l) { return !l.contains(u"Req1:"_s); });
        return lines;
    }

    QWidget owner;
    // Turns null by itself when the box is destroyed, which is how the tests tell a hidden box
    // from a deleted one.
    QPointer<frmAbout> about;
};

TEST_F(About, CaptionsBeforeTheFirstShowing)
{
    EXPECT_EQ(about->windowTitle(), u"ZAL Kordane Information"_s);
    EXPECT_EQ(Control<QGroupBox>("frmVersionInfo")->title(), u"Version Information"_s);
    EXPECT_EQ(Control<QGroupBox>("frmSetupInfo")->title(), u"Setup Information"_s);
    EXPECT_EQ(Text("lblTcpPort1"), u"TCP/IP Port :"_s);
    EXPECT_EQ(Text("lblTcpPort"), u"Not Specified"_s);
    EXPECT_EQ(Control<QPushButton>("cmdAboutquit")->text(), u"&Ok"_s);
    EXPECT_TRUE(Control<QLabel>("lblZALtitle")->font().bold());
    EXPECT_FALSE(Control<QLabel>("Image1")->pixmap().isNull());
    const struct {
        const char* label;
        const char* frame;
    } inFrames[] = { { "lblVersionInfo", "frmVersionInfo" }, { "lblTcpPort1", "frmSetupInfo" },
        { "lblTcpPort", "frmSetupInfo" }, { "lblRequest", "frmSetupInfo" } };
    for (const auto& c : inFrames)
        EXPECT_EQ(Control<QLabel>(c.label)->parentWidget(), Control<QGroupBox>(c.frame)) << c.label;
    // Building the box writes no trace line; only a showing does.
    EXPECT_TRUE(TraceLines().isEmpty());
}

// The masks are printed as signed decimals: 0x3010380 gives 50398080, and the lowest 32-bit value
// keeps its minus sign. In the log line the text is filled with blanks to 36 characters, so the 30
// characters of the all-zero case get six, while the longer texts of 39 and 40 are neither filled
// nor cut.
TEST_F(About, EachShowingShowsAndTracesTheRequestMasks)
{
    const QString stamp = u"12/18/2026 7:25:54 PM   "_s; // the fixed clock, filled to 24
    const struct {
        qint32 r1, r2, r3, r4;
        QString label;
        QString logLine;
    } cases[] = {
        { 0x3010380, 0, 0, 0xC0, u"Req1:50398080, Req2:0, Req3:0, Req4:192"_s,
            stamp + u"Req1:50398080, Req2:0, Req3:0, Req4:192Error #  0 - "_s },
        { 0, 0, 0, 0, u"Req1:0, Req2:0, Req3:0, Req4:0"_s,
            stamp + u"Req1:0, Req2:0, Req3:0, Req4:0      Error #  0 - "_s },
        { std::numeric_limits<qint32>::min(), 1, 2, 3, u"Req1:-2147483648, Req2:1, Req3:2, Req4:3"_s,
            stamp + u"Req1:-2147483648, Req2:1, Req3:2, Req4:3Error #  0 - "_s },
    };
    int shown = 0;
    for (const auto& c : cases) {
        V.PendingReq1 = c.r1;
        V.PendingReq2 = c.r2;
        V.PendingReq3 = c.r3;
        V.PendingReq4 = c.r4;
        ShowOnce([&](frmAbout&) { EXPECT_EQ(Text("lblRequest"), c.label); });
        const QStringList trace = TraceLines();
        // Each showing adds exactly one line. This is an ASSERT because last() below needs a list
        // that is not empty.
        ASSERT_EQ(trace.size(), ++shown) << c.label.toStdString();
        EXPECT_EQ(trace.last(), c.logLine);
    }
}

TEST_F(About, TheNextShowingShowsAChangedPort)
{
    V.ServerIP = u"127.0.0.1"_s;
    V.ServerPort = 1250;
    ShowOnce([this](frmAbout&) {
        EXPECT_EQ(Text("lblTcpPort"), u"Server:127.0.0.1 Port:1250"_s);
        EXPECT_EQ(Text("lblVersionInfo"), u"ZAL Quellmark Monitor\nVersion: 02.00.0011 - 05/16/2025"_s);
    });
    V.ServerIP = u"10.1.2.3"_s;
    V.ServerPort = 5001;
    EXPECT_EQ(Text("lblTcpPort"), u"Server:127.0.0.1 Port:1250"_s); // not before the showing
    ShowOnce([this](frmAbout&) { EXPECT_EQ(Text("lblTcpPort"), u"Server:10.1.2.3 Port:5001"_s); });
    // A showing with nothing changed since the one before is traced as well, which makes three.
    ShowOnce();
    EXPECT_EQ(TraceLines().size(), 3);
}

TEST_F(About, OkHidesTheBoxAndKeepsIt)
{
    dialogScript.AnswerAs<frmAbout>([this](frmAbout& d) {
        EXPECT_TRUE(d.isVisible());
        Control<QPushButton>("cmdAboutquit")->click();
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    Modal::Exec(*about);
    ASSERT_FALSE(about.isNull());

    // OK also ends the real modal loop.
    Modal::Reset();
    // Context object for both timers: when it goes at the end of the test, a timer still waiting
    // is cancelled and cannot touch the box later.
    QObject guard;
    // Fires once the modal loop below handles events, so the click arrives while the box is up.
    QTimer::singleShot(0, &guard, [this] { Control<QPushButton>("cmdAboutquit")->click(); });
    // Ends the loop after three seconds if the click did not, so that the test cannot hang.
    QTimer::singleShot(3000, &guard, [this] { about->hide(); });
    Modal::Exec(*about);
    EXPECT_FALSE(about->isVisible());
    ASSERT_FALSE(about.isNull());
    // One line from the scripted showing and one from the real loop.
    EXPECT_EQ(TraceLines().size(), 2);
}

TEST_F(About, OwnedByTheMainWindowAndClosedAtShutDown)
{
    ShowOnce();
    ASSERT_EQ(dialogScript.shown.size(), 1);
    EXPECT_EQ(dialogScript.shown[0].Owner, &owner);
    EXPECT_EQ(WindowList::All(), (QList<QWidget*> { &owner, about.data() }));
    // Destroys the box, as the null pointer below shows, and leaves the owner, which was
    // registered first.
    WindowList::UnloadAllButFirst();
    EXPECT_TRUE(about.isNull());
}

TEST_F(About, Screenshot)
{
    V.ServerIP = u"127.0.0.1"_s;
    V.ServerPort = 1250;
    V.PendingReq1 = 0x3010380;
    V.PendingReq4 = 0xC0;
    // The picture is taken inside the answer, while the showing has filled in the port and the
    // masks.
    ShowOnce([](frmAbout& d) {
        QDir().mkpath(QStringLiteral(QM_SCREENSHOT_DIR));
        const QString path = QStringLiteral(QM_SCREENSHOT_DIR "/about.png");
        EXPECT_TRUE(d.grab().save(path)) << path.toStdString();
    });
}

} // namespace
