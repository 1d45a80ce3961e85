// The ignore-window editor: its list, the check of a typed window with
// its six boxes, Delete, and what Ok and Cancel leave in the working copy.

#include "dialogs/frmSilenceIgnoreWindow.h"
#include "dialogs/IgnoreWindowEdit.h"
#include "records/Variables.h"
#include "support/Input.h"
#include "support/TestEnv.h"
#include "support/WindowProbe.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Holds three shows with the middle one being edited. The editor is built directly, so a test has
// to call Form_Load itself before it uses the list.
class IgnoreWindows : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        V.TempShows.resize(3);
        for (qint16 i = 0; i < 3; ++i)
            InitNewShow(i);
        // CurrentShow tells the editor which show to work on, while Edited() uses a fixed 1. The
        // two have to agree unless a test means to point the editor elsewhere.
        V.CurrentShow = 1;
        editor = std::make_unique<frmSilenceIgnoreWindow>();
    }
    void TearDown() override
    {
        editor.reset();
        TestEnv::TearDown();
    }

    static ShowRecord& Edited() { return V.TempShows[1]; }
    static void SetWindows(const QList<IgnoreWindow>& windows)
    {
        // No windows still means one blank element with a count of 0, the same state that Ok
        // leaves after an empty list.
        Edited().IgnoreWindows = windows.isEmpty() ? QVector<IgnoreWindow> { IgnoreWindow {} } : windows;
        Edited().IgnoreWindowCount = qint16(windows.size());
    }
    static QStringList Stored()
    {
        QStringList out;
        // Goes by the count, not by the size of the list, so the blank element is not reported as
        // a window.
        for (int i = 0; i < Edited().IgnoreWindowCount; ++i)
            out << Edited().IgnoreWindows[i].StartTime + u"|"_s + Edited().IgnoreWindows[i].EndTime;
        return out;
    }
    QTreeWidget* List() const { return Control<QTreeWidget>(editor.get(), "lstSilenceSched"); }
    QLineEdit* Field(const char* name) const { return Control<QLineEdit>(editor.get(), name); }
    void Click(const char* name) const { Control<QPushButton>(editor.get(), name)->click(); }
    QStringList Rows(int column = 0) const { return ColumnTexts(List(), column); }
    void Add(const QString& start, const QString& end) const
    {
        // setText sends no key events, so the texts reach cmdAdd as given, without the fields'
        // shaping or normalising.
        Field("txtStartTime")->setText(start);
        Field("txtEndTime")->setText(end);
        Click("cmdAdd");
    }
    // Counts over the whole log, so an expected 1 also says the message was not repeated.
    int ErrorLines(const char* text) const { return int(ErrorLog().count(QByteArray(text))); }

    std::unique_ptr<frmSilenceIgnoreWindow> editor;
};

