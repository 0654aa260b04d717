// The spoken sentences load categorised files then plain ones, stepping the calling window's bar 20 + N times.
#include "core/ui/SpokenSentences.h"
#include "core/Module1.h"
#include "course/maker/DataFileEncoder.h"
#include "platform/ui/FillBar.h"
#include "support/ProgramFixture.h"

#include <QStringList>
#include <cmath>
#include <functional>

namespace
{

// Records what the loader does with a bar; Common01 floors its argument as the real bar does.
class BarSpy : public FillBar
{
public:
    // The width is whatever BarWidth reports, and it scales every step the loader sends.
    explicit BarSpy(double width)
        : width(width)
    {
    }
    double BarWidth() const override { return width; }
    void setBarVisible(bool v) override { visible = v; }
    // A is passed by reference, so flooring it changes the value the loader sees after the call.
    // The raw value is recorded first. afterCall runs last, letting a test change program state
    // between two steps.
    void Common01(float& A) override
    {
        values.append(A);
        A = std::floor(A);
        if (afterCall)
            afterCall();
    }

    double width;
    bool visible = false;
    // values holds each step's argument before flooring, in call order.
    QList<float> values;
    std::function<void()> afterCall;
};

class SpokenSentencesTest : public ProgramFixture
{
protected:
    // The lines are joined with newlines and encoded with the "SP" tag and the fixture's
    // MakerRandom, then written as Spoken/<name>.zem.
    void writeSpoken(const QString& name, const QStringList& lines)
    {
        writeFile(QStringLiteral("Spoken/") + name + QStringLiteral(".zem"),
            EncodeDataFile(lines.join(QLatin1Char('\n')), QStringLiteral("SP"), m_random));
    }
    // A file of one sentence whose Chinese names the file.
    void writeOne(const QString& name)
    {
        // Each sentence takes three lines in the order pinyin, Chinese, English. Putting the file
        // name in the Chinese line shows which file each sentence came from.
        writeSpoken(name, { QStringLiteral("ni3 hao3"), name, QStringLiteral("Hello.") });
    }

    // It also checks that the loaded list and SpokenCount agree, so every test using it checks
    // that count too.
    static QStringList chineseOfAll()
    {
        QStringList list;
        for (const SpokenSentence& s : SpokenSentences)
            list << s.Chinese;
        EXPECT_EQ(SpokenSentences.size(), SpokenCount);
        return list;
    }

    // Step s of n is w*s/n, worked in double and then narrowed to float; the last step is w
    // itself. For w = 2850 and n = 31, the first step is about 91.94 and the last exactly 2850.
    static QList<float> expectedSteps(double w, int steps)
    {
        QList<float> values;
        for (int s = 1; s <= steps; ++s)
            values << (s == steps ? float(w) : float(w * s / steps));
        return values;
    }

