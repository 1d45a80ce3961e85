// The channel-set editor: row texts, the Edit and Save toggle, Add and
// Delete on the working copy, and what Ok stores from the rows.

#include "dialogs/ChannelSets.h"
#include "dialogs/frmChannelSelect2.h"
#include "records/Variables.h"
#include "support/Input.h"
#include "support/TestEnv.h"
#include "support/WindowProbe.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Triples = QList<ChannelTriple>;
// Appears in the row texts as 16383.
constexpr qint16 U = UndefinedChannel;

// Loads the real editor on the second of two working-copy shows. The 64 inputs and 256 outputs
// make it visible which table filled the boxes. Each test sets the show's entries, calls Open and
// then works the controls as an operator would.
class ChannelSets : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        SizeDefaultSwitcher();
        // Narrows the inputs after SizeDefaultSwitcher, which would otherwise overwrite the count
        // and the names.
        V.SwitcherInputCount = 64;
        V.InputAlphas.resize(64);
        for (int i = 0; i < 64; ++i)
            V.InputAlphas[i] = u"Mic %1"_s.arg(i + 1);
        V.TempShows.resize(2);
        for (qint16 i = 0; i < 2; ++i)
            InitNewShow(i);
        V.CurrentShow = 1;
        V.ChannelSelectMode = ChannelSelectShowOutputs;
        editor = std::make_unique<frmChannelSelect2>();
    }
    void TearDown() override
    {
        editor.reset();
        TestEnv::TearDown();
    }

    // Looked up on each call, and index 1 to match V.CurrentShow, so a mix-up with show 0 would be
    // noticed.
    static ShowRecord& Edited() { return V.TempShows[1]; }
    static void SetOutputs(const Triples& entries)
    {
        ShowRecord& s = Edited();
        s.OutputsLeft.clear();
        s.OutputsRight.clear();
        s.OutputsCue.clear();
        for (const ChannelTriple& t : entries) {
            s.OutputsLeft << t.Left;
            s.OutputsRight << t.Right;
            s.OutputsCue << t.Cue;
        }
        s.ShowOutputCount = qint16(entries.size());
        // A show without outputs still holds one entry in each list, with the count at 0. The
        // tests of the empty list depend on this difference between held and used.
        if (entries.isEmpty())
            s.OutputsLeft = s.OutputsRight = s.OutputsCue = { 0 };
    }
    // Reads the working copy back through the same helpers for both modes, so outputs and studio
    // sources compare as plain triples.
    static Triples Stored(qint16 mode = ChannelSelectShowOutputs)
    {
        Triples out;
        for (int k = 0; k < EntriesHeld(Edited(), mode); ++k)
            out << EntryOf(Edited(), mode, k);
        return out;
    }
    void Open(qint16 mode = ChannelSelectShowOutputs)
    {
        // Form_Load picks its title, rows and box lists by this mode, so the mode is set first.
        // The same editor can be opened again within a test.
        V.ChannelSelectMode = mode;
        editor->Form_Load();
    }
    QTreeWidget* List() const { return Control<QTreeWidget>(editor.get(), "lvList"); }
    QPushButton* Button(const char* name) const { return Control<QPushButton>(editor.get(), name); }
    QComboBox* Combo(const char* name) const { return Control<QComboBox>(editor.get(), name); }
    void Click(const char* name) const { Button(name)->click(); }
    QStringList Rows(int column = 0) const { return ColumnTexts(List(), column); }
    // Making a row current also selects it, as a mouse click would, and moves the three boxes to
    // its entry.
    void ClickRow(int r) const { List()->setCurrentItem(List()->topLevelItem(r)); }
    // The operator picks entry p of the box.
    void Choose(const char* name, int p) const { ::Choose(Combo(name), p); }
    // Left, right, cue. Position 0 is "Undefined" and channel c stands at c + 1.
    QList<int> Positions() const
    {
        return { Combo("cmbLeftChan")->currentIndex(), Combo("cmbRightChan")->currentIndex(),
            Combo("cmbCueChan")->currentIndex() };
    }

    std::unique_ptr<frmChannelSelect2> editor;
};

