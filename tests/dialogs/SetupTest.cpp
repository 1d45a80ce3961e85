// The Setup dialog: loading the settings, the confirm table with its
// message boxes, the key filters, the program-mode layout, the panel
// editor's controls, and the buttons that open the other dialogs through
// the factory (fakes here).

#include "dialogs/Dialogs.h"
#include "dialogs/frmSetup.h"
#include "records/EventsFile.h"
#include "records/Variables.h"
#include "support/FakeDialogs.h"
#include "support/Input.h"
#include "support/SocketEnv.h"
#include "support/WindowProbe.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

using namespace Qt::StringLiterals;
using Dialogs::Kind;

namespace {

// A switcher of 8 outputs and 4 relays; five panels on outputs 1 to 5, the
// second with two events; the real Setup dialog and fakes for the others.
class Setup : public SocketEnv {
protected:
    // The base class is set up first and the records are filled after it. Tests change V before
    // they call Open, because loading reads the settings from there.
    void SetUp() override
    {
        SocketEnv::SetUp();
        V.SwitcherOutputCount = 8;
        // The name lists count from 0 while channel numbers count from 1, so output n has its name
        // at index n - 1. Index 1, renamed below, is therefore output 2 and appears in the list as
        // "[0002] PGM R".
        for (int n = 1; n <= 8; ++n)
            V.OutputAlphas << u"Out %1"_s.arg(n);
        V.OutputAlphas[1] = u"PGM R"_s;
        V.RelayAlphas = { u"Alarm A"_s, u"Alarm B"_s, u"Bell"_s, u"Horn"_s };
        V.RelayCount = 4;
        V.ServerIP = u"127.0.0.1"_s;
        V.ServerPort = 1250;
        V.MaxLogFileSize = 5000;
        V.MaxDisplay = 100;
        // Relay numbers count from 1: 2 is "Alarm B", the name at index 1 of RelayAlphas.
        V.AlarmRelay = 2;
        V.OutputCount = 5;
        V.Outputs.resize(5);
        // Panel k + 1 monitors output k + 1, and its display option runs 0, 1, 2, 0, 1. Differing
        // labels and options let a test tell which panel the editor is showing.
        for (int k = 0; k < 5; ++k) {
            OutputRecord& o = V.Outputs[k];
            o.Dest = qint16(k + 1);
            o.Active = FlagTrue;
            o.DisplayOptions = qint16(k % 3);
            o.Label = u"Label %1"_s.arg(k + 1);
            o.Events = { EventRecord {} };
        }
        // The second panel is the one with EventCount 2. AddInsertAndRemove uses that to see that
        // a panel's events travel with it when its index changes.
        V.Outputs[1].Events = { EventRecord { u"08:00:00"_s, FlagTrue, 0, 127 },
            EventRecord { u"20:00:00"_s, FlagFalse, 0, 127 } };
        V.Outputs[1].EventCount = 2;
        // Setup is built for real, and any other kind becomes a fake that writes its calls into
        // the fixture's log. Tests can thus check which dialog a button opened, and in what order
        // it was prepared, without the real one.
        Dialogs::ReplaceMaker([this](Kind kind, QWidget* owner) -> QDialog* {
            if (kind == Kind::Setup)
                return new frmSetup(owner);
            return new FakeDialog(kind, owner, &log);
        });
    }

    // Loads the dialog as an opening does and shows it.
    void Open()
    {
        // The cast gives null if the factory returns another dialog type. The assertion then ends
        // Open but not the test that called it, so later lines of that test would still run with a
        // null dialog.
        dialog = dynamic_cast<frmSetup*>(Dialogs::Get(Kind::Setup));
        ASSERT_NE(dialog, nullptr);
        dialog->show();
        // Whatever was logged up to this point is dropped, so a test can compare the whole log
        // with the calls that its own clicks cause.
        log.clear();
    }
    template <class T> T* C(const char* name) const { return Control<T>(dialog, name); }
    QLineEdit* Box(const char* name) const { return C<QLineEdit>(name); }
    QComboBox* Outputs() const { return C<QComboBox>("cmbOutputSelect"); }
    QPushButton* Button(const char* name) const { return C<QPushButton>(name); }
    // For controls that come as a numbered group: name is the common part and k the index from 0,
    // as in option 1 of "optView" for the large view.
    QRadioButton* Option(const char* name, int k) const { return Element<QRadioButton>(dialog, name, k); }
    QGroupBox* Editor() const { return C<QGroupBox>("FrOutputSelect"); }
    // Returns the index of the first checked option among the first n, or -1 if none is checked.
    // The -1 is an expected result for a panel whose stored display option matches no button.
    int CheckedOption(const char* name, int n) const
    {
        for (int k = 0; k < n; ++k)
            if (Option(name, k)->isChecked())
                return k;
        return -1;
    }
    // This is not the plain opposite of PanelReadOnly. Both demand that the list, an option and
    // the label box agree, so a half-enabled editor makes both false and fails whichever one a
    // test expects.
    bool PanelEditable() const
    {
        return Outputs()->isEnabled() && Option("optDisplay", 0)->isEnabled()
            && Box("txtCustom")->isEnabled();
    }
    bool PanelReadOnly() const
    {
        return !Outputs()->isEnabled() && !Option("optDisplay", 2)->isEnabled() && !Box("txtCustom")->isEnabled();
    }

