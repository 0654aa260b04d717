// The typing task: each new character is typed in pinyin through real key events, picked from the candidates
// of the course's index nine to a page, judged and spoken; a round passes at 80 on the frontier and runs on in review.
#include "DrillsFixture.h"

#include "support/MsgBoxKeys.h"

#include "core/ui/TaskRules.h"
#include "drills/Typing.h"
#include "drills/TypingCharacters.h"
#include "platform/base/Random.h"
#include "reading/Expressions_Related.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace
{

class TypingTest : public DrillsFixture
{
protected:
    void SetUp() override
    {
        DrillsFixture::SetUp();
        SetRandomSource([] { return 0.0; });
        addCharacter("你", "ni", "3");
        addCharacter("好", "hao", "3");
        addCharacter("号", "hao", "4");
        addCharacter("很", "hen", "3");
        addCharacter("喝", "he", "1");
        addCharacter("吗", "ma", "0");
    }

    static void addCharacter(const char* c, const char* syllable, const char* tone)
    {
        CharacterEntry e;
        e.Char = QString::fromUtf8(c);
        e.ReadingCount = 1;
        const QString s = QString::fromLatin1(syllable);
        const QString t = QString::fromLatin1(tone);
        e.Readings.append({ s.left(1), s, s, t, t == QLatin1String("0") ? QStringLiteral("1") : t, t });
        CharacterIndex.append(e);
        CharacterCount = qint16(CharacterIndex.size());
    }

    // Lesson n with one word per entry (Chinese, dotted pinyin), task 2 opened at progress (lesson, task).
    Typing& open(int n, qint16 lesson, qint16 task, const QList<std::pair<const char*, const char*>>& words)
    {
        pick(n, lesson, task);
        WordTable.clear();
        for (const auto& [chinese, pinyin] : words)
            WordTable.appendEntry(
                { QString::fromUtf8(chinese), QStringLiteral("meaning"), QString::fromLatin1(pinyin) });
        WordCount = qint16(WordTable.entries());
        openTask(2);
        return *Windows::Loaded<Typing>();
    }

    static void type(Typing& w, const char* letters)
    {
        for (const char* p = letters; *p; ++p)
            QTest::keyClick(&w, Qt::Key(Qt::Key_A + (*p - 'a')));
    }

    // Types the character on show and picks it (right) or another candidate of its syllable (wrong).
    static void pickCharacter(Typing& w, bool right)
    {
        const QString target = w.Label1.Caption();
        const QString syllable = w.TypingCharacters.at(w.CurrentIndex - 1).Pinyin;
        QString letters = syllable;
        letters.remove(QLatin1Char('.'));
        letters.chop(1);
        type(w, letters.toLatin1().constData());
        int k = 0;
        for (int j = 0; j < w.Candidates.size() && j < 9 && k == 0; ++j)
            if ((w.Candidates.at(j).Char == target) == right)
                k = j + 1;
        ASSERT_NE(k, 0) << target.toStdString();
        QTest::keyClick(&w, Qt::Key(Qt::Key_0 + k));
    }

    // Makes the window the active one once what the platform had queued is through.
    static void activate(QWidget& window)
    {
        MsgBoxKeys::settle();
        QApplication::setActiveWindow(&window);
        ASSERT_EQ(QApplication::activeWindow(), &window);
    }

    // Lets the blink run out.
    void blinkOut(Typing& w)
    {
        for (int i = 0; i < 9; ++i)
            fire(w.Timer1);
    }
};

} // namespace