// A new show starts with one entry whose three channels are undefined. The boxes hold one position
// more than the table, 257 for 256 outputs and 65 for 64 inputs, and stay disabled until Edit.
TEST_F(ChannelSets, ANewShowAndTheControls)
{
    Open();
    EXPECT_EQ(editor->windowTitle(), u"Configure Show Outputs"_s);
    EXPECT_EQ(Rows(), QStringList { u"Not Defined(16383),  Not Defined(16383),  Not Defined(16383)"_s });
    EXPECT_EQ(Rows(1), QStringList { u"Item 0"_s });
    EXPECT_EQ(List()->headerItem()->text(0), u"Channel Alpha"_s);
    const struct {
        const char *name, *text, *tip;
    } buttons[] = { { "cmdEdit", "Edit", "Edit the current selection" },
        { "cmdAdd", "Add", "Add an additional item" }, { "cmdDelete", "Delete", "Delete the selected item" },
        { "cmdOk", "&Ok", "Save changes and close the form" }, { "cmdCancel", "&Cancel", "" } };
    for (const auto& b : buttons) {
        EXPECT_EQ(Button(b.name)->text(), QString::fromLatin1(b.text)) << b.name;
        EXPECT_EQ(Button(b.name)->toolTip(), QString::fromLatin1(b.tip)) << b.name;
    }
    const char* labels[][2] = { { "lblLeftChan", "Left Channel" }, { "lblRightChan", "Right Channel" },
        { "lblCueChan", "Cue Channel" } };
    for (const auto& l : labels)
        EXPECT_EQ(Control<QLabel>(editor.get(), l[0])->text(), QString::fromLatin1(l[1]));
    QComboBox* left = Combo("cmbLeftChan");
    ASSERT_EQ(left->count(), 257);
    EXPECT_EQ(left->itemText(0), u"Undefined"_s);
    EXPECT_EQ(left->itemText(1), u"[0001] Out 0001"_s);
    EXPECT_EQ(left->itemText(256), u"[0256] Out 0256"_s);
    EXPECT_FALSE(left->isEnabled());
    EXPECT_EQ(Positions(), (QList<int> { 0, 0, 0 }));

    Open(ChannelSelectStudioSources);
    EXPECT_EQ(editor->windowTitle(), u"Configure Show Studio Sources"_s);
    EXPECT_EQ(Combo("cmbCueChan")->count(), 65);
    EXPECT_EQ(Combo("cmbCueChan")->itemText(64), u"[0064] Mic 64"_s);
}

// Row texts count channels from one, so channel 0 reads 0001. Channel 16382 therefore reads 16383,
// the number also shown for an undefined channel, and only the word before it differs. Ok must not
// lose that difference.
TEST_F(ChannelSets, RowTextsAndOkWithoutChangesStoresTheSame)
{
    const Triples entries { { 0, U, 1 }, { 255, 16382, 2 }, { U, U, U } };
    SetOutputs(entries);
    Open();
    EXPECT_EQ(Rows(),
        (QStringList { u"Out 0001(0001),  Not Defined(16383),  Out 0002(0002)"_s,
            u"Out 0256(0256),  Uknown(16383),  Out 0003(0003)"_s,
            u"Not Defined(16383),  Not Defined(16383),  Not Defined(16383)"_s }));
    Click("cmdOk");
    EXPECT_EQ(Stored(), entries); // 16382, shown as (16383), still comes back as itself
    EXPECT_EQ(editor->result(), QDialog::Accepted);
}

// A choice goes to the working copy at once, while the row text waits for Save. Position 10 is
// channel 9, shown as Out 0010. Add and Delete are off while editing, so the entries cannot shift
// under the edit.
TEST_F(ChannelSets, EditSaveToggle)
{
    SetOutputs({ { 0, 1, 2 }, { 3, 4, 5 } });
    Open();
    EXPECT_EQ(Positions(), (QList<int> { 1, 2, 3 })); // entry 0 is current
    Click("cmdEdit");
    EXPECT_EQ(Button("cmdEdit")->text(), u"Save"_s);
    EXPECT_EQ(Button("cmdEdit")->toolTip(), u"Save changes to the working copy of the current selection"_s);
    EXPECT_FALSE(Button("cmdAdd")->isEnabled());
    EXPECT_FALSE(Button("cmdDelete")->isEnabled());
    EXPECT_TRUE(Combo("cmbLeftChan")->isEnabled());
    ClickRow(1); // a click while editing stays editing, on the row clicked
    EXPECT_EQ(Positions(), (QList<int> { 4, 5, 6 }));
    Choose("cmbRightChan", 10);
    EXPECT_EQ(Edited().OutputsRight[1], 9); // the working copy follows at once
    EXPECT_EQ(Rows()[1], u"Out 0004(0004),  Out 0005(0005),  Out 0006(0006)"_s); // the row on Save
    Click("cmdEdit");
    EXPECT_EQ(Rows()[1], u"Out 0004(0004),  Out 0010(0010),  Out 0006(0006)"_s);
    EXPECT_EQ(Button("cmdEdit")->text(), u"Edit"_s);
    EXPECT_EQ(Button("cmdEdit")->toolTip(), u"Edit the current selection"_s);
    EXPECT_TRUE(Button("cmdAdd")->isEnabled());
    EXPECT_FALSE(Combo("cmbLeftChan")->isEnabled());
    Click("cmdOk");
    EXPECT_EQ(Stored(), (Triples { { 0, 1, 2 }, { 3, 9, 5 } }));
}

