// The lists of words beside the lesson windows: a click speaks the word unless the shared player is busy, the word
// list selects the word in the lesson text of the reading window, and the related list gives the typing task its
// focus back.
#include "support/ChooserFixture.h"
#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "reading/Expressions_Related.h"
#include "reading/ListeningTV.h"
#include "reading/Text.h"
#include "reading/WordsPanel.h"

namespace
{

// Fixture for the word-list tests: it keeps four new words of its own, which each test loads into
// the lesson tables with giveWords only after pick() has set up the lesson.
class WordListsTest : public ChooserFixture
{
protected:
    void SetUp() override
    {
        ChooserFixture::SetUp();
        // The rows hold Chinese, meaning and dotted pinyin; 吗 (tone 0) and 儿 (no tone digit) are
        // the cases that the first test expects to play ma1.wav and er.wav with the caption "Light
        // tone".
        words = {
            { QStringLiteral("你们"), QStringLiteral("you (plural)"), QStringLiteral("n.i3 m.en0") },
            { QStringLiteral("吗"), QStringLiteral("question particle"), QStringLiteral("m.a0") },
            { QStringLiteral("好"), QStringLiteral("good"), QStringLiteral("h.ao3") },
            { QStringLiteral("儿"), QStringLiteral("son"), QStringLiteral("er") },
        };
    }

    // Replaces the lesson's table with the fixture's words and sets WordCount to match, so the
    // panel lists exactly four rows.
    void giveWords()
    {
        WordTable.clear();
        for (const auto& w : words)
            WordTable.appendEntry(w);
        WordCount = qint16(words.size());
    }

    // The backdrop's MMControl1 is the player every window shares; the cases tell apart what goes
    // to it and what goes to a panel's own control.
    MMControl& shared() { return backdrop().MMControl1; }

    // Only Open commands count, in the order sent; the AppFolder prefix is cut off so that names
    // compare with paths relative to the program folder, e.g. "Phonetic Symbols/N/ni3.wav".
    QStringList opened(const MMControl* control)
    {
        QStringList files;
        for (const MMCommandRecord& r : player.commands(control))
            if (r.command == QLatin1String("Open"))
                files.append(r.fileName.mid(AppFolder.size()));
        return files;
    }

    QList<std::array<QString, 3>> words;
};

} // namespace