    MakerRandom m_random { 11 };
};

// Plain files Script1, Script2 and so on are read up to the first missing number, but the scan
// always reaches Script11. A run past 11 continues until its own gap. Files 1 to 15 plus 17 read 1
// to 15 in 35 steps, 20 + 15. A gap at or before 11 gives 31 steps, 20 + 11.
TEST_F(SpokenSentencesTest, PlainFilesAreReadUpToTheFirstGapButAtLeastToEleven)
{
    struct Case {
        QList<int> plainFiles;
        int steps;
        QList<int> read;
    };
    const Case cases[] = {
        { {}, 31, {} },
        { { 1, 2, 3, 4, 5, 7, 12 }, 31, { 1, 2, 3, 4, 5, 7 } },
        { { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17 }, 35,
            { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 } },
        { { 2, 11, 12 }, 31, { 2, 11 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // The loader appends to what is loaded, so each case first resets the program state and
        // points AppFolder at the fixture's folder.
        ResetProgramState();
        AppFolder = path(QString());
        // Plain files left by the previous case are removed, so only this case's files exist.
        for (int i = 1; i <= 20; ++i)
            QFile::remove(path(QStringLiteral("Spoken/Script%1.zem").arg(i)));
        for (int i : c.plainFiles)
            writeOne(QStringLiteral("Script%1").arg(i));
        const QStringList filesBefore = allFiles();

        BarSpy bar(2850);
        SetSpokenBar(linkOwner(), ActivitySentences, &bar);
        CurrentTask = ActivitySentences;
        LoadSpokenScripts();

        QStringList expected;
        for (int i : c.read)
            expected << QStringLiteral("Script%1").arg(i);
        EXPECT_EQ(chineseOfAll(), expected);
        EXPECT_EQ(SpokenCount, c.read.size());
        EXPECT_EQ(SpokenCategorisedCount, 0);
        EXPECT_TRUE(SpokenLoaded);
        EXPECT_TRUE(bar.visible);
        EXPECT_EQ(bar.values, expectedSteps(2850, c.steps));
        // The file list is unchanged, so loading writes nothing beside the scripts.
        EXPECT_EQ(allFiles(), filesBefore);
    }
}

// Script_1 to Script_20 are read in category order before any plain file. A missing category is
// skipped, and Script_21 and a bare "Script" are never read. Each complete group of three lines is
// one sentence; a leftover line is dropped.
TEST_F(SpokenSentencesTest, CategorisedSentencesComeFirstInCategoryOrder)
{
    writeSpoken(QStringLiteral("Script_4"), { QStringLiteral("a"), QStringLiteral("四"), QStringLiteral("four") });
    writeSpoken(QStringLiteral("Script_1"), { QStringLiteral("a"), QStringLiteral("一"), QStringLiteral("one") });
    // Seven lines: two sentences, the seventh line is dropped.
    writeSpoken(QStringLiteral("Script_2"),
        { QStringLiteral("a"), QStringLiteral("二甲"), QStringLiteral("x"), QStringLiteral("b"), QStringLiteral("二乙"),
            QStringLiteral("y"), QStringLiteral("dropped") });
    writeSpoken(QStringLiteral("Script_20"), { QStringLiteral("a"), QStringLiteral("二十"), QStringLiteral("x") });
    writeOne(QStringLiteral("Script1"));
    writeSpoken(QStringLiteral("Script"), { QStringLiteral("a"), QStringLiteral("dialogue"), QStringLiteral("x") });
    writeSpoken(QStringLiteral("Script_21"), { QStringLiteral("a"), QStringLiteral("21"), QStringLiteral("x") });

    BarSpy bar(1000);
    SetSpokenBar(linkOwner(), ActivityChat, &bar);
    CurrentTask = ActivityChat;
    LoadSpokenScripts();

    EXPECT_EQ(chineseOfAll(),
        (QStringList { QStringLiteral("一"), QStringLiteral("二甲"), QStringLiteral("二乙"), QStringLiteral("四"),
            QStringLiteral("二十"), QStringLiteral("Script1") }));
    QList<int> categories;
    for (const SpokenSentence& s : SpokenSentences)
        categories << s.Category;
    EXPECT_EQ(categories, (QList<int> { 1, 2, 2, 4, 20, 0 }));
    EXPECT_EQ(SpokenCategorisedCount, 5);
    EXPECT_EQ(SpokenCount, 6);
    // SpokenSentences(3) is the third sentence, counted from 1: the second sentence of Script_2.
    EXPECT_EQ(SpokenSentences(3).Pinyin, QStringLiteral("b"));
    EXPECT_EQ(SpokenSentences(3).English, QStringLiteral("y"));
    // The step of the missing category 3 still happens.
    EXPECT_EQ(bar.values, expectedSteps(1000, 31));
    // FileLines and FileLineCount are cleared once loading is done.
    EXPECT_TRUE(FileLines.isEmpty());
    EXPECT_EQ(FileLineCount, 0);
}

// Only spaces at either end are removed. A tab or an ideographic space (U+3000) at an end stays,
// as do blanks inside a field. A field of spaces becomes empty.
TEST_F(SpokenSentencesTest, FieldsLoseLeadingAndTrailingBlanksOnly)
{
    writeSpoken(QStringLiteral("Script_1"),
        { QStringLiteral("  ni3  hao3  "), QStringLiteral("\u3000你好 "), QStringLiteral("   "),
            QStringLiteral("\tzai4 jian4"), QStringLiteral("再见"), QStringLiteral(" Goodbye.\t ") });
    LoadSpokenScripts();
    ASSERT_EQ(SpokenCount, 2);
    EXPECT_EQ(SpokenSentences(1).Pinyin, QStringLiteral("ni3  hao3"));
    EXPECT_EQ(SpokenSentences(1).Chinese, QStringLiteral("\u3000你好"));
    EXPECT_EQ(SpokenSentences(1).English, QString());
    EXPECT_EQ(SpokenSentences(2).Pinyin, QStringLiteral("\tzai4 jian4"));
    EXPECT_EQ(SpokenSentences(2).English, QStringLiteral("Goodbye.\t"));
}

// The bar is looked up again for every step from CurrentTask. Any activity but ActivitySentences
// steps the chat's bar. Only the bar that takes the first step is made visible.
TEST_F(SpokenSentencesTest, TheBarIsChosenByTheActivityAtEveryStep)
{
    BarSpy sentences(3000);
    BarSpy chat(2000);
    SetSpokenBar(linkOwner(), ActivitySentences, &sentences);
    SetSpokenBar(linkOwner(), ActivityChat, &chat);

    // Any activity other than 13 uses the chat's bar.
    CurrentTask = ActivityToolClosed;
    LoadSpokenScripts();
    EXPECT_TRUE(chat.visible);
    EXPECT_FALSE(sentences.visible);
    EXPECT_EQ(chat.values.size(), 31);
    EXPECT_TRUE(sentences.values.isEmpty());

    // The activity changes after the tenth step: the rest go to the chat's bar.
    chat.values.clear();
    chat.visible = false;
    CurrentTask = ActivitySentences;
    // afterCall runs inside the tenth step, so steps 11 to 31 go to the chat's bar, scaled by its
    // own width. Step 11 is 2000*11/31.
    sentences.afterCall = [&] {
        if (sentences.values.size() == 10)
            CurrentTask = ActivityChat;
    };
    LoadSpokenScripts();
    EXPECT_TRUE(sentences.visible);
    // The chat's bar stays hidden: showing the bar is not repeated when the activity changes
    // mid-load.
    EXPECT_FALSE(chat.visible);
    EXPECT_EQ(sentences.values, expectedSteps(3000, 31).mid(0, 10));
    EXPECT_EQ(chat.values, QList<float>({ float(2000.0 * 11 / 31) }) + expectedSteps(2000, 31).mid(11));
}

// No bar is registered, yet loading completes and the category comes from the number after the
// underscore.
TEST_F(SpokenSentencesTest, WithoutABarTheSentencesStillLoad)
{
    writeOne(QStringLiteral("Script_3"));
    CurrentTask = ActivitySentences;
    LoadSpokenScripts();
    EXPECT_EQ(SpokenCount, 1);
    EXPECT_EQ(SpokenSentences(1).Category, 3);
    EXPECT_TRUE(SpokenLoaded);
}

// A second load adds the same sentences again in the same order, and SpokenCategorisedCount grows
// with them, from 1 to 2.
TEST_F(SpokenSentencesTest, TheLoaderAppendsToWhatIsAlreadyLoaded)
{
    writeOne(QStringLiteral("Script_1"));
    writeOne(QStringLiteral("Script1"));
    LoadSpokenScripts();
    LoadSpokenScripts();
    EXPECT_EQ(chineseOfAll(),
        (QStringList { QStringLiteral("Script_1"), QStringLiteral("Script1"), QStringLiteral("Script_1"),
            QStringLiteral("Script1") }));
    EXPECT_EQ(SpokenCategorisedCount, 2);
}

} // namespace