    // Null until Open has run. The lookup helpers above pass it on unchecked, so a test has to
    // call Open before it uses them.
    frmSetup* dialog = nullptr;
    // Filled by the fake dialogs, through the pointer handed to them in SetUp.
    QStringList log;
};

// One table drives the check for labels, buttons, group boxes and input boxes. The input boxes
// have no caption of their own, so their rows leave it empty and only the tooltip is compared.
TEST_F(Setup, CaptionsAndTooltips)
{
    Open();
    EXPECT_EQ(dialog->windowTitle(), u"Setup"_s);
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
    } rows[] = {
        { "frServer", "Kordane", "" },
        { "lblIP0", "IP Address", "" },
        { "lblIP1", "IP Port", "" },
        { "lblRelay", "Alarm Relay", "" },
        { "lblMax", "Maximum Log File Size", "" },
        { "txtMaxSize", "", "Maximum Log File Size - 0 means no limit." },
        { "lblMaxDisplay", "Maximum Display", "" },
        { "lbOut", "Output Count", "" },
        { "frmDefaultView", "Default View", "View used at program start" },
        { "optView0", "Normal View", "Small silence indicators with history window" },
        { "optView1", "Large View", "Large silence indicators with no history window" },
        { "frProgramMode", "Program Mode", "" },
        { "optProgramMode0", "Output Monitor", "" },
        { "optProgramMode1", "Show Monitor", "" },
        { "cmdConfigSchedule", "Configure Schedule", "" },
        { "CmdConfigure", "Configure Silence Detect", "" },
        { "cmdConfigShow", "Configure Shows", "Configure shows" },
        { "cmdShowMonOutConfig", "Configure Outputs for Silence Detect",
            "Configure outputs avaialable for use for silence detction for shows" },
        { "cmdOk", "&Ok", "" },
        { "cmdCancel", "&Cancel", "" },
        { "lblDestinationSelect", "Monitor Destination ", "" },
        { "cmbOutputSelect", "", "Choose the output for the current window" },
        { "FrDisplayLabel", "Display Label", "" },
        { "optDisplay0", "Destination Label", "" },
        { "optDisplay1", "Active Source", "" },
        { "optDisplay2", "Custom Label", "" },
        { "CmdStart", "", "Moves to first display panel" },
        { "cmdBack", "", "Moves back one display panel" },
        { "cmdForward", "", "Moves forward one display panel" },
        { "cmdEnd", "", "Moves to last display panel" },
        { "cmdAdd", "&Add", "Add an additional display panel" },
        { "CmdInsert", "&Insert", "" },
        { "cmdEdit", "&Edit", "Edit the output & control for the current display panel" },
        { "cmdRemove", "&Remove", "Removes the currently selected display panel" },
    };
    for (const auto& r : rows) {
        const QWidget* w = C<QWidget>(r.name);
        ASSERT_NE(w, nullptr) << r.name;
        QString caption;
        // Qt has no common caption property for these types, so the text is read by type.
        // QAbstractButton covers both the push buttons and the radio buttons.
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            caption = b->text();
        else if (const auto* l = qobject_cast<const QLabel*>(w))
            caption = l->text();
        else if (const auto* g = qobject_cast<const QGroupBox*>(w))
            caption = g->title();
        if (!qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w)) {
            EXPECT_EQ(caption, QString::fromLatin1(r.caption)) << r.name;
        }
        EXPECT_EQ(w->toolTip(), QString::fromLatin1(r.tip)) << r.name;
    }
    // The four step buttons have an empty caption in the table, so the icon is what the user sees
    // on them.
    for (const char* step : { "CmdStart", "cmdBack", "cmdForward", "cmdEnd" })
        EXPECT_FALSE(Button(step)->icon().isNull()) << step;
    EXPECT_TRUE(C<QComboBox>("cmbRelay")->isEditable());
    EXPECT_TRUE(Outputs()->isEditable());
}

TEST_F(Setup, LoadingShowsTheSettings)
{
    // Set before Open, because the dialog copies the settings into its controls while loading. The
    // fixture leaves the other settings at known values.
    V.DefaultView = DefaultViewLarge;
    Open();
    EXPECT_EQ(Box("txtIpAddress")->text(), u"127.0.0.1"_s);
    EXPECT_EQ(Box("txtIPPort")->text(), u"1250"_s);
    EXPECT_EQ(Box("txtCount")->text(), u"5"_s);
    EXPECT_EQ(Box("txtMaxSize")->text(), u"5000"_s);
    EXPECT_EQ(Box("txtMaxDisplay")->text(), u"100"_s);
    const QComboBox* relay = C<QComboBox>("cmbRelay");
    QStringList texts;
    for (int i = 0; i < relay->count(); ++i)
        texts << relay->itemText(i);
    EXPECT_EQ(texts,
        (QStringList { u"Undefined"_s, u"[0001] Alarm A"_s, u"[0002] Alarm B"_s, u"[0003] Bell"_s, u"[0004] Horn"_s }));
    // "Undefined" takes entry 0, which makes the list index equal to the relay number: stored
    // relay 2 selects entry 2, "[0002] Alarm B".
    EXPECT_EQ(relay->currentIndex(), 2);
    EXPECT_EQ(CheckedOption("optView", 2), 1);
    EXPECT_EQ(CheckedOption("optProgramMode", 2), 0);
    // Eight outputs plus "Undefined" at entry 0 make nine entries, and again the index equals the
    // channel number.
    ASSERT_EQ(Outputs()->count(), 9);
    EXPECT_EQ(Outputs()->itemText(0), u"Undefined"_s);
    EXPECT_EQ(Outputs()->itemText(2), u"[0002] PGM R"_s);
    // The first panel is shown after loading; its Dest is 1, so entry 1 is current.
    EXPECT_EQ(Outputs()->currentIndex(), 1);
    EXPECT_EQ(Editor()->title(), u"Monitor Outputs (1)"_s);
    // A panel opens read-only. Changing it takes a click on Edit first, which other tests rely on.
    EXPECT_TRUE(PanelReadOnly());
    EXPECT_EQ(Box("txtCustom")->text(), u"Label 1"_s);
    EXPECT_TRUE(ErrorLog().isEmpty()) << ErrorLog().toStdString();
}

