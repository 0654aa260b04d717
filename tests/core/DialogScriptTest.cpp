// The dialogue file: a number line starts a dialogue, then its question and its answers; lines that fit no dialogue are
// skipped and counted.
#include "core/ui/DialogScript.h"

#include "core/Module1.h"
#include "course/maker/DataFileEncoder.h"
#include "course/maker/MakerRandom.h"
#include "support/MsgBoxRecorder.h"
#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

namespace
{

// Turns UTF-8 literals into a QStringList, so the cases can hold Chinese text directly.
QStringList lines(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* l : list)
        result.append(QString::fromUtf8(l));
    return result;
}

// "question|answer|answer" per dialogue, each sentence "Chinese=English".
QStringList shape(const DialogScript& s)
{
    // Row 1 of Texts holds the part before the equals sign and row 2 the part after. Column 0 is
    // the question and columns 1 to AnswerCount are the answers, so each row has AnswerCount + 1
    // entries.
    QStringList result;
    for (const DialogRecord& d : s.Dialogs) {
        QStringList parts;
        EXPECT_EQ(d.Chinese.size(), d.AnswerCount + 1);
        EXPECT_EQ(d.English.size(), d.AnswerCount + 1);
        for (int k = 0; k <= d.AnswerCount; ++k)
            parts.append(d.Texts(1, k) + QLatin1Char('=') + d.Texts(2, k));
        result.append(parts.join(QLatin1Char('|')));
    }
    return result;
}

} // namespace

TEST(DialogScriptTest, SplitsALineAtItsFirstEqualsSign)
{
    struct Case {
        const char* line;
        const char* part1;
        const char* part2;
    } cases[] = {
        { "你好=Hello", "你好", "Hello" },
        { "你好 = Hello = Hi", "你好", "Hello = Hi" },
        { "  你好=Hello  ", "  你好", "Hello  " },
        { "再见=", "再见", "" },
        { "=Only English", "", "Only English" },
        { "你好", "你好", "" },
    };
    // Both outputs start as "old", so each case proves that both parts are overwritten, even when
    // a part is empty. Blanks around the first sign are dropped, while the line's outer blanks
    // stay; a line without a sign goes whole into part1.
    for (const Case& c : cases) {
        QString part1 = QStringLiteral("old");
        QString part2 = QStringLiteral("old");
        SplitLine(QString::fromUtf8(c.line), part1, part2);
        EXPECT_EQ(part1, QString::fromUtf8(c.part1)) << c.line;
        EXPECT_EQ(part2, QString::fromUtf8(c.part2)) << c.line;
    }
}

TEST(DialogScriptTest, RecordingNamesAreTheInitialsOfTheEnglish)
{
    struct Case {
        const char* english;
        const char* name;
    } cases[] = {
        { "Where are you going?", "wayg.wav" },
        { "Nice to meet you, too.", "ntmyt.wav" },
        { "I  am fine.", "iaf.wav" },
        { "Why?", "w.wav" },
        { "", ".wav" },
        { "Good ,bye .", "g.wav" },
        { "3 o'clock \"sharp\"", "3o\".wav" },
        { "Tea -with milk", "t-m.wav" },
        { "Bye-Bye.", "b.wav" },
        { "你好 Li Ming", "你lm.wav" },
        // A trailing blank counts as an initial of nothing.
        { "Yes ", "y.wav" },
        { "One Two Three Four Five Six", "ottff.wav" },
    };
    // Words split at blanks and each gives its first character, lower-cased. Words starting with
    // '.', ',' or '?' give nothing, but digits, '"' and '-' count, and "Bye-Bye." stays one word.
    // At most five initials are kept: six words give "ottff".
    for (const Case& c : cases)
        EXPECT_EQ(SoundName(QString::fromUtf8(c.english)), QString::fromUtf8(c.name)) << c.english;
}

TEST(DialogScriptTest, NumberLinesStartDialogues)
{
    struct Case {
        const char* line;
        bool number;
    } cases[] = {
        { "7", true },
        { "  12  ", true },
        { "-3", true },
        { "+4", true },
        { "2.5", true },
        { "", false },
        { "   ", false },
        { "1 2", false },
        { "一", false },
        { "7=Seven", false },
        { "Dialog 1", false },
    };
    // The line is trimmed and must then be one number; a sign or a decimal point is allowed, while
    // a blank inside, an equals sign or any other text is refused.
    for (const Case& c : cases)
        EXPECT_EQ(IsNumberLine(QString::fromUtf8(c.line)), c.number) << c.line;
}