TEST_F(ChannelSets, OkWhileEditingAsks)
{
    const QString text = u"You are currently editing a selection.\r\nDo you wish to save these changes?"_s;
    // The entries are set afresh in each round, so the second does not build on the first.
    for (const bool yes : { false, true }) {
        SetOutputs({ { 0, 1, 2 } });
        Open();
        Click("cmdEdit");
        Choose("cmbLeftChan", 0);
        // The answer is set before the click, because the question is asked and answered inside
        // it.
        boxScript.Expect(u"Save Changes?"_s, yes ? QMessageBox::Yes : QMessageBox::No);
        Click("cmdOk");
        ASSERT_FALSE(boxScript.shown.isEmpty());
        EXPECT_EQ(boxScript.shown.last().Text, text);
        // Choosing position 0 had already put "undefined" into the working copy. With No, channel
        // 0 comes back, because Ok stores what the rows hold and the row changes only on Save.
        EXPECT_EQ(Stored(), (Triples { { yes ? U : qint16(0), 1, 2 } })) << yes;
    }
}

// Add gives the new entry three undefined channels, although the unused held entry had channel 0
// in each list. Cancel reports Rejected but undoes nothing in the working copy: the cue saved from
// position 3 is still channel 2.
TEST_F(ChannelSets, AddOnAnEmptyListAndCancelKeepsIt)
{
    SetOutputs({});
    Open();
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    Click("cmdAdd");
    EXPECT_EQ(Edited().ShowOutputCount, 1);
    EXPECT_EQ(Stored(), (Triples { { U, U, U } }));
    EXPECT_EQ(Rows(1), QStringList { u"Item 0"_s });
    EXPECT_TRUE(List()->topLevelItem(0)->isSelected());
    EXPECT_EQ(Positions(), (QList<int> { 0, 0, 0 }));
    Click("cmdEdit");
    Choose("cmbCueChan", 3);
    Click("cmdEdit");
    Click("cmdCancel");
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_EQ(Stored(), (Triples { { U, U, 2 } }));
}

// Entry 0 can be edited although the list shows no row: position 5 stores channel 4. Ok leaves the
// count at 0 and the held entry in place, so the edit does not turn it into a used one.
TEST_F(ChannelSets, EmptyListKeepsEntryZeroCurrent)
{
    SetOutputs({});
    Open();
    Click("cmdEdit"); // entry 0, held but not used
    Choose("cmbLeftChan", 5);
    Click("cmdEdit"); // no row to refresh
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_EQ(Edited().OutputsLeft[0], 4);
    Click("cmdOk");
    EXPECT_EQ(Edited().ShowOutputCount, 0);
    EXPECT_EQ(Edited().OutputsLeft.size(), 1);
}

