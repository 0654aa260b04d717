// The settings window shows and stores the settings record field by field, byte for byte, never creates it by reading,
// accepts only a real IPv4 address and a port the record can hold, and warns when the record cannot be written.
#include "support/ShellFixture.h"

#include "support/EventLoop.h"
#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "platform/base/FileFault.h"
#include "platform/base/Journal.h"
#include "platform/ui/Windows.h"
#include "shell/Background.h"
#include "shell/Begin.h"
#include "shell/Setting.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <QtEndian>

namespace
{

// Builds a settings record as consecutive little-endian 16-bit fields, two bytes each; the
// six-field records used here are 12 bytes.
QByteArray record(std::initializer_list<qint16> fields)
{
    QByteArray bytes;
    for (qint16 f : fields) {
        char raw[2];
        // qToLittleEndian writes the same bytes whatever the host byte order, so the expected file
        // contents are fixed.
        qToLittleEndian<qint16>(f, raw);
        bytes.append(raw, 2);
    }
    return bytes;
}

} // namespace

class SettingTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The backdrop's timer is stopped so it does not run during a test.
        Windows::Load<Background>().Timer1.setEnabled(false);
    }

    // The panel as the main menu shows it.
    static Setting& shownPanel()
    {
        // Loading alone is not enough: an option selected while the panel is hidden neither
        // applies nor stores, so tests of storing need it shown.
        Setting& panel = Windows::Load<Setting>();
        panel.Show();
        return panel;
    }

    static const QString settingsFile;
};

// A name relative to the program folder; writeFile, readFile and path resolve it inside the test
// folder.
const QString SettingTest::settingsFile = QStringLiteral("Setting.zem");

// Sizes, captions, tooltips and positions are checked against fixed values, along with the Tab
// order of the controls.
TEST_F(SettingTest, ControlsStandAsDesigned)
{
    Setting& s = Windows::Load<Setting>();
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 4920);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 5655);
    EXPECT_EQ(s.Label3.Caption(), QStringLiteral("Setting"));
    EXPECT_EQ(s.Label2(1).Caption(), QStringLiteral("Background"));
    EXPECT_EQ(s.Label2(0).Caption(), QStringLiteral("The IP and port of your teacher's computer"));
    EXPECT_EQ(s.Label2(2).Caption(), QStringLiteral("Port number"));
    EXPECT_EQ(s.Label2(3).Caption(), QStringLiteral("Vertify files for lessons"));
    EXPECT_EQ(s.Label1.Caption(), QStringLiteral("IP"));
    EXPECT_EQ(s.Option1(0).Caption(), QStringLiteral("Full screen"));
    EXPECT_EQ(s.Option1(1).Caption(), QStringLiteral("Show taskbar"));
    EXPECT_EQ(s.Option1(2).Caption(), QStringLiteral("Hide"));
    EXPECT_EQ(s.Option1(2).Top(), 1800);
    EXPECT_EQ(s.Command1.Caption(), QStringLiteral("Set"));
    EXPECT_EQ(s.Command2.Caption(), QStringLiteral("Start"));
    EXPECT_EQ(s.Text3.MaxLength(), 4);
    EXPECT_EQ(s.Text4.toolTip(), QStringLiteral(" The IP of your tutor"));
    EXPECT_EQ(s.Text3.toolTip(),
        QStringLiteral(" The Port (You can input any integer >0 here, but it must equal to its counterpart on your "
                       "tutor's computer.)"));
    EXPECT_EQ(s.Text4.Left(), 690);
    EXPECT_EQ(s.Text3.Left(), 1440);
    EXPECT_EQ(s.ProgressBar1.Width(), 3465);

    // Tab order: the options, the address, the port, "Set", then "Start".
    const QList<QWidget*> expected { &s.Option1(0), &s.Option1(1), &s.Option1(2), &s.Text4, &s.Text3, &s.Command1,
        &s.Command2 };
    // Labels and other widgets with Qt::NoFocus are skipped, so each expected widget's next
    // focusable widget must be the following entry.
    for (int i = 0; i + 1 < expected.size(); ++i) {
        QWidget* next = expected[i]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        EXPECT_EQ(next, expected[i + 1]) << i;
    }
}