// A relay number beyond the known ones must survive a confirm that did not touch the list. Text
// typed over the entry matches no relay and is stored as undefined, not as the old number.
TEST_F(Setup, TheRelayListKeepsWhatItCannotShow)
{
    const struct {
        const char* what;
        qint16 stored;
        // Empty where the row leaves the list alone. Calling an empty std::function throws, hence
        // the test before the call below.
        std::function<void(QComboBox*)> touch;
        qint16 after;
    } rows[] = {
        { "undefined, untouched", UndefinedChannel, {}, UndefinedChannel },
        { "relay 2, untouched", 2, {}, 2 },
        { "beyond the known relays, untouched", 7, {}, 7 },
        { "beyond, then relay 3 chosen", 7, [](QComboBox* b) { b->setCurrentIndex(3); }, 3 },
        { "typed over", 2, [](QComboBox* b) { b->setEditText(u"Alarm"_s); }, UndefinedChannel },
        { "undefined chosen", 2, [](QComboBox* b) { b->setCurrentIndex(0); }, UndefinedChannel },
    };
    // The settings are written anew before each opening, so a value stored by the previous row's
    // Ok cannot carry over.
    for (const auto& r : rows) {
        V.AlarmRelay = r.stored;
        V.DefaultView = DefaultViewLarge;
        V.ProgramMode = ProgramModeShow;
        Open();
        QComboBox* relay = C<QComboBox>("cmbRelay");
        // Relay 7 lies beyond the four known relays. The list still shows its number, with nothing
        // after it because there is no name.
        if (r.stored == 7) {
            EXPECT_EQ(relay->currentText(), u"[0007] "_s) << r.what;
        }
        if (r.touch)
            r.touch(relay);
        // Address and port are as loaded, so this confirm needs no message box and goes straight
        // on to storing.
        Button("cmdOk")->click();
        EXPECT_EQ(V.AlarmRelay, r.after) << r.what;
        // Loading went on to the view and mode, so confirming keeps them too.
        EXPECT_EQ(V.DefaultView, DefaultViewLarge) << r.what;
        EXPECT_EQ(V.ProgramMode, ProgramModeShow) << r.what;
        EXPECT_FALSE(dialog->isVisible()) << r.what;
    }
}

TEST_F(Setup, ConfirmTable)
{
    // The rows hold these very pointers, and the checks below compare r.box by pointer. A row
    // written with its own literal of the same text might match neither branch.
    const char* DataFormat = "Data Format Error";
    const char* Port = "Port Error";
    const struct {
        const char* what;
        const char* address;
        const char* port;
        const char* box; // null: none
        const char* ip; // stored afterwards
        qint32 serverPort;
        // True where the link to the server is dropped, which goes with a changed address text or
        // port that passes the checks.
        bool closes;
    } rows[] = {
        { "nothing changed", "127.0.0.1", "1250", nullptr, "127.0.0.1", 1250, false },
        { "a leading zero: same server, normalised, link closed", "127.0.0.01", "1250", nullptr, "127.0.0.1",
            1250, true },
        { "a new address", "10.1.2.3", "1250", nullptr, "10.1.2.3", 1250, true },
        { "a part above 255", "300.1.2.3", "1250", nullptr, "255.1.2.3", 1250, true },
        { "a new port", "127.0.0.1", "1251", nullptr, "127.0.0.1", 1251, true },
        { "both", "10.1.2.3", "4000", nullptr, "10.1.2.3", 4000, true },
        { "port 1", "127.0.0.1", "1", nullptr, "127.0.0.1", 1, true },
        { "port 65535", "127.0.0.1", "65535", nullptr, "127.0.0.1", 65535, true },
        { "port 80 then a slash", "127.0.0.1", "80/123", nullptr, "127.0.0.1", 80, true },
        { "port 0", "127.0.0.1", "0", Port, "127.0.0.1", 1250, false },
        { "port 65536", "127.0.0.1", "65536", Port, "127.0.0.1", 1250, false },
        { "port empty", "127.0.0.1", "", Port, "127.0.0.1", 1250, false },
        { "port far too large", "127.0.0.1", "99999999999999", Port, "127.0.0.1", 1250, false },
        { "two dots only", "10.1.2", "1250", DataFormat, "127.0.0.1", 1250, false },
        { "nothing after the third dot", "10.1.2.", "1250", DataFormat, "127.0.0.1", 1250, false },
        { "empty address", "", "1250", DataFormat, "127.0.0.1", 1250, false },
        // The address is checked first, and a good address is not stored before the port passes.
        { "bad address and bad port", "10.1", "0", DataFormat, "127.0.0.1", 1250, false },
        { "good address, bad port", "10.1.2.3", "70000", Port, "127.0.0.1", 1250, false },
    };
    // A row that succeeds stores relay 3, 777, 55 and the large view, so these settings are put
    // back before the next row. Otherwise a failed confirm could not be told from one that stored
    // them.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        V.ServerIP = u"127.0.0.1"_s;
        V.ServerPort = 1250;
        V.AlarmRelay = 2;
        V.MaxLogFileSize = 5000;
        V.MaxDisplay = 100;
        V.DefaultView = DefaultViewNormal;
        V.ConfigChanged = FlagFalse;
        // A marker that an address check would overwrite. If it is still there after Ok, the
        // address was not parsed.
        V.ParsedIPAddress = u"untouched"_s;
        // The socket's counter runs on through the rows, so the difference from this value is what
        // one confirm caused.
        const int disconnects = socket.disconnects;
        recorder.linkStatus.clear();
        boxScript.shown.clear();
        Open();
        // Relay, log size, display count and view are changed in each row, including those that
        // fail, to show that Ok stores them together or not at all.
        C<QComboBox>("cmbRelay")->setCurrentIndex(3);
        Box("txtMaxSize")->setText(u"777"_s);
        Box("txtMaxDisplay")->setText(u"55"_s);
        Option("optView", 1)->click();
        // The boxes are filled after Open because loading would write the stored address and port
        // over them.
        Box("txtIpAddress")->setText(QString::fromLatin1(r.address));
        Box("txtIPPort")->setText(QString::fromLatin1(r.port));
        // A message box is announced to the script only for rows that should raise one; the others
        // check below that none was shown.
        if (r.box)
            boxScript.Expect(QString::fromLatin1(r.box));
        Button("cmdOk")->click();

        EXPECT_EQ(V.ServerIP, QString::fromLatin1(r.ip));
        EXPECT_EQ(V.ServerPort, r.serverPort);
        EXPECT_EQ(socket.disconnects - disconnects, r.closes ? 1 : 0);
        // The status text was cleared above, so an empty string means that no link status was
        // reported during this confirm.
        EXPECT_EQ(recorder.linkStatus, r.closes ? u"Kordane Not Connected"_s : QString());
        const bool failed = r.box != nullptr;
        // After an error the dialog stays open so that the user can correct the entry.
        EXPECT_EQ(dialog->isVisible(), failed);
        EXPECT_EQ(V.ConfigChanged, failed ? FlagFalse : FlagTrue);
        // A failed confirm stores nothing.
        EXPECT_EQ(V.AlarmRelay, failed ? 2 : 3);
        EXPECT_EQ(V.MaxLogFileSize, failed ? 5000 : 777);
        EXPECT_EQ(V.MaxDisplay, failed ? 100 : 55);
        EXPECT_EQ(V.DefaultView, failed ? DefaultViewNormal : DefaultViewLarge);
        // An address equal to the stored text skips the check altogether, even when the port is
        // new or wrong.
        if (qstrcmp(r.address, "127.0.0.1") == 0) {
            EXPECT_EQ(V.ParsedIPAddress, u"untouched"_s); // the address was not checked
        }
        // On a format error the address box goes back to the stored address and takes the focus.
        // The port box keeps what was typed, since the port had not been looked at yet.
        if (r.box == DataFormat) {
            ASSERT_EQ(boxScript.shown.size(), 1);
            EXPECT_EQ(boxScript.shown[0].Text, u"Please Enter IP Address In The Following Format: 192.168.1.1"_s);
            EXPECT_EQ(boxScript.shown[0].Icon, QMessageBox::Critical);
            EXPECT_EQ(boxScript.shown[0].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            EXPECT_EQ(Box("txtIpAddress")->text(), u"127.0.0.1"_s);
            EXPECT_EQ(dialog->focusWidget(), Box("txtIpAddress"));
            EXPECT_EQ(Box("txtIPPort")->text(), QString::fromLatin1(r.port));
        } else if (r.box == Port) {
            ASSERT_EQ(boxScript.shown.size(), 1);
            EXPECT_EQ(boxScript.shown[0].Text, u"Invalid IP Port #. Please reenter a number between 1 and 65535"_s);
            EXPECT_EQ(boxScript.shown[0].Icon, QMessageBox::NoIcon);
            EXPECT_EQ(Box("txtIPPort")->text(), QString::fromLatin1(r.port)); // left as typed
            EXPECT_EQ(Box("txtIpAddress")->text(), QString::fromLatin1(r.address));
        } else {
            EXPECT_TRUE(boxScript.shown.isEmpty());
        }
        // A row that failed has left the dialog open; hiding it lets the next row begin with a
        // fresh opening.
        dialog->hide();
    }
    EXPECT_TRUE(ErrorLog().isEmpty()) << ErrorLog().toStdString();
}