TEST_F(ChannelSets, DeleteRenumbersAndLeavesNoCurrentEntry)
{
    SetOutputs({ { 0, 0, 0 }, { 1, 1, 1 }, { 2, 2, 2 } });
    Open();
    // Removes the selection made on loading, so that Delete has no row to act on.
    List()->clearSelection();
    Click("cmdDelete"); // nothing selected
    EXPECT_EQ(Edited().ShowOutputCount, 3);
    ClickRow(1);
    Click("cmdDelete");
    EXPECT_EQ(Stored(), (Triples { { 0, 0, 0 }, { 2, 2, 2 } }));
    EXPECT_EQ(Rows(1), (QStringList { u"Item 0"_s, u"Item 1"_s }));
    // After a delete no entry is current, so the boxes fall back to "Undefined" and not to the row
    // that moved up.
    EXPECT_EQ(Positions(), (QList<int> { 0, 0, 0 }));
    Click("cmdEdit"); // no current entry: nothing happens
    EXPECT_EQ(Button("cmdEdit")->text(), u"Edit"_s);
    ClickRow(1);
    Click("cmdEdit");
    Choose("cmbLeftChan", 8);
    Click("cmdEdit");
    Click("cmdAdd");
    EXPECT_EQ(Rows(1), (QStringList { u"Item 0"_s, u"Item 1"_s, u"Item 2"_s }));
    Click("cmdOk");
    // Old entry 2 moved up to index 1 and took channel 7 from position 8. The added entry follows
    // it.
    EXPECT_EQ(Stored(), (Triples { { 0, 0, 0 }, { 7, 2, 2 }, { U, U, U } }));

    // Deleting the last remaining entry brings the count to 0, and Ok stores the empty list.
    SetOutputs({ { 0, 0, 0 } });
    Open();
    ClickRow(0);
    Click("cmdDelete");
    Click("cmdOk");
    EXPECT_EQ(Edited().ShowOutputCount, 0);
}

// A row deep in a long list must reach its own entry and no other. Each entry k holds channel k,
// so row 104 puts the boxes at 105, and any shift would show in the comparison of all 120 entries.
// Position 200 stores channel 199.
TEST_F(ChannelSets, Row105EditsEntry104)
{
    Triples entries;
    for (qint16 k = 0; k < 120; ++k)
        entries << ChannelTriple { k, k, k };
    SetOutputs(entries);
    Open();
    ASSERT_EQ(List()->topLevelItemCount(), 120);
    EXPECT_EQ(List()->topLevelItem(104)->text(1), u"Item 104"_s);
    ClickRow(104);
    EXPECT_EQ(Positions(), (QList<int> { 105, 105, 105 }));
    Click("cmdEdit");
    Choose("cmbRightChan", 200);
    Click("cmdEdit");
    Click("cmdOk");
    entries[104].Right = 199;
    EXPECT_EQ(Stored(), entries);
}

TEST_F(ChannelSets, StudioSourcesKeepTheirMonitorsAndNewOnesHoldNone)
{
    ShowRecord& s = Edited();
    // The values are source, monitor output and silence state.
    s.StudioLeft = { StudioChannel { 3, 40, 1 } };
    s.StudioRight = { StudioChannel { 4, 0, 0 } };
    s.StudioCue = { StudioChannel { U, 0, 0 } };
    Open(ChannelSelectStudioSources);
    EXPECT_EQ(Rows(), QStringList { u"Mic 4(0004),  Mic 5(0005),  Not Defined(16383)"_s });
    Click("cmdAdd");
    // Output 0 is a real output, the first one, so an entry that holds no monitor needs the
    // undefined value and not zero.
    EXPECT_EQ(s.StudioLeft[1].MonitorOutput, U);
    EXPECT_EQ(s.StudioLeft[1].SilenceState, 0);
    Click("cmdEdit");
    Choose("cmbLeftChan", 64);
    Click("cmdEdit");
    Click("cmdOk");
    EXPECT_EQ(Stored(ChannelSelectStudioSources), (Triples { { 3, 4, U }, { 63, U, U } }));
    // Ok rewrites the sources but keeps the monitor and silence state that belong to the same
    // entry.
    EXPECT_EQ(s.StudioLeft[0].MonitorOutput, 40);
    EXPECT_EQ(s.StudioLeft[0].SilenceState, 1);
    EXPECT_EQ(s.StudioLeft[1].MonitorOutput, U);
    EXPECT_EQ(s.ShowOutputCount, 1); // the other list is not touched
}

// Channel 300 has no place among the 256 outputs. The row shows it as 0301, and the right box gets
// an extra entry for it while that row is current, so saving a change to the left channel does not
// turn 300 into something else.
TEST_F(ChannelSets, ChannelsBeyondTheTableAreListedAndKept)
{
    SetOutputs({ { 0, 300, 1 }, { 2, 2, 2 } });
    Open();
    EXPECT_EQ(Rows(),
        (QStringList { u"Out 0001(0001),  Uknown(0301),  Out 0002(0002)"_s,
            u"Out 0003(0003),  Out 0003(0003),  Out 0003(0003)"_s }));
    EXPECT_EQ(int(ErrorLog().count("Error Loading Channel List")), 1);
    EXPECT_EQ(Combo("cmbRightChan")->currentText(), u"[0301] Uknown"_s);
    Click("cmdEdit");
    Choose("cmbLeftChan", 5);
    Click("cmdEdit"); // the channel the list lacks is saved as it was
    ClickRow(1);
    EXPECT_EQ(Combo("cmbRightChan")->count(), 257); // its stand-in entry is gone
    Click("cmdOk");
    EXPECT_EQ(Stored(), (Triples { { 4, 300, 1 }, { 2, 2, 2 } }));
    // Still one error: moving between rows and saving do not log the channel again.
    EXPECT_EQ(int(ErrorLog().count("Error Loading Channel List")), 1);
}

