/*
 * The settings panel. setupControls lays out the controls and wires their events, and Form_Load
 * fills them from the stored settings record. The option buttons pass the screen mode on to the
 * backdrop. The address and port boxes enable "Set", which validates them and writes them into the
 * record, keeping its other fields. "Start" walks seven steps of lesson files, advancing a
 * progress bar, and reports lessons whose files are missing. portValue is shared by the port box's
 * filter and by "Set".
 */
#include "shell/Setting.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/NumericText.h"
#include "core/Pinyin.h"
#include "core/ui/SettingsRecord.h"
#include "platform/base/Paths.h"
#include "platform/base/Rounding.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "shell/Background.h"
#include "shell/Begin.h"

#include <QPointer>
#include <QTimer>
#include <cmath>
#include <limits>
#include <optional>

namespace
{

// A port the record can hold: a whole number from 1 to the top of its 16-bit field.
std::optional<qint16> portValue(const QString& text)
{
    // Spaces and points are rejected before parsing, so " 80" and "80.5" both fail.
    if (text.contains(QLatin1Char(' ')) || text.contains(QLatin1Char('.')))
        return std::nullopt;
    const std::optional<double> value = NumericValue(text);
    if (!value || *value < 1 || *value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    // The range is checked again after rounding. "32767" passes, while "32768" and "0" give
    // nothing.
    const std::int64_t rounded = RoundHalfEven(*value);
    if (rounded < 1 || rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(rounded);
}

// The lesson-file check: one family of files per step, over its range of lessons.
struct CheckStep {
    int first;
    int last;
    QString (*file)(int lesson);
    const char* words; // the words of the report's paragraph
};

// Lessons checked: three steps of 140, then 60, 80, 60 and 60, which is 680 in all, matching
// CheckCount.
const CheckStep CheckSteps[7] = {
    { 1, 140, LessonTextFile, " miss file lifr.zem" },
    { 1, 140, LessonWordsFile, " miss file icwp.zem" },
    { 1, 140, LessonQuestionsFile, " miss file ogae.zem" },
    { 81, 140, LessonTimingsFile, " miss file yeap.zem" },
    { 1, 80, [](int lesson) { return LessonLineRecording(lesson, 1); }, " have no sound files for text." },
    { 81, 140, ListeningRecording, " have no sound files for text." },
    { 81, 140, [](int lesson) { return ListeningPicture(lesson, 1); }, " miss file 1.jpg" },
};
constexpr int CheckCount = 680;
// The index of the LessonQuestionsFile step in CheckSteps.
constexpr int QuestionStep = 2;
// Below this lesson the learner is not told about the question files of later lessons.
constexpr int QuestionLesson = 70;

} // namespace

Setting::Setting()
    : Form(QStringLiteral("Setting"))
{
    setupControls();
}

void Setting::setupControls()
{
    setBorderStyle(0);
    setBackColor(0xFFFFFF);
    setClientSize(4920, 5655);

    Label3.setFont(QStringLiteral("Microsoft Sans Serif"), 12);
    Label3.Move(420, 420, 765, 300);
    Label3.setCaption(QStringLiteral("Setting"));

    Label2(1).Move(420, 960, 1020, 195);
    Label2(1).setFontBold(true);
    Label2(1).setCaption(QStringLiteral("Background"));
    Label2(0).Move(420, 2280, 3660, 195);
    Label2(0).setFontBold(true);
    Label2(0).setCaption(QStringLiteral("The IP and port of your teacher's computer"));
    Label2(2).Move(420, 3060, 855, 195);
    Label2(2).setCaption(QStringLiteral("Port number"));
    Label2(3).Move(420, 3630, 1920, 195);
    Label2(3).setFontBold(true);
    Label2(3).setCaption(QStringLiteral("Vertify files for lessons"));

    const char* const modes[3] = { "Full screen", "Show taskbar", "Hide" };
    for (int k = 0; k <= 2; ++k) {
        Option1(k).setCaption(QString::fromLatin1(modes[k]));
        // Each option is 270 twips below the previous one.
        Option1(k).Move(420, 1260 + 270 * k, 1515, 255);
    }
    Option1.on(&OptionButton::Click, [this](int Index) { Option1_Click(Index); });

    Label1.Move(420, 2670, 150, 195);
    Label1.setCaption(QStringLiteral("IP"));
    Text4.Move(690, 2610, 1395, 315);
    Text4.setToolTip(QStringLiteral(" The IP of your tutor"));
    Text4.Change = [this] { Text4_Change(); };
    Text4.GotFocus = [this] { selectAll(Text4); };
    Text3.Move(1440, 3000, 645, 315);
    Text3.setMaxLength(4);
    Text3.setText(QString::number(DefaultTutorPort));
    Text3.setToolTip(QStringLiteral(" The Port (You can input any integer >0 here, but it must equal to its "
                                    "counterpart on your tutor's computer.)"));
    Text3.Change = [this] { Text3_Change(); };
    Text3.GotFocus = [this] { selectAll(Text3); };
    Command1.setCaption(QStringLiteral("Set"));
    Command1.Move(2370, 3030, 795, 285);
    Command1.Click = [this] { Command1_Click(); };

    ProgressBar1.Move(390, 3990, 3465, 315);
    Command2.setCaption(QStringLiteral("Start"));
    Command2.Move(3960, 3990, 885, 285);
    Command2.Click = [this] { Command2_Click(); };

    // The labels take their text's width in our fonts.
    for (Label* label : { &Label3, &Label2(0), &Label2(1), &Label2(2), &Label2(3), &Label1 })
        label->setAutoSize(true);

    // Tab order runs through the three options, the address, the port, "Set" and "Start".
    setTabOrder(&Option1(0), &Option1(1));
    setTabOrder(&Option1(1), &Option1(2));
    setTabOrder(&Option1(2), &Text4);
    setTabOrder(&Text4, &Text3);
    setTabOrder(&Text3, &Command1);
    setTabOrder(&Command1, &Command2);
}

void Setting::Form_Load()
{
    // Read without creating the file: a missing one reads as zeros.
    const SettingsRecord record = ReadSettingsRecord();

    // A damaged mode has no option of its own; the backdrop hides itself for it.
    const int mode = record.ScreenMode >= 0 && record.ScreenMode <= 2 ? record.ScreenMode : 2;
    Option1(mode).setValue(true);

    const QString address = TutorAddressText(record);
    // The all-zero address of an empty record is shown as an empty box.
    Text4.setText(address == QLatin1String("0.0.0.0") ? QString() : address);
    Text3.setText(QString::number(TutorPortOrDefault(record)));

    // Disabled last, because setting the texts above can run the Change handlers that enable it.
    Command1.setEnabled(false);
}

void Setting::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    if (Begin* menu = Windows::Loaded<Begin>())
        menu->Form_MouseMove(Button, Shift, X, Y);
}

// Runs also when the load selects the stored mode; only a visible panel applies it.
void Setting::Option1_Click(int Index)
{
    if (!Visible())
        return;
    if (Background* backdrop = Windows::Loaded<Background>())
        backdrop->Common01(qint16(Index), true);
}

void Setting::Text4_Change()
{
    Command1.setEnabled(true);
}

void Setting::Text3_Change()
{
    // Any text that is not a port empties the box, so it holds either a port or nothing.
    if (portValue(Text3.Text()))
        Command1.setEnabled(true);
    else
        Text3.setText(QString());
}

void Setting::Command1_Click()
{
    // Blanks are trimmed before the check, so only the trimmed address is split and stored.
    const QString address = TrimBlanks(Text4.Text());
    if (!IsValidIP(address)) {
        MsgBox(QStringLiteral("Input a correct IP, please!"), vbExclamation, QStringLiteral("Warning"));
        Text4.SetFocus();
        return;
    }
    // The port filter leaves the box empty or holding a port the record can take.
    const std::optional<qint16> port = portValue(Text3.Text());
    if (!port) {
        MsgBox(QStringLiteral("Input a port, please!"), vbExclamation, QStringLiteral("Warning"));
        Text3.SetFocus();
        return;
    }

    // Read first, so the stored screen mode is written back unchanged.
    SettingsRecord record = ReadSettingsRecord();
    const QStringList parts = address.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        record.TutorAddress[std::size_t(i)] = qint16(parts.at(i).toInt());
    record.TutorPort = *port;
    // Nothing stored: what was typed stays, and "Set" stays on for another try.
    if (!SaveSettingsRecord(record))
        return;
    Command1.setEnabled(false);
}

void Setting::Command2_Click()
{
    ProgressBar1.setMax(CheckCount);
    ProgressBar1.setValue(0);
    QString report;
    for (int step = 0; step < 7; ++step) {
        const CheckStep& s = CheckSteps[step];
        QString list;
        for (int n = s.first; n <= s.last; ++n) {
            // A missing question file beyond lesson 70 is listed only when ProgressLesson is 70 or
            // more. With ProgressLesson 30, lesson 60 is listed and lesson 90 is not.
            const bool listed = !FileExists(AppFolder + s.file(n))
                && (step != QuestionStep || n <= QuestionLesson || ProgressLesson >= QuestionLesson);
            if (listed) {
                if (!list.isEmpty())
                    list += QStringLiteral(", ");
                list += QString::number(n);
            }
            // The bar advances for every lesson checked, listed or not, and reaches 680 at the
            // end.
            ProgressBar1.setValue(ProgressBar1.Value() + 1);
        }
        if (!list.isEmpty())
            report += QStringLiteral("Lesson ") + list + QString::fromLatin1(s.words) + QStringLiteral("\r\n\r\n");
    }
    if (report.isEmpty())
        report = QStringLiteral("Files for lessons are basically complete.");
    MsgBox(report, vbInformation, QStringLiteral("Report"));
    ProgressBar1.setValue(0);
}

bool Setting::IsValidIP(const QString& text)
{
    if (text.isEmpty() || text.contains(QLatin1Char(' ')))
        return false;
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (QChar c : part) {
            if (!IsDigitChar(c))
                return false;
        }
        // At most 3 digits, so toInt cannot overflow here. Leading zeros such as "010" are
        // accepted.
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

void Setting::selectAll(TextBox& box)
{
    box.setSelStart(0);
    box.setSelLength(int(box.Text().size()));
    // A click that gave the focus places the cursor after this; select again once it is done.
    QPointer<TextBox> guard(&box);
    // The selection is made again after the event loop's turn. The QPointer skips this if the box
    // has been deleted, and the focus check skips it if focus has moved.
    QTimer::singleShot(0, &box, [guard] {
        if (guard && guard->hasFocus()) {
            guard->setSelStart(0);
            guard->setSelLength(int(guard->Text().size()));
        }
    });
}