// The first confirm fails on "10.0.0", which has too few dots, and puts the stored address back
// into its box. The second must then see an unchanged address, while the relay and log size typed
// before the failure are still in their controls and get stored.
TEST_F(Setup, AfterAFailedConfirmTheNextComparesTheAddressWithTheStoredOneAgain)
{
    Open();
    // Entry 4 is relay 4, different from the stored relay 2.
    C<QComboBox>("cmbRelay")->setCurrentIndex(4);
    Box("txtMaxSize")->setText(u"64"_s);
    Box("txtIpAddress")->setText(u"10.0.0"_s);
    boxScript.Expect(u"Data Format Error"_s);
    Button("cmdOk")->click();
    EXPECT_EQ(V.AlarmRelay, 2);
    EXPECT_EQ(V.MaxLogFileSize, 5000);
    // The box shows the stored address again: the next confirm leaves the link alone.
    V.ParsedIPAddress = u"untouched"_s;
    // No message box is announced for this click, as the stored address and port are back in
    // place.
    Button("cmdOk")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(V.AlarmRelay, 4);
    EXPECT_EQ(V.MaxLogFileSize, 64);
    EXPECT_EQ(V.ServerIP, u"127.0.0.1"_s);
    EXPECT_EQ(V.ParsedIPAddress, u"untouched"_s);
    // Neither the failed confirm nor the good one may drop the link.
    EXPECT_EQ(socket.disconnects, 0);
}

// The log size is a 32-bit setting and the display count a 16-bit one, so they stop at 2147483647
// and 32767. Too large a number is cut to the limit without a message, unlike the port. Reading
// stops at a slash: "64/5" gives 64, while "/5" and an empty box give 0.
TEST_F(Setup, NumbersAreClampedToTheirSettings)
{
    const struct {
        const char* size;
        const char* rows;
        qint32 sizeAfter;
        qint16 rowsAfter;
    } rows[] = {
        { "0", "0", 0, 0 },
        { "2147483647", "32767", 2147483647, 32767 },
        { "2147483648", "32768", 2147483647, 32767 },
        { "999999999999", "40000", 2147483647, 32767 },
        { "64/5", "/5", 64, 0 },
        { "", "", 0, 0 },
        { "123456", "123456", 123456, 32767 },
    };
    // Ok closes the dialog in each row, so it is opened again for the next.
    for (const auto& r : rows) {
        Open();
        Box("txtMaxSize")->setText(QString::fromLatin1(r.size));
        Box("txtMaxDisplay")->setText(QString::fromLatin1(r.rows));
        Button("cmdOk")->click();
        EXPECT_FALSE(dialog->isVisible()) << r.size;
        EXPECT_EQ(V.MaxLogFileSize, r.sizeAfter) << r.size;
        EXPECT_EQ(V.MaxDisplay, r.rowsAfter) << r.rows;
    }
}