TEST_F(ChannelSets, TypedNumbersAndTypedOverText)
{
    ShowRecord& s = Edited();
    s.StudioLeft = { StudioChannel { 3, U, 0 } };
    s.StudioRight = s.StudioCue = s.StudioLeft;
    Open(ChannelSelectStudioSources);
    Click("cmdEdit");
    QComboBox* left = Combo("cmbLeftChan");
    // The stored channel is 3, so the box returns to position 4.
    left->setEditText(u"70"_s); // beyond the 64 inputs: back to the stored entry
    Press(left, Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(left->currentIndex(), 4);
    left->setEditText(u"12"_s);
    Press(left, Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(left->currentIndex(), 12);
    EXPECT_EQ(s.StudioLeft[0].Source, 11);
    Combo("cmbCueChan")->setEditText(u"12"_s); // typed, never entered: no entry selected
    Click("cmdEdit");
    Click("cmdOk");
    // The left channel is 11, from the typed 12. The right one was not touched. The cue was typed
    // over without Enter, so it is saved as undefined and not as the 3 it held before.
    EXPECT_EQ(Stored(ChannelSelectStudioSources), (Triples { { 11, 3, U } }));

    // With no current entry a key selects nothing.
    Open(ChannelSelectStudioSources);
    ClickRow(0);
    Click("cmdDelete");
    QComboBox* cue = Combo("cmbCueChan");
    // The boxes are disabled outside editing; this one is enabled by hand so that the key press
    // reaches it.
    cue->setEnabled(true);
    cue->setEditText(u"5"_s);
    Press(cue, Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(cue->currentIndex(), 0);
    // A selected 5 would have stored channel 4 here. Delete emptied the list, but the lists still
    // hold one entry that could be read.
    EXPECT_EQ(s.StudioCue[0].Source, U); // the entry left unused keeps its channel
}

// Index 4 is past the two shows in the working copy. Loading, Add and Ok each log one error of
// their own, and the list stays empty.
TEST_F(ChannelSets, NoSuchShowIsLoggedAndOkStaysOpen)
{
    V.CurrentShow = 4;
    Open();
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_EQ(int(ErrorLog().count("Error Loading Channel List")), 1);
    Click("cmdAdd");
    EXPECT_EQ(int(ErrorLog().count("Error adding item")), 1);
    Click("cmdEdit");
    Click("cmdEdit");
    // Set beforehand so that an Accepted found afterwards could come only from the Ok below, which
    // must not close the editor when storing fails.
    editor->setResult(QDialog::Rejected);
    Click("cmdOk");
    EXPECT_EQ(int(ErrorLog().count("Error saving changes")), 1);
    EXPECT_EQ(editor->result(), QDialog::Rejected);
}

TEST_F(ChannelSets, ShownThroughTheSeamAndScreenshot)
{
    // The rows cover a full triple, one undefined channel, an entirely undefined entry and a
    // channel beyond the table.
    SetOutputs({ { 0, 1, 2 }, { 10, 11, U }, { U, U, U }, { 254, 255, 300 } });
    Open();
    // Runs inside Modal::Exec. Row 1 is put into editing first, so the picture shows the boxes
    // enabled and the button reading Save.
    dialogScript.AnswerAs<frmChannelSelect2>([this](frmChannelSelect2& d) {
        ClickRow(1);
        Click("cmdEdit");
        QDir().mkpath(QStringLiteral(QM_SCREENSHOT_DIR));
        const QString path = QStringLiteral(QM_SCREENSHOT_DIR "/channel_select2.png");
        EXPECT_TRUE(d.grab().save(path)) << path.toStdString();
        Click("cmdCancel");
        return d.result();
    });
    // Exec hands back the value that the answer returned, here the result of Cancel.
    EXPECT_EQ(Modal::Exec(*editor), QDialog::Rejected);
}

} // namespace