TEST_F(IgnoreWindows, ControlsAndAShowWithoutWindows)
{
    editor->Form_Load();
    EXPECT_EQ(editor->windowTitle(), u"Silence Ignore Windows"_s);
    EXPECT_EQ(List()->headerItem()->text(0), u"Schedule"_s);
    EXPECT_EQ(List()->headerItem()->text(1), u"Key"_s);
    EXPECT_EQ(List()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(List()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(Control<QLabel>(editor.get(), "lblShowStart")->text(), u"Start Time"_s);
    EXPECT_EQ(Control<QLabel>(editor.get(), "lblShowEnd")->text(), u"End Time"_s);
    // Opening puts midnight, a time that Add accepts, and not the 24:00:00 that Esc puts.
    EXPECT_EQ(Field("txtStartTime")->text(), u"00:00:00"_s);
    EXPECT_EQ(Field("txtEndTime")->text(), u"00:00:00"_s);
    const struct {
        const char *name, *text, *tip;
    } buttons[]
        = { { "cmdAdd", "Add", "Add Listed Window" }, { "cmdDelete", "Delete", "Delete Selected Winfow" },
              { "cmdOk", "&Ok", "" }, { "cmdCancel", "&Cancel", "" } };
    for (const auto& b : buttons) {
        EXPECT_EQ(Control<QPushButton>(editor.get(), b.name)->text(), QString::fromLatin1(b.text)) << b.name;
        EXPECT_EQ(Control<QPushButton>(editor.get(), b.name)->toolTip(), QString::fromLatin1(b.tip))
            << b.name;
    }
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    // A deliberately wrong count: with no rows listed, Ok has to write 0 over it.
    Edited().IgnoreWindowCount = 4; // Ok stores what is listed
    Click("cmdOk");
    EXPECT_EQ(Edited().IgnoreWindowCount, 0);
    EXPECT_EQ(Edited().IgnoreWindows.size(), 1);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
}

TEST_F(IgnoreWindows, ListsTheShowsWindowsAndAddsTypedOnes)
{
    SetWindows({ { u"01:00:00"_s, u"01:30:00"_s }, { u"22:00:00"_s, u"23:00:00"_s } });
    editor->Form_Load();
    EXPECT_EQ(Rows(), (QStringList { u"01:00:00 - 01:30:00"_s, u"22:00:00 - 23:00:00"_s }));
    // The hidden-looking second column is a key numbered in listing order from 0.
    EXPECT_EQ(Rows(1), (QStringList { u"Huh0"_s, u"Huh1"_s }));
    Add(u"12:00:00"_s, u"12:30:00"_s);
    Add(u"12:00:00"_s, u"12:30:00"_s); // twice: listed twice
    // A window across midnight has its start after its end, so Add does not compare the two.
    Add(u"18:00:00"_s, u"06:00:00"_s); // start after end: taken as it is
    EXPECT_EQ(Rows().mid(2),
        (QStringList { u"12:00:00 - 12:30:00"_s, u"12:00:00 - 12:30:00"_s, u"18:00:00 - 06:00:00"_s }));
    EXPECT_EQ(Field("txtStartTime")->text(), u"18:00:00"_s); // the fields keep their texts
    // Five rows are listed by now, but the show still holds its two windows.
    EXPECT_TRUE(Stored().size() == 2); // nothing stored before Ok
    Click("cmdOk");
    EXPECT_EQ(Stored(),
        (QStringList { u"01:00:00|01:30:00"_s, u"22:00:00|23:00:00"_s, u"12:00:00|12:30:00"_s,
            u"12:00:00|12:30:00"_s, u"18:00:00|06:00:00"_s }));
}

TEST_F(IgnoreWindows, EachRefusalBoxOnceAndNothingAdded)
{
    editor->Form_Load();
    // Each row names the first bad part only. "1" has good hours and no minutes, so the minutes
    // are blamed; with "24:00:00" and "25:00:00" both hours are bad, and the start is the one
    // reported.
    const struct {
        const char *start, *end, *message;
    } table[] = {
        { "24:00:00", "12:00:00", "Invalid start time.  Hours must be less than 24" },
        { "23:60:00", "12:00:00", "Invalid start time.  Minutes must be less than 60" },
        { "23:59:60", "12:00:00", "Invalid start time.  Seconds must be less than 60" },
        { "12:00:00", "24:00:00", "Invalid end time.  Hours must be less than 24" },
        { "12:00:00", "12:60:00", "Invalid end time.  Minutes must be less than 60" },
        { "12:00:00", "12:00:61", "Invalid end time.  Seconds must be less than 60" },
        // a missing part fails as that part, the start before the end
        { "", "99:00:00", "Invalid start time.  Hours must be less than 24" },
        { "1", "12:00:00", "Invalid start time.  Minutes must be less than 60" },
        { "12::5", "12:00:00", "Invalid start time.  Minutes must be less than 60" },
        { "24:00:00", "25:00:00", "Invalid start time.  Hours must be less than 24" },
    };
    for (const auto& c : table) {
        // Set up before the click, because the box comes up inside Add.
        boxScript.Expect(u"Entry Error"_s);
        Add(QString::fromLatin1(c.start), QString::fromLatin1(c.end));
        ASSERT_FALSE(boxScript.shown.isEmpty()) << c.message;
        EXPECT_EQ(boxScript.shown.last().Text, QString::fromLatin1(c.message)) << c.start << " " << c.end;
        EXPECT_EQ(boxScript.shown.last().Icon, QMessageBox::Critical);
        EXPECT_EQ(boxScript.shown.last().Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    // Ten rows and ten boxes: a second message for the same entry would raise the count.
    EXPECT_EQ(boxScript.shown.size(), int(std::size(table)));
    EXPECT_EQ(List()->topLevelItemCount(), 0);
}

TEST_F(IgnoreWindows, ShortTimesAreStoredWhole)
{
    editor->Form_Load();
    // Add fills the times out itself: "12:3" reads as minute 3, and the empty part after "12:"
    // counts as 0.
    Add(u"12:3"_s, u"12:"_s);
    Add(u"7:5:3"_s, u"23:59:59"_s);
    EXPECT_EQ(Rows(), (QStringList { u"12:03:00 - 12:00:00"_s, u"07:05:03 - 23:59:59"_s }));
    Click("cmdOk");
    EXPECT_EQ(Stored(), (QStringList { u"12:03:00|12:00:00"_s, u"07:05:03|23:59:59"_s }));
}

TEST_F(IgnoreWindows, APartThatIsNoNumberIsLoggedWithoutABox)
{
    editor->Form_Load();
    // "1a" is not a number out of range but no number at all, so none of the six messages fits;
    // the entry goes to the log and no row is added.
    Add(u"1a:00:00"_s, u"12:00:00"_s);
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_EQ(ErrorLines("Error Recording Ignore time"), 1);
}

TEST_F(IgnoreWindows, FirstBadPartAgreesWithTheTimeReading)
{
    // None means the text is a usable time. An empty part passes only at the end: "12:" is good,
    // while "12::00" fails on its minutes. A fourth part is counted against the seconds, and a
    // minus sign makes the part no number.
    const struct {
        const char* text;
        TimePart part;
    } table[] = {
        { "12:34:56", TimePart::None },
        { "12:3", TimePart::None },
        { "12:", TimePart::None },
        { "12:34:", TimePart::None },
        { "", TimePart::Hours },
        { "1", TimePart::Minutes },
        { ":30:00", TimePart::Hours },
        { "24:00:00", TimePart::Hours },
        { "123:00", TimePart::Hours },
        { "12:60", TimePart::Minutes },
        { "12::00", TimePart::Minutes },
        { "12:00:60", TimePart::Seconds },
        { "12:00:00:00", TimePart::Seconds },
        { "12:x0:00", TimePart::NotNumber },
        { "-1:00:00", TimePart::NotNumber },
    };
    for (const auto& c : table)
        EXPECT_EQ(FirstBadPart(QString::fromLatin1(c.text)), c.part) << c.text;
}

TEST_F(IgnoreWindows, DeleteTakesEverySelectedRowAndKeysStayUnique)
{
    SetWindows({ { u"01:00:00"_s, u"02:00:00"_s }, { u"03:00:00"_s, u"04:00:00"_s },
        { u"05:00:00"_s, u"06:00:00"_s } });
    editor->Form_Load();
    // With no row selected Delete changes nothing.
    Click("cmdDelete"); // nothing selected
    EXPECT_EQ(List()->topLevelItemCount(), 3);
    List()->topLevelItem(0)->setSelected(true);
    List()->topLevelItem(1)->setSelected(true);
    Click("cmdDelete");
    EXPECT_EQ(Rows(), QStringList { u"05:00:00 - 06:00:00"_s });
    Add(u"07:00:00"_s, u"08:00:00"_s);
    // Huh0 and Huh1 are gone, yet the new row gets Huh3. Numbering by the row count would give
    // Huh1 here and, after one more row, a second Huh2.
    EXPECT_EQ(Rows(1), (QStringList { u"Huh2"_s, u"Huh3"_s }));
    Click("cmdCancel"); // the show keeps its windows
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    // The show still has all three windows, because deleting and adding touched only the list.
    EXPECT_EQ(Stored().size(), 3);

    editor->Form_Load(); // each opening lists afresh
    // The numbering restarts with the opening, and neither the deletions nor the added row survive
    // from the cancelled one.
    EXPECT_EQ(Rows(1), (QStringList { u"Huh0"_s, u"Huh1"_s, u"Huh2"_s }));
    EXPECT_EQ(Field("txtStartTime")->text(), u"00:00:00"_s);
    List()->topLevelItem(1)->setSelected(true);
    Click("cmdDelete");
    Click("cmdOk");
    // Taking out the middle row leaves no gap: the windows after it move up, and the count falls
    // to 2.
    EXPECT_EQ(Stored(), (QStringList { u"01:00:00|02:00:00"_s, u"05:00:00|06:00:00"_s }));
}

TEST_F(IgnoreWindows, TimeFieldsPutTheUnsetTimeOnEscAndOnAnInvalidEnter)
{
    editor->Form_Load();
    QLineEdit* start = Field("txtStartTime");
    start->setText(u"12:60:00"_s);
    // Minute 60 is invalid, so Return replaces the whole text and does not try to correct the
    // part.
    Press(start, Qt::Key_Return);
    EXPECT_EQ(start->text(), u"24:00:00"_s);
    start->setText(u"12:3"_s);
    // A good time is only normalised in the field; adding it to the list still takes the Add
    // button.
    Press(start, Qt::Key_Return);
    EXPECT_EQ(start->text(), u"12:03:00"_s);
    QLineEdit* end = Field("txtEndTime");
    end->setText(u"12:3"_s);
    // Esc discards "12:3" although Return would have accepted it.
    Press(end, Qt::Key_Escape);
    EXPECT_EQ(end->text(), u"24:00:00"_s);
    EXPECT_TRUE(boxScript.shown.isEmpty());
}

TEST_F(IgnoreWindows, NoSuchShowIsLoggedAndOkStaysOpen)
{
    // Index 5 is beyond the three shows, so opening and Ok each fail on it and each log their own
    // message.
    V.CurrentShow = 5;
    editor->Form_Load();
    EXPECT_EQ(ErrorLines("Error Display Ignore Windows"), 1);
    // Ok sets Accepted when it succeeds, so a result still at Rejected after the click shows that
    // it gave up.
    editor->setResult(QDialog::Rejected);
    Add(u"01:00:00"_s, u"02:00:00"_s);
    Click("cmdOk");
    EXPECT_EQ(ErrorLines("Error Recording Ignore Windows"), 1);
    EXPECT_EQ(editor->result(), QDialog::Rejected);
}

TEST_F(IgnoreWindows, CountBeyondTheListIsLoggedAndWhatIsHeldListed)
{
    SetWindows({ { u"01:00:00"_s, u"02:00:00"_s } });
    // The count claims three windows but one is held. Opening has to stop at the end of the list,
    // keep the row it could read and log once, not once for each missing window.
    Edited().IgnoreWindowCount = 3;
    editor->Form_Load();
    EXPECT_EQ(Rows(), QStringList { u"01:00:00 - 02:00:00"_s });
    EXPECT_EQ(ErrorLines("Error Display Ignore Windows"), 1);
}

TEST_F(IgnoreWindows, ShownThroughTheSeamAndScreenshot)
{
    SetWindows({ { u"06:00:00"_s, u"06:05:00"_s }, { u"12:00:00"_s, u"12:30:00"_s },
        { u"18:59:30"_s, u"19:00:30"_s } });
    editor->Form_Load();
    // The script has to be in place before Exec, which would otherwise wait for someone to close
    // the dialog.
    dialogScript.AnswerAs<frmSilenceIgnoreWindow>([this](frmSilenceIgnoreWindow& d) {
        List()->topLevelItem(1)->setSelected(true);
        // Saving does not create folders, so the path is made first.
        QDir().mkpath(QStringLiteral(QM_SCREENSHOT_DIR));
        const QString path = QStringLiteral(QM_SCREENSHOT_DIR "/ignore_windows.png");
        EXPECT_TRUE(d.grab().save(path)) << path.toStdString();
        Click("cmdCancel");
        // Hands on the result that Cancel has just set, which Exec then returns.
        return d.result();
    });
    EXPECT_EQ(Modal::Exec(*editor), QDialog::Rejected);
}

} // namespace