TEST_F(TypingTest, EachNewCharacterIsShownWithItsPinyinAndSpoken)
{
    Typing& w = open(1, 1, 2, { { "你好", "n.i3 h.ao3" } });
    EXPECT_EQ(w.CharCount, 2);
    EXPECT_EQ(w.TypingCharacters.at(1).Pinyin, QStringLiteral("h.ao3"));
    // A random start of 0 shows the second character first.
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("好"));
    EXPECT_EQ(w.Label3.Caption(), QStringLiteral("hǎo"));
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("?"));
    EXPECT_EQ(w.Label17.Caption(), QStringLiteral("1 / 2"));
    EXPECT_EQ(w.Label16.Caption(), QStringLiteral("Lesson 1"));
    // Opened by the click, the window is the active one and its first activation shows the saved message.
    EXPECT_EQ(QApplication::activeWindow(), &w);
    const QString saved = QStringLiteral("Input the pin yin of the Chinese Charater in the small box on the left.");
    EXPECT_EQ(w.Label6.Caption(), saved);
    EXPECT_TRUE(w.Label8.Visible());
    EXPECT_TRUE(w.KeYiShuRu);
    ASSERT_TRUE(w.Timer5.Enabled());
    EXPECT_EQ(w.Timer5.Interval(), 500);
    fire(w.Timer5);
    EXPECT_EQ(backdrop().MMControl1.FileName(), AppFolder + QStringLiteral("Phonetic Symbols/H/hao3.wav"));
    EXPECT_EQ(PlayingTone, QStringLiteral("3"));

    // A click on the character plays it again; after the window lost the focus its own file is opened anew. The
    // windows shown beside it took the activation while it opened, so the first replay opens the file anew.
    player.clearCommands();
    w.ReplayCurrent();
    EXPECT_EQ(player.commandNames(&backdrop().MMControl1), QStringList({ "Close", "Open", "Play" }));
    player.clearCommands();
    w.ReplayCurrent();
    EXPECT_EQ(player.commandNames(&backdrop().MMControl1), QStringList({ "Prev", "Play" }));
    w.Form_Deactivate();
    EXPECT_EQ(w.Label6.Caption(), QStringLiteral("This window has lost focus! Please click on it."));
    EXPECT_FALSE(w.Label8.Visible());
    w.Form_Activate();
    EXPECT_EQ(w.Label6.Caption(), saved);
    EXPECT_TRUE(w.Label8.Visible());
    player.clearCommands();
    w.ReplayCurrent();
    EXPECT_EQ(player.commandNames(&backdrop().MMControl1), QStringList({ "Close", "Open", "Play" }));
    EXPECT_FALSE(w.SoundReload);

    // The pinyin switch hides the pinyin for the characters that follow.
    w.Label11_Click();
    EXPECT_FALSE(w.Label3.Visible());
    EXPECT_EQ(w.Label11.Caption(), QStringLiteral("Hide Pinyin"));
    MsgBoxRecorder boxes(vbCancel);
    Windows::Unload(&w);
}

TEST_F(TypingTest, TypedLettersListTheCandidatesAndARightPickMovesOnWithAnyKey)
{
    Typing& w = open(1, 1, 6, { { "你好", "n.i3 h.ao3" }, { "很", "h.en3" } });
    ASSERT_EQ(w.Label1.Caption(), QStringLiteral("好"));
    type(w, "h");
    EXPECT_EQ(w.Label8.Caption(), QStringLiteral(" h"));
    // No reading is "h": every one that begins with it, in index order.
    EXPECT_EQ(w.Label5.Caption(), QStringLiteral(" 1 好  2 号  3 很  4 喝 "));
    EXPECT_EQ(w.Label6.Caption(), QStringLiteral("Press space bar to select the first Chinese character."));
    type(w, "ao");
    EXPECT_EQ(w.Label5.Caption(), QStringLiteral(" 1 好  2 号 "));
    QTest::keyClick(&w, Qt::Key_Space);
    EXPECT_FALSE(w.KeYiShuRu);
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("好"));
    EXPECT_EQ(w.Label6.Caption(), QStringLiteral("Correct! Press any key to go to next word."));
    EXPECT_EQ(w.Label10.Caption(), QStringLiteral("Correct: 1 , Wrong: 0 , Correctness Rate: 100 %"));
    EXPECT_EQ(backdrop().MMControl1.FileName(), AppFolder + QStringLiteral("Phonetic Symbols/H/hao3.wav"));
    EXPECT_TRUE(w.Label5.Caption().isEmpty());
    EXPECT_TRUE(w.Label8.Caption().isEmpty());
    EXPECT_TRUE(w.Timer1.Enabled());
    EXPECT_EQ(w.Timer1.Interval(), 400);
    // A letter during the blink goes on to the next character and is not typed.
    QTest::keyClick(&w, Qt::Key_N);
    EXPECT_FALSE(w.Timer1.Enabled());
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("很"));
    EXPECT_TRUE(w.Typed.isEmpty());
    EXPECT_TRUE(w.KeYiShuRu);

    // A wrong pick blinks to its end whatever keys come.
    type(w, "he");
    EXPECT_EQ(w.Label6.Caption(), QStringLiteral("Press number key to select the correct Chinese character."));
    QTest::keyClick(&w, Qt::Key_1);
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("喝"));
    EXPECT_EQ(w.Label6.Caption(), QStringLiteral("Wrong!"));
    EXPECT_EQ(w.Label10.Caption(), QStringLiteral("Correct: 1 , Wrong: 1 , Correctness Rate: 50 %"));
    EXPECT_EQ(PlayingTone, QStringLiteral("1"));
    QTest::keyClick(&w, Qt::Key_A);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(Windows::IsLoaded<Typing>());
    for (int i = 0; i < 8; ++i)
        fire(w.Timer1);
    EXPECT_TRUE(w.Label6.Visible());
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("很"));
    fire(w.Timer1);
    EXPECT_FALSE(w.Timer1.Enabled());
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("你"));
    EXPECT_EQ(w.Label17.Caption(), QStringLiteral("3 / 3"));
    // Review: the round runs on past its end.
    pickCharacter(w, true);
    blinkOut(w);
    EXPECT_EQ(w.Label17.Caption(), QStringLiteral("4 / 3"));
    ASSERT_TRUE(Windows::Unload(&w));
}