// Digits pass in all four boxes. The address box also takes the dot but no slash, whereas the port
// and log size boxes take the slash; the dot is refused in the port box. For example "8a0/1.2 x"
// leaves "80/12".
TEST_F(Setup, TheBoxesTakeOnlyTheirCharacters)
{
    Open();
    const struct {
        const char* box;
        const char* typed;
        const char* shown;
    } rows[] = {
        { "txtIpAddress", "1a9.2/ 5-.x7", "19.25.7" },
        { "txtIPPort", "8a0/1.2 x", "80/12" },
        { "txtMaxSize", "5:0/0;", "50/0" },
        { "txtMaxDisplay", "-12e3", "123" },
    };
    for (const auto& r : rows) {
        QLineEdit* box = Box(r.box);
        box->clear();
        // The text is entered as typing, because setText would put it into the box without passing
        // the key filter.
        Type(box, QString::fromLatin1(r.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(r.shown)) << r.box;
        // The filter must let Backspace through, or a wrong digit could not be deleted from the
        // keyboard.
        Key(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QString::fromLatin1(r.shown).chopped(1)) << r.box;
        // Enter and Esc are refused too: they neither confirm nor cancel.
        Key(box, Qt::Key_Return, u"\r"_s);
        Key(box, Qt::Key_Escape, u"\x1b"_s);
        EXPECT_TRUE(dialog->isVisible()) << r.box;
    }
    // Had one of the Enter keys reached the Ok button, the confirm would have set this flag.
    EXPECT_EQ(V.ConfigChanged, FlagFalse);
}

// The option has two effects at different times: the controls change with the click, the setting
// only with Ok. Cancelling after a switch must therefore leave V.ProgramMode alone and the next
// opening must follow the stored mode.
TEST_F(Setup, TheModeOptionLaysTheDialogOutAtOnceAndIsStoredOnlyByOk)
{
    Open();
    // In output mode the panel editor is present and the two show buttons are hidden; show mode is
    // the reverse.
    EXPECT_FALSE(Editor()->isHidden());
    EXPECT_TRUE(Button("cmdConfigShow")->isHidden());
    EXPECT_TRUE(Button("cmdShowMonOutConfig")->isHidden());
    Option("optProgramMode", 1)->click();
    EXPECT_TRUE(Editor()->isHidden());
    EXPECT_FALSE(Button("cmdConfigShow")->isHidden());
    EXPECT_FALSE(Button("cmdShowMonOutConfig")->isHidden());
    // Qt puts off layout work until events are processed. Activating the layout does it now, so
    // that the size read next belongs to the new arrangement.
    dialog->layout()->activate();
    const QSize showSize = dialog->size();
    Option("optProgramMode", 0)->click();
    dialog->layout()->activate();
    EXPECT_EQ(dialog->size(), showSize); // the same size in both modes
    Option("optProgramMode", 1)->click();
    Button("cmdCancel")->click();
    EXPECT_EQ(V.ProgramMode, ProgramModeOutput);
    EXPECT_FALSE(dialog->isVisible());
    Open(); // the next opening shows the stored mode
    EXPECT_EQ(CheckedOption("optProgramMode", 2), 0);
    EXPECT_FALSE(Editor()->isHidden());
    // The stored mode is changed directly here, so this opening has to take it from V and not from
    // the option last clicked.
    V.ProgramMode = ProgramModeShow;
    Open();
    EXPECT_EQ(CheckedOption("optProgramMode", 2), 1);
    EXPECT_TRUE(Editor()->isHidden());
    Button("cmdOk")->click();
    EXPECT_EQ(V.ProgramMode, ProgramModeShow);
    EXPECT_EQ(V.ConfigChanged, FlagTrue);
    // Confirming settings marks the configuration as changed but not the panels, which have a flag
    // of their own.
    EXPECT_EQ(V.PanelsChanged, FlagFalse);
}

// Covers a plain setting, the port and the relay. The changed port must not close the link either,
// since that belongs to a successful Ok.
TEST_F(Setup, CancelStoresNoSetting)
{
    Open();
    Box("txtMaxSize")->setText(u"1"_s);
    Box("txtIPPort")->setText(u"99"_s);
    C<QComboBox>("cmbRelay")->setCurrentIndex(0);
    Button("cmdCancel")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(V.MaxLogFileSize, 5000);
    EXPECT_EQ(V.ServerPort, 1250);
    EXPECT_EQ(V.AlarmRelay, 2);
    EXPECT_EQ(V.ConfigChanged, FlagFalse);
    EXPECT_EQ(socket.disconnects, 0);
    // The next opening starts from the settings as they stand.
    Open();
    EXPECT_EQ(Box("txtMaxSize")->text(), u"5000"_s);
}

// The panels hold values that the controls cannot show, such as output 300 or display option 7.
// Filling the controls could trigger their change handlers, so the test makes sure that merely
// looking at a panel writes nothing back to its record.
TEST_F(Setup, OpeningAndSteppingStoreNothingIntoThePanels)
{
    V.Outputs[0].Dest = 300; // beyond the switcher's 8 outputs
    V.Outputs[0].Active = FlagFalse;
    V.Outputs[2].Active = FlagFalse; // switched off on the main window
    V.Outputs[3].DisplayOptions = 7;
    // A copy taken before opening. Qt's containers share their data until one side is written, so
    // later changes to V.Outputs do not reach it.
    const QVector<OutputRecord> before = V.Outputs;
    Open();
    // Output 300 has no entry in the list, so entry 0, "Undefined", is shown while the record
    // keeps 300.
    EXPECT_EQ(Outputs()->currentIndex(), 0);
    const struct {
        const char* button;
        int panel; // shown afterwards, from 0
        // The expected index in the output list. It equals the panel's Dest, apart from the first
        // panel, whose 300 is shown as 0.
        int entry;
    } steps[] = {
        { "cmdBack", 0, 0 }, // on the first: stays
        { "cmdForward", 1, 2 },
        { "cmdForward", 2, 3 },
        { "cmdEnd", 4, 5 },
        { "cmdForward", 4, 5 }, // on the last: stays
        { "cmdBack", 3, 4 },
        { "CmdStart", 0, 0 },
    };
    // Edit is pressed before each step so that the read-only check afterwards proves something.
    // This holds even for the steps at either end that stay on the same panel.
    for (const auto& s : steps) {
        Button("cmdEdit")->click(); // the next panel is read-only again
        Button(s.button)->click();
        EXPECT_EQ(Editor()->title(), u"Monitor Outputs (%1)"_s.arg(s.panel + 1)) << s.button;
        EXPECT_EQ(Outputs()->currentIndex(), s.entry) << s.button;
        EXPECT_EQ(Box("txtCustom")->text(), before[s.panel].Label) << s.button;
        // The fourth panel stores option 7, for which there is no button, so none may be checked.
        // The others show their stored option.
        EXPECT_EQ(CheckedOption("optDisplay", 3), s.panel == 3 ? -1 : before[s.panel].DisplayOptions) << s.button;
        EXPECT_TRUE(PanelReadOnly()) << s.button;
    }
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(V.Outputs[k].Dest, before[k].Dest) << k;
        EXPECT_EQ(V.Outputs[k].Active, before[k].Active) << k;
        EXPECT_EQ(V.Outputs[k].DisplayOptions, before[k].DisplayOptions) << k;
    }
    EXPECT_EQ(V.PanelsChanged, FlagFalse);
}