TEST(DialogScriptTest, ParsesDialoguesAndSkipsWhatFitsNone)
{
    struct Case {
        const char* name;
        QStringList file;
        QStringList dialogs;
        QList<int> withoutAnswers;
        int skipped;
    } cases[] = {
        { "numbers are not kept", lines({ "7", "a=A", "b=B", "7", "c=C", "d=D", "7", "e=E", "f=F" }),
            { "a=A|b=B", "c=C|d=D", "e=E|f=F" }, {}, 0 },
        { "empty lines anywhere", lines({ "", "1", "", "q=Q", "", "a=A", "", "", "2", "", "r=R", "b=B", "" }),
            { "q=Q|a=A", "r=R|b=B" }, {}, 0 },
        { "six answers", lines({ "1", "q=Q", "1=A", "2=B", "3=C", "4=D", "5=E", "6=F" }),
            { "q=Q|1=A|2=B|3=C|4=D|5=E|6=F" }, {}, 0 },
        { "dialogues without answers, the last one too", lines({ "1", "q=Q", "2", "r=R", "s=S", "3", "t=T" }),
            { "q=Q", "r=R|s=S", "t=T" }, { 1, 3 }, 0 },
        { "an empty file", {}, {}, {}, 0 },
        { "empty lines only", lines({ "", "", "" }), {}, {}, 0 },
        { "text before the first number", lines({ "x=X", "y=Y", "1", "q=Q", "a=A" }), { "q=Q|a=A" }, {}, 2 },
        { "a number line without its question", lines({ "1", "2", "q=Q", "a=A" }), { "q=Q|a=A" }, {}, 1 },
        { "a number line at the end", lines({ "1", "q=Q", "a=A", "2" }), { "q=Q|a=A" }, {}, 1 },
        { "a number line without its question after a dialogue", lines({ "1", "q=Q", "a=A", "2", "3", "r=R", "b=B" }),
            { "q=Q|a=A", "r=R|b=B" }, {}, 1 },
        { "a text line without an equals sign", lines({ "1", "q=Q", "no sign", "a=A" }), { "q=Q|a=A" }, {}, 1 },
        { "a question line without an equals sign", lines({ "1", "no sign", "q=Q", "a=A" }), { "q=Q|a=A" }, {}, 1 },
        { "numbers only", lines({ "1", "2", "3" }), {}, {}, 3 },
        { "blanks kept as the parts say", lines({ "1", "  你好 = Hello  ", "好=" }), { "  你好=Hello  |好=" }, {}, 0 },
    };
    // A number line opens a dialogue and is not kept. The next line with an equals sign is the
    // question and later ones are answers. Empty lines are ignored and not counted. Lines before
    // the first number, lines without a sign, and number lines that get no question count as
    // skipped. WithoutAnswers holds 1-based dialogue numbers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DialogScript script = ParseDialogScript(c.file);
        EXPECT_EQ(shape(script), c.dialogs);
        EXPECT_EQ(script.WithoutAnswers, c.withoutAnswers);
        EXPECT_EQ(script.SkippedLines, c.skipped);
    }
}

TEST(DialogScriptTest, ASentenceTheDialogueDoesNotHaveIsRefused)
{
    const DialogScript script = ParseDialogScript(lines({ "1", "q=Q", "a=A" }));
    // Dialogs counts from 1. Texts refuses any row other than 1 or 2, and any column outside 0 to
    // AnswerCount.
    const DialogRecord& d = script.Dialogs(1);
    EXPECT_EQ(d.Texts(2, 1), QStringLiteral("A"));
    EXPECT_THROW(d.Texts(1, 2), std::out_of_range);
    EXPECT_THROW(d.Texts(0, 0), std::out_of_range);
    EXPECT_THROW(d.Texts(3, 0), std::out_of_range);
    EXPECT_THROW(d.Texts(1, -1), std::out_of_range);
}

class DialogScriptFileTest : public ProgramFixture
{
protected:
    void writeScript(const QStringList& file)
    {
        // A fixed seed makes the enciphered bytes the same on every run. Lines are joined with CR
        // LF, and the reader drops the CR.
        MakerRandom random(3);
        writeFile(QStringLiteral("Spoken/Script.zem"),
            EncodeDataFile(file.join(QStringLiteral("\r\n")), QStringLiteral("SP"), random));
    }

    // The recorder lives as long as each test, so it captures the boxes shown by both writing and
    // loading.
    MsgBoxRecorder boxes;
};

TEST_F(DialogScriptFileTest, AMissingFileIsReportedAndGivesNoDialogues)
{
    // No script file was written, so the load must report its absence.
    const DialogScript script = LoadDialogScript();
    EXPECT_EQ(script.Dialogs.size(), 0);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Fail to find file 'Script.zem'."));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(boxes.boxes[0].style, vbExclamation);
}

TEST_F(DialogScriptFileTest, TheEncipheredFileIsReadWithItsMessages)
{
    // Dialogue 2 has only a question. The line "孤零零的一行" has no equals sign, and the final "4" gets
    // no question, so two lines are skipped; the empty line is not counted.
    writeScript(lines({ "1", "你去哪里？=Where are you going?", "我回家。=Home.", "", "2", "你好！=Hello!", "3",
        "现在几点？=What time is it now?", "三点。=Three o'clock.", "孤零零的一行", "4" }));
    const DialogScript script = LoadDialogScript();
    EXPECT_EQ(shape(script),
        (QStringList { QStringLiteral("你去哪里？=Where are you going?|我回家。=Home."),
            QStringLiteral("你好！=Hello!"),
            QStringLiteral("现在几点？=What time is it now?|三点。=Three o'clock.") }));
    QStringList texts;
    for (const ShownBox& box : boxes.boxes) {
        texts << box.text;
        EXPECT_EQ(box.title, QStringLiteral("Warning"));
        EXPECT_EQ(box.style, vbExclamation);
    }
    EXPECT_EQ(texts,
        (QStringList { QStringLiteral("Error: Dialog 2 has no answers."),
            QStringLiteral("Error: 2 lines of 'Script.zem' belong to no dialogue and were skipped.") }));
}

TEST_F(DialogScriptFileTest, AWellFormedFileSaysNothing)
{
    writeScript(lines({ "1", "你好吗？=How are you?", "很好。=Fine." }));
    EXPECT_EQ(LoadDialogScript().Dialogs.size(), 1);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}