TEST_F(TypingTest, ACharacterWrittenAsASurrogatePairIsOneCharacterToTypeAndPick)
{
    addCharacter("𠮷", "ji", "2");
    addCharacter("野", "ye", "3");
    Typing& w = open(1, 1, 6, { { "𠮷野", "j.i2 y.e3" } });
    EXPECT_EQ(w.CharCount, 2);
    EXPECT_EQ(w.Label17.Caption(), QStringLiteral("1 / 2"));
    // The syllable after the pair's is the second character's.
    ASSERT_EQ(w.Label1.Caption(), QStringLiteral("野"));
    EXPECT_EQ(w.Label3.Caption(), QStringLiteral("yě"));
    pickCharacter(w, true);
    EXPECT_EQ(w.Label6.Caption(), QStringLiteral("Correct! Press any key to go to next word."));
    blinkOut(w);

    ASSERT_EQ(w.Label1.Caption(), QStringLiteral("𠮷"));
    EXPECT_EQ(w.Label3.Caption(), QStringLiteral("jí"));
    fire(w.Timer5);
    EXPECT_EQ(backdrop().MMControl1.FileName(), AppFolder + QStringLiteral("Phonetic Symbols/J/ji2.wav"));
    type(w, "ji");
    EXPECT_EQ(w.Label5.Caption(), QStringLiteral(" 1 𠮷 "));
    QTest::keyClick(&w, Qt::Key_1);
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("𠮷"));
    EXPECT_EQ(w.Label6.Caption(), QStringLiteral("Correct! Press any key to go to next word."));
    EXPECT_EQ(w.Label10.Caption(), QStringLiteral("Correct: 2 , Wrong: 0 , Correctness Rate: 100 %"));
    ASSERT_TRUE(Windows::Unload(&w));
}

TEST_F(TypingTest, TheInputTakesFiveLettersAndOnlyTheKeysItKnows)
{
    Typing& w = open(1, 1, 6, { { "你好", "n.i3 h.ao3" } });
    type(w, "haoxyz");
    EXPECT_EQ(w.Typed, QStringLiteral("haoxy"));
    EXPECT_EQ(w.Label6.Caption(), QStringLiteral("Such a Pinyin doesn't exist."));
    EXPECT_TRUE(w.Label5.Caption().isEmpty());
    // With no candidate line the space bar and the digits pick nothing.
    QTest::keyClick(&w, Qt::Key_Space);
    QTest::keyClick(&w, Qt::Key_1);
    EXPECT_TRUE(w.KeYiShuRu);
    QTest::keyClick(&w, Qt::Key_Backspace);
    QTest::keyClick(&w, Qt::Key_Backspace);
    EXPECT_EQ(w.Label8.Caption(), QStringLiteral(" hao"));
    EXPECT_EQ(w.Label5.Caption(), QStringLiteral(" 1 好  2 号 "));
    // The keypad's digits pick nothing.
    QTest::keyClick(&w, Qt::Key_2, Qt::KeypadModifier);
    EXPECT_TRUE(w.KeYiShuRu);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&w, Qt::Key_Backspace);
    EXPECT_TRUE(w.Typed.isEmpty());
    EXPECT_TRUE(w.Label5.Caption().isEmpty());
    EXPECT_EQ(
        w.Label6.Caption(), QStringLiteral("Input the Pinyin of the Chinese Charater in the small box on the left."));
    QTest::keyClick(&w, Qt::Key_Backspace);
    EXPECT_EQ(w.Label8.Caption(), QStringLiteral(" "));
    ASSERT_TRUE(Windows::Unload(&w));
}