TEST_F(WordListsTest, TheWordListShowsTheLessonsWordsAndSpeaksTheOneClicked)
{
    pick(12, 140, 1);
    giveWords();
    WordsPanel& panel = Windows::Load<WordsPanel>();
    ASSERT_EQ(panel.ListView1.ItemCount(), 4);
    EXPECT_EQ(panel.ListView1.ItemText(0, 0), QStringLiteral("1"));
    EXPECT_EQ(panel.ListView1.ItemText(0, 2), QStringLiteral("nǐ men"));
    EXPECT_EQ(panel.ListView1.ItemText(0, 3), QStringLiteral("you (plural)"));
    EXPECT_EQ(panel.ListView1.ItemText(0, 4), QStringLiteral("n.i3 m.en0"));

    // Each case names the files opened on the panel's own player and on the shared one, plus the
    // tone caption; only row 0 (你们, "n.i3 m.en0") goes to the shared player.
    const struct {
        int row;
        QStringList own;
        QStringList shared;
        const char* tone;
    } cases[] = {
        { 0, {}, { "Phonetic Symbols/N/ni3.wav" }, "The 3rd tone" },
        { 1, { "Phonetic Symbols/M/ma1.wav" }, {}, "Light tone" },
        { 2, { "Phonetic Symbols/H/hao3.wav" }, {}, "The 3rd tone" },
        { 3, { "Phonetic Symbols/E/er.wav" }, {}, "Light tone" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Each click starts from a cleared log, a blank caption and a closed shared player, so a
        // case sees only its own commands and the previous row's sound cannot leave the player
        // busy.
        player.clearCommands();
        backdrop().Label4.setCaption(QString());
        shared().Close();
        // The row is selected before the click, as a real click would leave it.
        panel.ListView1.SelectItem(c.row);
        panel.ListView1.ItemClick(c.row);
        EXPECT_EQ(opened(&panel.MMControl1), c.own);
        EXPECT_EQ(opened(&shared()), c.shared);
        EXPECT_EQ(backdrop().Label4.Caption(), QString::fromUtf8(c.tone));
    }

    // While the shared player plays, a click does nothing at all.
    PlaySound(AppFolder + QStringLiteral("Lessons/Sound/Lesson_12/1.wav"), 0);
    // Precondition for the busy check: without play mode, an empty command log would prove
    // nothing.
    ASSERT_EQ(shared().Mode(), mciModePlay);
    player.clearCommands();
    panel.ListView1.ItemClick(2);
    EXPECT_TRUE(player.allCommands().isEmpty());

    // Another window becoming active stops its own syllable.
    player.clearCommands();
    // Deactivation sends exactly one command, a Close, to the panel's own player.
    panel.Form_Deactivate();
    EXPECT_EQ(player.commandNames(&panel.MMControl1), QStringList({ "Close" }));
}

TEST_F(WordListsTest, TheWordListSelectsTheWordInTheReadingWindowOfTheLesson)
{
    // Lesson 12 (below 81) uses the Text window and 95 uses ListeningTV; both windows get the same
    // text so the test can show that only the lesson's window is touched.
    for (int lesson : { 12, 95 }) {
        SCOPED_TRACE(lesson);
        pick(lesson, 140, 1);
        giveWords();
        TextBox& box = lesson < 81 ? Windows::Load<Text>().Text1 : Windows::Load<ListeningTV>().Text1;
        TextBox& other = lesson < 81 ? Windows::Load<ListeningTV>().Text1 : Windows::Load<Text>().Text1;
        for (TextBox* b : { &box, &other }) {
            b->setText(QStringLiteral("好！你们好吗？我们好。"));
            b->setSelStart(0);
        }
        // Located even while the box is disabled.
        box.setEnabled(false);
        WordsPanel& panel = Windows::Load<WordsPanel>();
        panel.ListView1.ItemClick(2);
        // In "好！你们好吗？我们好。" the expected selection is the 好 at index 4, after 你们, not the one at
        // index 0.
        EXPECT_EQ(box.SelStart(), 4);
        EXPECT_EQ(box.SelText(), QStringLiteral("好"));
        EXPECT_EQ(other.SelLength(), 0);
        panel.ListView1.ItemClick(0);
        EXPECT_EQ(box.SelText(), QStringLiteral("你们"));
        // All three windows are unloaded so the next lesson loads them fresh.
        Windows::Unload<WordsPanel>();
        Windows::Unload<Text>();
        Windows::Unload<ListeningTV>();
    }
}

TEST_F(WordListsTest, TheRelatedListSpeaksARowUnlessTheSharedPlayerPlays)
{
    pick(12, 140, 1);
    VocabWords.appendEntry({ QStringLiteral("你们"), QStringLiteral(" you ") });
    VocabPinyin.append(QStringLiteral("n.i3 m.en0"));
    VocabWords.appendEntry({ QStringLiteral("们"), QStringLiteral(" plural ") });
    VocabPinyin.append(QStringLiteral("m.en0"));
    // The three counts are kept equal, so both entries belong to the lesson's vocabulary.
    VocabCount = VocabPinyinCount = LessonVocabCount = 2;
    Expressions_Related& related = Windows::Load<Expressions_Related>();
    int reloaded = 0;
    int focused = 0;
    // The counters record calls to the typing companion's reload and focus callbacks; the cases
    // expect a reload only in task 2 with the player idle, a focus in every task 2 case, and
    // neither in task 8.
    RegisterTypingCompanion(
        linkOwner(), [&] { ++reloaded; }, [&] { ++focused; });

    // Nothing listed: clicks are ignored.
    related.ListView1_Click(0);
    EXPECT_TRUE(player.allCommands().isEmpty());

    // Looking up 们 lists both entries holding it; row 2 shows the number "2", an empty column 2
    // and the meaning trimmed of its spaces.
    related.Common03(QStringLiteral("们"), false);
    ASSERT_EQ(related.ListView1.ItemCount(), 2);
    EXPECT_EQ(related.ListView1.ItemText(1, 0), QStringLiteral("2"));
    EXPECT_EQ(related.ListView1.ItemText(1, 2), QString());
    EXPECT_EQ(related.ListView1.ItemText(1, 3), QStringLiteral("plural"));

    const struct {
        int task;
        bool busy;
        int row;
        QStringList shared;
        int reloaded;
        int focused;
    } cases[] = {
        { 2, false, 0, { "Phonetic Symbols/N/ni3.wav" }, 1, 1 },
        { 2, false, 1, { "Phonetic Symbols/M/men1.wav" }, 1, 1 },
        { 2, true, 1, {}, 0, 1 },
        { 8, false, 1, { "Phonetic Symbols/M/men1.wav" }, 0, 0 },
        { 8, true, 0, {}, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        SCOPED_TRACE(c.task);
        CurrentTask = qint16(c.task);
        shared().Close();
        // A busy case starts a sound on the shared player, so the click must open nothing there.
        if (c.busy)
            PlaySound(AppFolder + QStringLiteral("Sound/right.WAV"), 0);
        player.clearCommands();
        reloaded = focused = 0;
        related.ListView1.ItemClick(c.row);
        EXPECT_EQ(opened(&shared()), c.shared);
        EXPECT_EQ(reloaded, c.reloaded);
        EXPECT_EQ(focused, c.focused);
    }
    // A click beside the list gives the typing task its focus back.
    CurrentTask = 2;
    focused = 0;
    // A click on the form itself, outside the list, calls only the focus callback.
    related.Form_Click();
    EXPECT_EQ(focused, 1);

    // The end of the walk empties the list.
    related.ClearRows();
    EXPECT_EQ(related.ListView1.ItemCount(), 0);
    EXPECT_EQ(related.Word_Number, 0);
}