// With no settings file the panel shows full screen, an empty address and port 1980 with Set
// disabled, and allFiles stays empty, so loading wrote nothing.
TEST_F(SettingTest, FirstRunShowsTheDefaultsAndCreatesNothing)
{
    Setting& s = Windows::Load<Setting>();
    EXPECT_TRUE(s.Option1(0).Value());
    EXPECT_EQ(s.Text4.Text(), QString());
    EXPECT_EQ(s.Text3.Text(), QStringLiteral("1980"));
    EXPECT_FALSE(s.Command1.isEnabled());
    EXPECT_TRUE(allFiles().isEmpty());
}

TEST_F(SettingTest, LoadShowsTheStoredRecord)
{
    struct Case {
        QByteArray bytes;
        int option;
        const char* address;
        const char* port;
    };
    // Field order is mode, the four address bytes, then port; a stored port of 0 shows the default
    // 1980.
    const Case cases[] = {
        { record({ 1, 192, 168, 0, 1, 2000 }), 1, "192.168.0.1", "2000" },
        { record({ 2, 10, 0, 0, 7, 0 }), 2, "10.0.0.7", "1980" },
        // An address never set shows empty.
        { record({ 0, 0, 0, 0, 0, 80 }), 0, "", "80" },
        // A damaged mode selects "Hide", as the backdrop treats it.
        { record({ 7, 1, 2, 3, 4, 5 }), 2, "1.2.3.4", "5" },
        { record({ -1, 1, 2, 3, 4, 5 }), 2, "1.2.3.4", "5" },
        // A negative port is no port: the filter empties the box.
        { record({ 0, 1, 2, 3, 4, -5 }), 0, "1.2.3.4", "" },
        // A short file: the missing bytes read as zeros.
        { record({ 1, 10 }), 1, "10.0.0.0", "1980" },
        { QByteArray("\x01", 1), 1, "", "1980" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Bytes after the record are kept; a short file has none.
        const QByteArray file = c.bytes.size() == 12 ? c.bytes + QByteArray("tail") : c.bytes;
        writeFile(settingsFile, file);
        // The backdrop's height is taken before the load to show that selecting the stored option
        // applied nothing.
        const double backdropHeight = Windows::Loaded<Background>()->Height();
        Setting& s = Windows::Load<Setting>();
        for (int k = 0; k <= 2; ++k)
            EXPECT_EQ(s.Option1(k).Value(), k == c.option) << k;
        EXPECT_EQ(s.Text4.Text(), QString::fromLatin1(c.address));
        EXPECT_EQ(s.Text3.Text(), QString::fromLatin1(c.port));
        EXPECT_FALSE(s.Command1.isEnabled());
        // Selecting the stored option while the panel is hidden applies and stores nothing.
        EXPECT_EQ(readFile(settingsFile), file);
        EXPECT_DOUBLE_EQ(Windows::Loaded<Background>()->Height(), backdropHeight);
        Windows::Unload<Setting>();
    }
}

TEST_F(SettingTest, PortFilterKeepsOnlyPortsTheRecordCanHold)
{
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Accepted ports include signs, exponents and &H/&O prefixes; worked numbers: "1e4" is 10000
    // and fits a qint16, "4e4" is 40000 and exceeds 32767, "&H50" is 80, "5e-1" is 0.5 and not
    // whole, and "&O8" has a digit outside base 8.
    const Case cases[] = {
        { "80", "80" },
        { "9999", "9999" },
        { "1", "1" },
        { "0", "" },
        { "8a", "" },
        { "a", "" },
        { ".", "" },
        { "1.5", "" },
        { " ", "" },
        { "8 0", "" },
        { " 80", "" },
        { "-5", "" },
        { "+80", "+80" },
        { "8e1", "8e1" },
        { "&H50", "&H50" },
        { "&HZ", "" },
        { "5e-1", "" },
        { "1e4", "1e4" },
        // Beyond the record's 16-bit field.
        { "4e4", "" },
        { "1e5", "" },
        { "9e99", "" },
        { "1e", "" },
        { "e1", "" },
        // Digits of other scripts are no port.
        { "８０", "" },
        // Around a number the numeric test passes over blanks and tabs only.
        { "\t80", "\t80" },
        { "80\t", "80\t" },
        { "\xe3\x80\x80"
          "80",
            "" },
        { "80\xc2\xa0", "" },
        { "\n80", "" },
        // After the prefix, digits of its base only.
        { "&H+5", "" },
        { "&H\t5", "" },
        { "&O17", "&O17" },
        { "&O8", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Setting& s = Windows::Load<Setting>();
        ASSERT_FALSE(s.Command1.isEnabled());
        // The filter runs on setText, so the box can be read back right after.
        s.Text3.setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(s.Text3.Text(), QString::fromUtf8(c.shown));
        // Only an accepted port enables "Set"; a rejected one leaves it as it was.
        EXPECT_EQ(s.Command1.isEnabled(), *c.shown != '\0');
        Windows::Unload<Setting>();
    }
}

// A bad character clears the whole box, not just the last one typed, and Set keeps the enabled
// state from the accepted "80".
TEST_F(SettingTest, RejectedPortEmptiesTheWholeBoxAndKeepsSetEnabled)
{
    Setting& s = Windows::Load<Setting>();
    s.Text3.setText(QStringLiteral("80"));
    ASSERT_TRUE(s.Command1.isEnabled());
    s.Text3.setText(QStringLiteral("80x"));
    EXPECT_EQ(s.Text3.Text(), QString());
    EXPECT_TRUE(s.Command1.isEnabled());
}

// The address is not validated while typing; any change enables Set and the check waits for the
// click.
TEST_F(SettingTest, AnyChangeOfTheAddressEnablesSet)
{
    Setting& s = Windows::Load<Setting>();
    s.Text4.setText(QStringLiteral("not an address"));
    EXPECT_TRUE(s.Command1.isEnabled());
}

// IsValidIP needs exactly four dot-separated plain decimal numbers from 0 to 255; leading zeros
// pass, while signs, prefixes, exponents, fullwidth digits, commas and blanks inside fail.
TEST_F(SettingTest, AddressIsFourDecimalNumbersUpTo255)
{
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        { "192.168.0.1", true },
        { "0.0.0.0", true },
        { "255.255.255.255", true },
        { "010.1.1.1", true },
        { "192.168.0", false },
        { "1.2.3.4.5", false },
        { "1.2.3.4.5.6", false },
        { "1..2.3", false },
        { ".1.2.3", false },
        { "1.2.3.4.", false },
        { "1 .2.3.4", false },
        { "1000.1.1.1", false },
        { "", false },
        { "256.1.1.1", false },
        { "999.1.1.1", false },
        { "1.2.3.300", false },
        { "-1.2.3.4", false },
        { "+1.2.3.4", false },
        { "&H1.2.3.4", false },
        { "1e2.1.1.1", false },
        { "1e5.1.1.1", false },
        { "a.b.c.d", false },
        { "１.2.3.4", false },
        { "1,2.3.4", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Setting::IsValidIP(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST_F(SettingTest, SetStoresAddressAndPortAndKeepsTheRestOfTheFile)
{
    // Mode 2 and a tail are stored first so that Set can be shown to replace only address and
    // port.
    writeFile(settingsFile, record({ 2, 1, 2, 3, 4, 5 }) + QByteArray("tail"));
    MsgBoxRecorder boxes;
    Setting& s = shownPanel();
    // Blanks around the address are not stored.
    s.Text4.setText(QStringLiteral(" 10.0.0.7 "));
    s.Text3.setText(QStringLiteral("2007"));
    s.Command1.click();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    // The mode stays 2, address and port are replaced and the tail survives; after a successful
    // store Set is disabled again.
    EXPECT_EQ(readFile(settingsFile), record({ 2, 10, 0, 0, 7, 2007 }) + QByteArray("tail"));
    EXPECT_FALSE(s.Command1.isEnabled());
}

TEST_F(SettingTest, OnlyBlanksAroundTheAddressAreDropped)
{
    struct Case {
        const char* address;
        const char* port;
        QByteArray stored; // empty: refused with the address message
    };
    // Only plain spaces are trimmed from the address; a tab, an ideographic space or a no-break
    // space there is refused, while a tab before the port passes the port test.
    const Case cases[] = {
        { "  10.0.0.7  ", "81", record({ 0, 10, 0, 0, 7, 81 }) },
        { "10.0.0.7", "\t81", record({ 0, 10, 0, 0, 7, 81 }) },
        { "\t10.0.0.7", "81", {} },
        { "10.0.0.7\t", "81", {} },
        { "10.0.0.7\xe3\x80\x80", "81", {} },
        { "\xc2\xa0"
          "10.0.0.7",
            "81", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // The file is removed first so a refused case can prove it created nothing.
        QFile::remove(path(settingsFile));
        MsgBoxRecorder boxes;
        Setting& s = shownPanel();
        s.Text4.setText(QString::fromUtf8(c.address));
        s.Text3.setText(QString::fromUtf8(c.port));
        s.Command1.click();
        if (c.stored.isEmpty()) {
            ASSERT_EQ(boxes.boxes.size(), 1);
            EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("Input a correct IP, please!"));
            EXPECT_FALSE(QFile::exists(path(settingsFile)));
        } else {
            EXPECT_TRUE(boxes.boxes.isEmpty());
            EXPECT_EQ(readFile(settingsFile), c.stored);
        }
        Windows::Unload<Setting>();
    }
}

TEST_F(SettingTest, SetWithoutAFileWritesOneRecord)
{
    MsgBoxRecorder boxes;
    Setting& s = shownPanel();
    s.Text4.setText(QStringLiteral("127.0.0.1"));
    s.Command1.click();
    // Without a file exactly one 12-byte record is written: mode 0, the address and the default
    // port 1980, and no other file.
    EXPECT_EQ(readFile(settingsFile), record({ 0, 127, 0, 0, 1, 1980 }));
    EXPECT_EQ(allFiles(), QStringList { settingsFile });
}

TEST_F(SettingTest, StoredEmptyAddressShowsEmptyAtTheNextLoad)
{
    MsgBoxRecorder boxes;
    Setting& s = shownPanel();
    s.Text4.setText(QStringLiteral("0.0.0.0"));
    s.Text3.setText(QStringLiteral("81"));
    s.Command1.click();
    Windows::Unload<Setting>();
    Setting& again = Windows::Load<Setting>();
    EXPECT_EQ(again.Text4.Text(), QString());
    EXPECT_EQ(again.Text3.Text(), QStringLiteral("81"));
}

TEST_F(SettingTest, SetRefusesABadAddressOrAnEmptyPort)
{
    struct Case {
        const char* address;
        const char* port;
        const char* message;
    };
    const Case cases[] = {
        { "192.168.0", "80", "Input a correct IP, please!" },
        { "300.1.1.1", "80", "Input a correct IP, please!" },
        // The address is tested first: an empty one stops a change of the port alone.
        { "", "80", "Input a correct IP, please!" },
        { "", "", "Input a correct IP, please!" },
        { "192.168.0.1", "", "Input a port, please!" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        MsgBoxRecorder boxes;
        Setting& s = shownPanel();
        s.Text4.setText(QString::fromLatin1(c.address));
        s.Text3.setText(QString::fromLatin1(c.port));
        // Set is enabled by hand so the click reaches the checks even where the typed values would
        // not have enabled it.
        s.Command1.setEnabled(true);
        s.Command1.click();
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, QString::fromLatin1(c.message));
        // Each warning in this file uses style 48 and the title "Warning".
        EXPECT_EQ(boxes.boxes.at(0).style, 48);
        EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Warning"));
        EXPECT_TRUE(s.Command1.isEnabled());
        // A refused Set leaves Set enabled and writes no file.
        EXPECT_TRUE(allFiles().isEmpty());
        Windows::Unload<Setting>();
    }
}

TEST_F(SettingTest, ScreenModeOptionAppliesAndStoresAtOnce)
{
    writeFile(settingsFile, record({ 0, 192, 168, 0, 1, 2000 }) + QByteArray("tail"));
    MsgBoxRecorder boxes;
    Setting& s = shownPanel();
    Background& backdrop = *Windows::Loaded<Background>();
    s.Option1(1).click();
    EXPECT_TRUE(backdrop.Visible());
    // Choosing option 1 applies at once: the backdrop stays visible and its height becomes 11520 -
    // 494.
    EXPECT_DOUBLE_EQ(backdrop.Height(), 11520 - 494);
    // Only the first field changes, from 0 to 1; address, port and tail are kept.
    EXPECT_EQ(readFile(settingsFile), record({ 1, 192, 168, 0, 1, 2000 }) + QByteArray("tail"));
    s.Option1(2).click();
    // Option 2 hides the backdrop and stores mode 2 just as directly.
    EXPECT_FALSE(backdrop.Visible());
    EXPECT_EQ(readFile(settingsFile), record({ 2, 192, 168, 0, 1, 2000 }) + QByteArray("tail"));
    // "Set" does not store the mode, and the mode does not wait for "Set".
    EXPECT_FALSE(s.Command1.isEnabled());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(SettingTest, BackdropShownAgainLeavesTheMenusAboveIt)
{
    Background& backdrop = *Windows::Loaded<Background>();
    backdrop.Show();
    Begin& menu = Windows::Load<Begin>();
    menu.Timer1.setEnabled(false);
    menu.Show(&backdrop);
    Setting& s = Windows::Load<Setting>();
    s.Show(&menu);
    s.activateWindow();
    // Activation arrives through the event loop, so the test waits until the panel is the active
    // window.
    ASSERT_EVENTUALLY_EQ(QApplication::activeWindow(), static_cast<QWidget*>(&s), 10000);
    s.Option1(2).click();
    ASSERT_FALSE(backdrop.Visible());
    StartJournal();
    // Going from hidden to full screen shows the backdrop; the journal must then record Begin
    // raised before Setting, which keeps both menus above it.
    s.Option1(0).click();
    EXPECT_TRUE(backdrop.Visible());
    // Once the backdrop is on screen.
    ASSERT_EVENTUALLY_EQ(JournalEntries().filter(QStringLiteral("Raise ")),
        QStringList({ QStringLiteral("Raise Begin"), QStringLiteral("Raise Setting") }), 10000);
    StopJournal();
    // After the raises the panel must be the active window again.
    ASSERT_EVENTUALLY_EQ(QApplication::activeWindow(), static_cast<QWidget*>(&s), 10000);
    // Switching between the two visible modes raises nothing.
    StartJournal();
    // Option 1 after option 0 keeps the backdrop visible, so no raise may be recorded.
    s.Option1(1).click();
    QCoreApplication::processEvents();
    StopJournal();
    EXPECT_TRUE(JournalEntries().filter(QStringLiteral("Raise ")).isEmpty());
}

TEST_F(SettingTest, FailedWriteWarnsAndKeepsWhatWasTyped)
{
    // A folder in the file's place can be neither read nor replaced.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(settingsFile));
    MsgBoxRecorder boxes;
    Setting& s = shownPanel();
    EXPECT_TRUE(s.Option1(0).Value());
    s.Text4.setText(QStringLiteral("10.0.0.7"));
    s.Text3.setText(QStringLiteral("2007"));
    s.Command1.click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).style, 48);
    EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Warning"));
    // The message names the full path under AppFolder; the typed address and port remain and Set
    // stays enabled for another try.
    EXPECT_EQ(boxes.boxes.at(0).text,
        QStringLiteral("The file ") + AppFolder + QStringLiteral("Setting.zem could not be saved!"));
    EXPECT_EQ(s.Text4.Text(), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(s.Text3.Text(), QStringLiteral("2007"));
    EXPECT_TRUE(s.Command1.isEnabled());
}

TEST_F(SettingTest, ProgramFolderThatCannotBeWrittenGivesDefaultsAndWarnings)
{
    // The program folder lies below an ordinary file, so nothing can be made in it.
    writeFile(QStringLiteral("blocker"), QByteArray("x"));
    // AppFolder is made to point inside a regular file, so no file can be made there.
    AppFolder = path(QStringLiteral("blocker")) + QLatin1Char('/');
    MsgBoxRecorder boxes;
    Setting& s = shownPanel();
    EXPECT_TRUE(s.Option1(0).Value());
    EXPECT_EQ(s.Text3.Text(), QStringLiteral("1980"));

    s.Option1(1).click();
    s.Text4.setText(QStringLiteral("10.0.0.7"));
    s.Command1.click();
    // Across the option click and Set two warnings are recorded, each naming the settings file.
    ASSERT_EQ(boxes.boxes.size(), 2);
    for (const ShownBox& box : boxes.boxes) {
        EXPECT_EQ(box.title, QStringLiteral("Warning"));
        EXPECT_TRUE(box.text.contains(QStringLiteral("Setting.zem")));
    }
    // The mode is in force for this run all the same.
    EXPECT_DOUBLE_EQ(Windows::Loaded<Background>()->Height(), 11520 - 494);
    EXPECT_TRUE(s.Option1(1).Value());
}

TEST_F(SettingTest, ReadOnlyProgramFolderWarns)
{
    writeFile(settingsFile, record({ 0, 1, 2, 3, 4, 5 }));
    // Writes into the program folder fail as they do in a read-only folder.
    const QString folder = m_dir.path() + QLatin1Char('/');
    // Only write access under the test folder fails; reads still succeed, so the panel loads the
    // stored record.
    SetFileFault([folder](const QString& at, FileAccess access) {
        return at.startsWith(folder) && access == FileAccess::Write;
    });
    MsgBoxRecorder boxes;
    Setting& s = shownPanel();
    s.Text3.setText(QStringLiteral("81"));
    s.Command1.click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Warning"));
    // The refused write leaves the file with its earlier bytes.
    EXPECT_EQ(readFile(settingsFile), record({ 0, 1, 2, 3, 4, 5 }));
}

TEST_F(SettingTest, ASaveFailingOnAFullDiskOrARefusedRenameWarnsAndKeepsTheFile)
{
    writeFile(settingsFile, record({ 0, 1, 2, 3, 4, 5 }));
    const QString file = AppFolder + QStringLiteral("Setting.zem");
    for (const FileAccess fault : { FileAccess::Store, FileAccess::Replace }) {
        // Each round fails only one kind of access, Store or Replace, and only for the settings
        // file's path.
        SetFileFault([file, fault](const QString& at, FileAccess access) { return at == file && access == fault; });
        MsgBoxRecorder boxes;
        Setting& s = shownPanel();
        s.Text3.setText(QStringLiteral("81"));
        s.Command1.click();
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Warning"));
        EXPECT_TRUE(boxes.boxes.at(0).text.contains(QStringLiteral("Setting.zem")));
        // Whichever step fails, the file keeps its earlier record.
        EXPECT_EQ(readFile(settingsFile), record({ 0, 1, 2, 3, 4, 5 }));
        // Unloading makes the next round load a fresh panel that reads the file again.
        Windows::Unload<Setting>();
    }
}

TEST_F(SettingTest, FocusOnABoxSelectsItsWholeText)
{
    Setting& s = Windows::Load<Setting>();
    s.Text4.setText(QStringLiteral("10.0.0.7"));
    s.Show();
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s, 2000));
    // Two rounds show the whole text is selected each time focus returns, not only on the first
    // focus.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.Text3.SetFocus());
        EXPECT_EQ(s.Text3.SelStart(), 0);
        EXPECT_EQ(s.Text3.SelLength(), 4);
        ASSERT_TRUE(s.Text4.SetFocus());
        EXPECT_EQ(s.Text4.SelStart(), 0);
        EXPECT_EQ(s.Text4.SelLength(), 8);
    }
}

TEST_F(SettingTest, MouseMoveOverThePanelClearsTheMenusHover)
{
    Begin& menu = Windows::Load<Begin>();
    menu.Timer1.setEnabled(false);
    // The menu is put into a hovered state through its own handler, with its timer stopped so it
    // does not run during the test.
    menu.SelectedItem = 3;
    menu.Image3_MouseMove(1);
    Setting& s = Windows::Load<Setting>();
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // A plain move with no buttons, sent straight to the panel, must reset the menu's HoveredItem
    // to 0.
    QCoreApplication::sendEvent(&s, &move);
    EXPECT_EQ(menu.HoveredItem, 0);
}