TEST_F(TypingTest, CandidatesComeNineToAPage)
{
    const char* const more[] = { "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉" };
    for (int i = 0; i < 10; ++i)
        addCharacter(more[i], QStringLiteral("zz%1").arg(QChar('a' + i)).toLatin1().constData(), "2");
    Typing& w = open(1, 1, 6, { { "你好", "n.i3 h.ao3" } });
    type(w, "zz");
    EXPECT_EQ(w.PageCount, 2);
    EXPECT_TRUE(w.Label5.Caption().endsWith(QStringLiteral(" 9 申  +/-")));
    EXPECT_EQ(
        w.Label6.Caption(), QStringLiteral("Press +(=)/- or number key to select the correct Chinese character."));
    QTest::keyClick(&w, Qt::Key_Minus);
    EXPECT_EQ(w.Page, 1);
    QTest::keyClick(&w, Qt::Key_Equal);
    EXPECT_EQ(w.Label5.Caption(), QStringLiteral(" 1 酉  +/-"));
    QTest::keyClick(&w, Qt::Key_Equal);
    EXPECT_EQ(w.Page, 2);
    QTest::keyClick(&w, Qt::Key_2);
    EXPECT_TRUE(w.KeYiShuRu);
    QTest::keyClick(&w, Qt::Key_Minus);
    EXPECT_EQ(w.Page, 1);
    QTest::keyClick(&w, Qt::Key_Equal);
    // The space bar picks the first of the page on show.
    QTest::keyClick(&w, Qt::Key_Space);
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("酉"));

    // Nine make one page, without the page sign.
    blinkOut(w);
    type(w, "zza");
    EXPECT_EQ(w.Label5.Caption(), QStringLiteral(" 1 子 "));
    EXPECT_EQ(w.PageCount, 1);
    ASSERT_TRUE(Windows::Unload(&w));
}

TEST_F(TypingTest, OnTheFrontierARoundPassesAt80)
{
    struct Case {
        int right;
        int count;
        bool passes;
    } cases[] = { { 4, 5, true }, { 2, 3, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        QList<std::pair<const char*, const char*>> words = { { "你好", "n.i3 h.ao3" }, { "很", "h.en3" } };
        if (c.count == 5)
            words += { { "喝", "h.e1" }, { "吗", "m.a0" } };
        Typing& w = open(12, 12, 2, words);
        ASSERT_EQ(w.CharCount, c.count);
        const QPointer<Typing> guard(&w);
        MsgBoxRecorder boxes(vbCancel);
        for (int i = 0; i < c.count; ++i) {
            // The first character shown, 好, has another character of its syllable to pick wrongly.
            pickCharacter(w, i >= c.count - c.right);
            if (i < c.count - 1)
                blinkOut(w);
        }
        EXPECT_TRUE(boxes.boxes.isEmpty());
        blinkOut(w);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, c.passes ? PassText(2) : FailText(2));
        EXPECT_EQ(readFile("Study.zem"), c.passes ? progressBytes(12, 3) : QByteArray());
        ASSERT_TRUE(guard);
        // Cancel or a failure: a new round with a score line of zeros.
        EXPECT_EQ(w.Label17.Caption(), QStringLiteral("1 / ") + QString::number(c.count));
        EXPECT_EQ(w.Label10.Caption(), QStringLiteral("Correct: 0 , Wrong: 0 , Correctness Rate: 0 %"));
        EXPECT_FALSE(w.Timer2.Enabled());
        boxes.queueAnswers({ vbCancel });
        ASSERT_TRUE(Windows::Unload(&w));
        EXPECT_EQ(boxes.boxes.size(), c.passes ? 1 : 2);
        QFile::remove(path(QStringLiteral("Study.zem")));
    }
}