// Choices in the output list go straight into the panel's record, without waiting for Ok. Picking
// a real output also switches the panel on.
TEST_F(Setup, ChoosingTheOutputOfAPanel)
{
    V.Outputs[1].Active = FlagFalse;
    Open();
    // Moves to the second panel, so the changes are expected in V.Outputs[1].
    Button("cmdForward")->click();
    Button("cmdEdit")->click();
    EXPECT_TRUE(PanelEditable());
    Choose(Outputs(), 6);
    EXPECT_EQ(V.Outputs[1].Dest, 6);
    EXPECT_EQ(V.Outputs[1].Active, FlagTrue);
    EXPECT_EQ(V.PanelsChanged, FlagTrue);
    // Switched off by hand again, as the choice of output 6 has just set it; only so can the next
    // check show that "Undefined" leaves the flag alone.
    V.Outputs[1].Active = FlagFalse;
    Choose(Outputs(), 0);
    EXPECT_EQ(V.Outputs[1].Dest, UndefinedChannel);
    EXPECT_EQ(V.Outputs[1].Active, FlagFalse); // "Undefined" does not switch it off or on

    // Typed channel numbers: Enter selects, "u" selects Undefined, Esc the stored entry.
    Outputs()->setFocus();
    // The current entry's text is selected first so that the typed digit replaces it and is not
    // added to it.
    Outputs()->lineEdit()->selectAll();
    Type(Outputs(), u"4"_s);
    Key(Outputs(), Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(V.Outputs[1].Dest, 4);
    // Selecting by number switches the panel on just as picking from the list does.
    EXPECT_EQ(V.Outputs[1].Active, FlagTrue);
    EXPECT_EQ(Outputs()->currentText(), u"[0004] Out 4"_s);
    Outputs()->lineEdit()->selectAll();
    Type(Outputs(), u"9"_s); // beyond the 8 outputs: the stored one again
    Key(Outputs(), Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(Outputs()->currentText(), u"[0004] Out 4"_s);
    Outputs()->lineEdit()->selectAll();
    // The 7 is a valid output but is abandoned with Esc, so the stored output 4 must come back and
    // the record must not change.
    Type(Outputs(), u"7"_s);
    Key(Outputs(), Qt::Key_Escape, u"\x1b"_s);
    EXPECT_EQ(Outputs()->currentText(), u"[0004] Out 4"_s);
    EXPECT_EQ(V.Outputs[1].Dest, 4);
    // No Enter follows: the letter alone selects the entry and stores it.
    Type(Outputs(), u"u"_s);
    EXPECT_EQ(Outputs()->currentIndex(), 0);
    EXPECT_EQ(V.Outputs[1].Dest, UndefinedChannel);
    EXPECT_TRUE(dialog->isVisible());
    // By default an editable QComboBox adds entered text as a new entry on Enter. The count is
    // still nine, so none of the numbers typed above became an entry.
    EXPECT_EQ(Outputs()->count(), 9);
}

// The label is stored on Enter and on leaving the box, and also when a step button changes the
// panel while typing is unfinished. Esc brings back the last stored text.
TEST_F(Setup, DisplayOptionsAndTheCustomLabel)
{
    QApplication::setActiveWindow(nullptr);
    Open();
    // Qt gives keyboard focus to a widget in the active window, so the dialog is made active
    // before the label box asks for focus.
    QApplication::setActiveWindow(dialog);
    Button("cmdEdit")->click();
    Option("optDisplay", 2)->click();
    EXPECT_EQ(V.Outputs[0].DisplayOptions, DisplayCustomLabel);
    QLineEdit* label = Box("txtCustom");
    label->setFocus();
    label->selectAll();
    Type(label, u"Studio B"_s);
    Key(label, Qt::Key_Return, u"\r"_s);
    EXPECT_EQ(V.Outputs[0].Label, u"Studio B"_s);
    EXPECT_EQ(label->text(), u"Studio B"_s); // Enter adds no character
    EXPECT_TRUE(dialog->isVisible());
    Type(label, u" late"_s);
    // "Studio B" was stored by the Enter above, so Esc drops " late" and no more.
    Key(label, Qt::Key_Escape, u"\x1b"_s);
    EXPECT_EQ(label->text(), u"Studio B"_s);
    EXPECT_TRUE(dialog->isVisible()); // Esc is the box's, not the dialog's
    // A comma and quotes must be kept in the label exactly as typed.
    Type(label, u", \"2\""_s);
    Leave(label);
    EXPECT_EQ(V.Outputs[0].Label, u"Studio B, \"2\""_s);
    EXPECT_EQ(V.PanelsChanged, FlagTrue);

    // Typing, then a step by its access key (no focus moves): the text is
    // the panel's own, not the next panel's.
    label->setFocus();
    // The remaining checks depend on the box really having focus. Where the platform gives none,
    // the test ends here as skipped; the steps above have run by then.
    if (!label->hasFocus())
        GTEST_SKIP() << "no focus on this platform";
    Type(label, u"!"_s);
    // A click made in code leaves the focus in the label box, so no leave event stores the text.
    // The step itself has to store it into the first panel before it loads the second.
    Button("cmdForward")->click();
    EXPECT_EQ(V.Outputs[0].Label, u"Studio B, \"2\"!"_s);
    EXPECT_EQ(V.Outputs[1].Label, u"Label 2"_s);
    EXPECT_EQ(label->text(), u"Label 2"_s);
}

// Add puts the new panel at the end whichever one is shown; Insert puts it in front of the one
// shown. Both then show the new panel ready for editing. Removal shows a panel read-only and keeps
// the position, unless the last one was removed.
TEST_F(Setup, AddInsertAndRemove)
{
    Open();
    Button("cmdForward")->click();
    Button("cmdForward")->click();
    Button("cmdAdd")->click(); // while panel 3 of 5 is shown
    EXPECT_EQ(V.OutputCount, 6);
    EXPECT_EQ(Box("txtCount")->text(), u"6"_s);
    EXPECT_EQ(Editor()->title(), u"Monitor Outputs (6)"_s);
    // A new panel starts with no output, the label "None", display option 0 and no events.
    EXPECT_EQ(Outputs()->currentText(), u"Undefined"_s);
    EXPECT_EQ(Box("txtCustom")->text(), u"None"_s);
    EXPECT_EQ(CheckedOption("optDisplay", 3), 0);
    EXPECT_TRUE(PanelEditable());
    EXPECT_EQ(V.Outputs[5].EventCount, 0);
    EXPECT_EQ(V.PanelsChanged, FlagTrue);

    Button("CmdStart")->click();
    Button("CmdInsert")->click();
    EXPECT_EQ(Editor()->title(), u"Monitor Outputs (1)"_s);
    EXPECT_EQ(V.Outputs[0].Dest, UndefinedChannel);
    // The former first panel is now second, and the one with two events has gone from index 1 to
    // index 2.
    EXPECT_EQ(V.Outputs[1].Label, u"Label 1"_s);
    EXPECT_EQ(V.Outputs[2].EventCount, 2); // panel 2's events moved with it
    EXPECT_EQ(Box("txtCount")->text(), u"7"_s);
    EXPECT_TRUE(PanelEditable());

    // The last of the seven is the panel added above. Removing it leaves six, the last of which is
    // the original fifth, "Label 5".
    Button("cmdEnd")->click();
    Button("cmdRemove")->click(); // the last: the new last is shown
    EXPECT_EQ(Editor()->title(), u"Monitor Outputs (6)"_s);
    EXPECT_EQ(Box("txtCustom")->text(), u"Label 5"_s);
    EXPECT_TRUE(PanelReadOnly());
    Button("CmdStart")->click();
    // The second position now holds "Label 1", because the inserted panel is first. Removing it
    // brings "Label 2" into that place, with output 2 selected.
    Button("cmdForward")->click();
    Button("cmdRemove")->click(); // a middle one: the one that moved into its place
    EXPECT_EQ(Editor()->title(), u"Monitor Outputs (2)"_s);
    EXPECT_EQ(Box("txtCustom")->text(), u"Label 2"_s);
    EXPECT_EQ(Outputs()->currentIndex(), 2);
    EXPECT_EQ(Box("txtCount")->text(), u"5"_s);

    // Cancel keeps them: they were made in place.
    Button("cmdCancel")->click();
    EXPECT_EQ(V.OutputCount, 5);
    EXPECT_EQ(V.Outputs[0].Dest, UndefinedChannel);
    // Only Ok sets ConfigChanged; the panels report their change through the other flag, which
    // Cancel does not take back.
    EXPECT_EQ(V.ConfigChanged, FlagFalse);
    EXPECT_EQ(V.PanelsChanged, FlagTrue);
}

// The list holds between 1 and 128 panels. The buttons are disabled at the limits, so a click
// there cannot go past them.
TEST_F(Setup, TheListButtonsStopAtTheLimits)
{
    // The count and the list are separate and have to be changed together.
    V.OutputCount = 1;
    V.Outputs.resize(1);
    Open();
    EXPECT_FALSE(Button("cmdRemove")->isEnabled());
    EXPECT_TRUE(Button("cmdAdd")->isEnabled());
    // Starting from one panel, 127 clicks give 128.
    for (int k = 1; k < 128; ++k)
        Button("cmdAdd")->click();
    EXPECT_EQ(V.OutputCount, 128);
    EXPECT_FALSE(Button("cmdAdd")->isEnabled());
    EXPECT_FALSE(Button("CmdInsert")->isEnabled());
    EXPECT_TRUE(Button("cmdRemove")->isEnabled());
    // One removal brings the count to 127, which must enable Add again.
    Button("cmdRemove")->click();
    EXPECT_TRUE(Button("cmdAdd")->isEnabled());
}

// The schedule dialog works on V.SelectedOutput. An index that fits the panels is kept, even if
// the editor shows another panel; an index outside them is replaced by the panel shown. After a
// save the events file is written and the next event planned anew.
TEST_F(Setup, ConfigureScheduleWritesTheEventsAndReplansAfterASave)
{
    const struct {
        const char* what;
        qint16 selected;
        // Counted from 0, and so also the number of forward steps needed to get there.
        int shownPanel;
        bool saved;
        // The panel that the schedule dialog should be given. With five panels, index 7 is out of
        // range and the shown panel 3 takes its place.
        qint16 subject;
    } rows[] = {
        { "closed without saving", 1, 3, false, 1 },
        { "an event saved", 1, 3, true, 1 },
        { "the panel chosen is gone: the one shown", 7, 3, true, 3 },
        { "negative: the one shown", -1, 0, true, 0 },
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Deleted before each row, so that the file's presence afterwards can only come from this
        // row.
        QFile::remove(PathOf(u"ZALEvents.dat"_s));
        V.SelectedOutput = r.selected;
        V.ConfigChanged = FlagFalse;
        // Cleared so that planning becomes visible: a planned panel gets an event index in its
        // place.
        for (OutputRecord& o : V.Outputs)
            o.NextEvent = UndefinedChannel;
        Open();
        for (int k = 0; k < r.shownPanel; ++k)
            Button("cmdForward")->click();
        // The script answers while the click below is still running, so the row may be captured by
        // reference. At that moment the selected panel must already have been settled.
        dialogScript.Answer([&r](QDialog& d) {
            EXPECT_EQ(d.objectName(), u"Schedule"_s);
            EXPECT_EQ(V.SelectedOutput, r.subject);
            if (r.saved) {
                V.Outputs[r.subject].Events = { EventRecord { u"20:00:00"_s, FlagTrue, 0, 127 } };
                V.Outputs[r.subject].EventCount = 1;
                // This flag is what tells Setup that something was saved. The result code cannot,
                // as it is Accepted in both cases.
                V.ConfigChanged = FlagTrue;
            }
            return int(QDialog::Accepted);
        });
        Button("cmdConfigSchedule")->click();
        EXPECT_EQ(QFile::exists(PathOf(u"ZALEvents.dat"_s)), r.saved);
        // The saved schedule has a single event, so the planned index is 0. Without a save the
        // marker must still stand.
        EXPECT_EQ(V.Outputs[r.subject].NextEvent, r.saved ? 0 : UndefinedChannel);
        EXPECT_EQ(V.ConfigChanged, r.saved ? FlagTrue : FlagFalse); // left set for the opener
        EXPECT_TRUE(dialog->isVisible());
        dialog->hide();
    }
}

// The silence dialog is told the output by its number from 0, so output 1 is passed as 0 and
// output 5 as 4. When the list shows no valid output, 16383 is passed.
TEST_F(Setup, ConfigureSilenceDetectForTheOutputShown)
{
    const struct {
        const char* what;
        // Brings the dialog into the row's state after opening. Rows with nothing to do hold an
        // empty lambda, not an empty function, so the call needs no check.
        std::function<void()> show;
        const char* prepared;
    } rows[] = {
        { "output 1", [] {}, "SilenceDetect UpdateSilenceDetectConfig 0" },
        { "output 5", [this] { Button("cmdEnd")->click(); }, "SilenceDetect UpdateSilenceDetectConfig 4" },
        { "undefined",
            [this] {
                Button("cmdEdit")->click();
                Choose(Outputs(), 0);
            },
            "SilenceDetect UpdateSilenceDetectConfig 16383" },
        { "beyond the list", [] {}, "SilenceDetect UpdateSilenceDetectConfig 16383" },
        { "typed over",
            [this] {
                Button("cmdEdit")->click();
                // The typed 3 has not been confirmed with Enter, so it does not count as output 3,
                // nor does the panel's stored output stand in for it.
                Outputs()->setEditText(u"3"_s);
            },
            "SilenceDetect UpdateSilenceDetectConfig 16383" },
    };
    for (const auto& r : rows) {
        // Recognised by its text, because this record has to be changed before Open loads it; the
        // row's own function runs too late for that.
        if (qstrcmp(r.what, "beyond the list") == 0)
            V.Outputs[0].Dest = 300;
        Open();
        r.show();
        dialogScript.Answer([](QDialog&) { return int(QDialog::Rejected); });
        Button("CmdConfigure")->click();
        // The order matters: the dialog is loaded, then told its output, and only then activated.
        EXPECT_EQ(log,
            (QStringList { u"SilenceDetect Form_Load"_s, QString::fromLatin1(r.prepared),
                u"SilenceDetect Form_Activate"_s }))
            << r.what;
        EXPECT_TRUE(dialog->isVisible()) << r.what;
        // Two of the rows leave another output in the record, so the first panel gets output 1
        // back for the next row.
        V.Outputs[0].Dest = 1;
    }
}

TEST_F(Setup, TheShowButtonsOpenTheShowEditorAndThePoolPicker)
{
    V.ProgramMode = ProgramModeShow;
    // A show other than the first, so that the check in the first answer proves that the button
    // resets it to 0 before the editor opens.
    V.CurrentShow = 4;
    Open();
    dialogScript.Answer([](QDialog& d) {
        EXPECT_EQ(d.objectName(), u"Shows"_s);
        EXPECT_EQ(V.CurrentShow, 0);
        return int(QDialog::Accepted);
    });
    Button("cmdConfigShow")->click();
    // The picker serves more than one purpose, so its mode must be set before it opens. The check
    // runs while it is open.
    dialogScript.Answer([](QDialog& d) {
        EXPECT_EQ(d.objectName(), u"ChannelSelect"_s);
        EXPECT_EQ(V.ChannelSelectMode, ChannelSelectSilenceOutputs);
        V.PoolChanged = FlagTrue; // as the picker's Ok
        return int(QDialog::Accepted);
    });
    Button("cmdShowMonOutConfig")->click();
    EXPECT_EQ(dialogScript.shown.size(), 2);
    EXPECT_TRUE(dialog->isVisible());
    Button("cmdCancel")->click();
    // The pool was changed by the picker's own Ok. Cancelling Setup afterwards must not clear that
    // flag, nor set the one for the configuration.
    EXPECT_EQ(V.PoolChanged, FlagTrue);
    EXPECT_EQ(V.ConfigChanged, FlagFalse);
    EXPECT_EQ(dialogScript.shown.value(0).Owner, nullptr);
}

// The counts promise more channels than there are names. Loading has to report this and still fill
// the controls that come later, or Ok would store wrong values for the view and mode.
TEST_F(Setup, ShortNameTablesAreReportedAndLoadingGoesOn)
{
    V.RelayCount = 6; // four names
    V.SwitcherOutputCount = 10; // eight names
    V.AlarmRelay = 6;
    V.Outputs[0].Dest = 10;
    V.DefaultView = DefaultViewLarge;
    V.ProgramMode = ProgramModeShow;
    Open();
    // Two short tables, relays and outputs, make two reports; a report for every nameless channel
    // would give more.
    EXPECT_EQ(QString::fromLatin1(ErrorLog()).count(u"Error Initialzing Form"_s), 2) << ErrorLog().toStdString();
    // Relay 6 and output 10 are within the counts but have no name, so the number stands alone
    // after loading.
    EXPECT_EQ(C<QComboBox>("cmbRelay")->currentText(), u"[0006] "_s);
    EXPECT_EQ(Outputs()->currentText(), u"[0010] "_s);
    EXPECT_EQ(CheckedOption("optView", 2), 1);
    EXPECT_EQ(CheckedOption("optProgramMode", 2), 1);
    Button("cmdOk")->click();
    EXPECT_EQ(V.AlarmRelay, 6);
    EXPECT_EQ(V.DefaultView, DefaultViewLarge);
}

TEST_F(Setup, Screenshots)
{
    V.OutputAlphas[0] = u"PGM L"_s;
    V.Outputs[0].Label = u"Morning Show Studio"_s;
    V.Outputs[0].DisplayOptions = DisplayCustomLabel;
    Open();
    // Saving a picture does not create folders, so the path is made first. The macro is a string
    // literal, which lets the file names below be joined to it at compile time.
    QDir().mkpath(QStringLiteral(QM_SCREENSHOT_DIR));
    const QString outputs = QStringLiteral(QM_SCREENSHOT_DIR "/setup-output-monitor.png");
    EXPECT_TRUE(dialog->grab().save(outputs)) << outputs.toStdString();
    Button("cmdEdit")->click();
    const QString editing = QStringLiteral(QM_SCREENSHOT_DIR "/setup-editing.png");
    EXPECT_TRUE(dialog->grab().save(editing)) << editing.toStdString();
    // The option lays the dialog out at once, so the third picture shows the other mode without an
    // Ok.
    Option("optProgramMode", 1)->click();
    const QString shows = QStringLiteral(QM_SCREENSHOT_DIR "/setup-show-monitor.png");
    EXPECT_TRUE(dialog->grab().save(shows)) << shows.toStdString();
}

} // namespace