TEST_F(TypingTest, PassingWithOkClosesTheWindow200MsLater)
{
    Typing& w = open(12, 12, 2, { { "很", "h.en3" } });
    MsgBoxRecorder boxes(vbOK);
    pickCharacter(w, true);
    // Any key ends the blink of a right pick; the round of one character is over.
    QTest::keyClick(&w, Qt::Key_X);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(ProgressTask, 3);
    ASSERT_TRUE(w.Timer2.Enabled());
    EXPECT_EQ(w.Timer2.Interval(), 200);
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("很"));
    fire(w.Timer2);
    EXPECT_FALSE(Windows::IsLoaded<Typing>());
    expectMenusBack();
    EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(2));
}

TEST_F(TypingTest, ACharacterWithoutASyllableIsShownButNotSpoken)
{
    Typing& w = open(1, 1, 6, { { "你好", "n.i3" }, { "很", "" } });
    EXPECT_EQ(w.TypingCharacters.at(1).Pinyin, QString());
    EXPECT_EQ(w.TypingCharacters.at(2).Pinyin, QString());
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("好"));
    EXPECT_TRUE(w.Label3.Caption().isEmpty());
    player.clearCommands();
    fire(w.Timer5);
    EXPECT_TRUE(player.allCommands().isEmpty());
    // It can still be typed and picked.
    type(w, "hao");
    QTest::keyClick(&w, Qt::Key_Space);
    EXPECT_EQ(w.Label6.Caption(), QStringLiteral("Correct! Press any key to go to next word."));
    ASSERT_TRUE(Windows::Unload(&w));
}

TEST_F(TypingTest, TheCloseImageLightsUnderTheMouseAndEscClosesWhileACharacterWaits)
{
    Typing& w = open(1, 1, 6, { { "很", "h.en3" } });
    w.Image3_MouseMove(0, 0, 0, 0);
    EXPECT_TRUE(w.PictureChanged);
    EXPECT_EQ(w.Image3.Picture().cacheKey(), w.Image4.Picture().cacheKey());
    w.Form_MouseMove(0, 0, 0, 0);
    EXPECT_FALSE(w.PictureChanged);
    EXPECT_EQ(w.Image3.Picture().cacheKey(), w.Image1.Picture().cacheKey());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(Windows::IsLoaded<Typing>());
}

TEST_F(TypingTest, TheRelatedExpressionsFollowTheCharacterAndTheirSoundAsksForAReload)
{
    VocabWords.appendEntry({ QStringLiteral("你好"), QStringLiteral(" hello ") });
    VocabWords.appendEntry({ QStringLiteral("好人"), QStringLiteral(" good person ") });
    VocabWords.appendEntry({ QStringLiteral("号码"), QStringLiteral(" number ") });
    for (const char* p : { "n.i3 h.ao3", "h.ao3 r.en2", "h.ao4 m.a3" })
        VocabPinyin.append(QString::fromLatin1(p));
    VocabSource.appendEntry({ 1, 1 });
    VocabSource.appendEntry({ 1, 1 });
    VocabSource.appendEntry({ 1, 1 });
    VocabCount = VocabPinyinCount = 3;
    Typing& w = open(1, 1, 6, { { "你好", "n.i3 h.ao3" } });
    Expressions_Related* list = Windows::Loaded<Expressions_Related>();
    ASSERT_TRUE(list);
    // The first character's words are listed from the start.
    ASSERT_EQ(list->Rows().size(), 2);
    EXPECT_EQ(list->Rows().at(1).Chinese, QStringLiteral("好人"));

    // A word spoken from the list leaves another sound on the shared player.
    list->ListView1_Click(1);
    EXPECT_TRUE(w.SoundReload);
    player.clearCommands();
    w.ReplayCurrent();
    EXPECT_EQ(backdrop().MMControl1.FileName(), AppFolder + QStringLiteral("Phonetic Symbols/H/hao3.wav"));
    EXPECT_FALSE(w.SoundReload);

    // A wrong pick lists the words of the character picked.
    type(w, "hao");
    QTest::keyClick(&w, Qt::Key_2);
    ASSERT_EQ(list->Rows().size(), 1);
    EXPECT_EQ(list->Rows().at(0).Chinese, QStringLiteral("号码"));
    ASSERT_TRUE(Windows::Unload(&w));
}

TEST_F(TypingTest, TheKeyThatAnswersABoxEndsThere)
{
    enum Box { Fail, Pass, Leave };
    struct Case {
        const char* name;
        Box box;
        Qt::Key key;
        bool staysOpen;
    } const cases[] = {
        { "fail, Esc", Fail, Qt::Key_Escape, true },
        { "fail, Enter", Fail, Qt::Key_Return, true },
        { "pass, Esc (Cancel)", Pass, Qt::Key_Escape, true },
        { "leave, Enter (OK)", Leave, Qt::Key_Return, true },
        { "leave, Esc (Cancel)", Leave, Qt::Key_Escape, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Typing& w
            = c.box == Fail ? open(12, 12, 2, { { "你好", "n.i3 h.ao3" } }) : open(12, 12, 2, { { "很", "h.en3" } });
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w, 2000));
        MsgBoxKeys keys(c.key);
        if (c.box == Fail) {
            pickCharacter(w, false);
            blinkOut(w);
            pickCharacter(w, true);
            blinkOut(w);
        } else if (c.box == Pass) {
            pickCharacter(w, true);
            QTest::keyClick(&w, Qt::Key_X);
        } else {
            QTest::keyClick(&w, Qt::Key_Escape);
        }
        MsgBoxKeys::settle();
        ASSERT_EQ(keys.boxes.size(), 1);
        EXPECT_EQ(Windows::IsLoaded<Typing>(), c.staysOpen);
        if (Windows::IsLoaded<Typing>()) {
            EXPECT_FALSE(w.Timer2.Enabled());
            MsgBoxRecorder boxes(vbCancel);
            ASSERT_TRUE(Windows::Unload(&w));
        }
        QFile::remove(path(QStringLiteral("Study.zem")));
    }
}

TEST_F(TypingTest, ItsOwnBoxesAreNoLossOfFocusButAnotherWindowIs)
{
    const QString hint = QStringLiteral("Input the Pinyin of the Chinese Charater in the small box on the left.");
    struct Case {
        const char* name;
        bool pass;
        Qt::Key key;
    } const cases[] = {
        { "fail box", false, Qt::Key_Return },
        { "pass box, Cancel", true, Qt::Key_Escape },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Typing& w = c.pass ? open(12, 12, 2, { { "很", "h.en3" } }) : open(12, 12, 2, { { "你好", "n.i3 h.ao3" } });
        activate(w);
        {
            MsgBoxKeys keys(c.key);
            if (c.pass) {
                pickCharacter(w, true);
                QTest::keyClick(&w, Qt::Key_X);
            } else {
                pickCharacter(w, false);
                blinkOut(w);
                pickCharacter(w, true);
                blinkOut(w);
            }
            MsgBoxKeys::settle();
            ASSERT_EQ(keys.boxes.size(), 1);
        }
        ASSERT_TRUE(Windows::IsLoaded<Typing>());
        // The window manager gives the activation back to the window.
        activate(w);
        EXPECT_EQ(w.Label6.Caption(), hint);
        EXPECT_TRUE(w.Label8.Visible());
        EXPECT_FALSE(w.Timer1.Enabled());

        // The learner going to another window is.
        QWidget other;
        other.show();
        activate(other);
        EXPECT_EQ(w.Label6.Caption(), QStringLiteral("This window has lost focus! Please click on it."));
        activate(w);
        EXPECT_EQ(w.Label6.Caption(), hint);

        MsgBoxRecorder boxes(vbCancel);
        ASSERT_TRUE(Windows::Unload(&w));
        QFile::remove(path(QStringLiteral("Study.zem")));
    }
}
