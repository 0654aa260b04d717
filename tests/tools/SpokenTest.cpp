// The dialogues tool: questions found by keywords are asked and answered in the first person, the computer asks its
// pool of dialogues in the second until the goodbye closes the window, and every step waits for the sentence's end.
#include "ToolFixture.h"

#include "support/CourseTables.h"
#include "support/EventLoop.h"
#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "core/ui/SoundDispatch.h"
#include "platform/base/Random.h"
#include "reading/Dictionary.h"
#include "tools/Spoken.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

namespace
{

struct Dialog {
    QString question; // "Chinese=English"
    QStringList answers;
};

QStringList answersNamed(const QString& stem, int n)
{
    QStringList list;
    for (int k = 1; k <= n; ++k)
        list << QStringLiteral("答%1=%2 answer %1").arg(k).arg(stem);
    return list;
}

// 1 two answers, 2 six, 3 five, 4 ten, 5 none, 6 one.
QList<Dialog> standardDialogs()
{
    return {
        { QStringLiteral("你好吗？=How are you?"),
            { QStringLiteral("我很好。=I'm fine."), QStringLiteral("还可以。=Not bad.") } },
        { QStringLiteral("你去哪里？=Where are you going?"), answersNamed(QStringLiteral("Where"), 6) },
        { QStringLiteral("你叫什么名字？=What is your name?"), answersNamed(QStringLiteral("Name"), 5) },
        { QStringLiteral("好久不见！=Long time no see."), answersNamed(QStringLiteral("Long"), 10) },
        { QStringLiteral("为什么？=Why?"), {} },
        { QStringLiteral("你明天去学校吗？=Are you going to school tomorrow?"), { QStringLiteral("去。=Yes, I am.") } },
    };
}

QString row(const QString& sentence)
{
    const qsizetype equals = sentence.indexOf(QLatin1Char('='));
    return sentence.left(equals) + QStringLiteral("\r\n") + sentence.mid(equals + 1);
}

} // namespace

class SpokenTest : public ToolFixture
{
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        SetRandomSource([this] { return draws.isEmpty() ? 0.0 : draws.takeFirst(); });
    }

    void writeDialogs(const QList<Dialog>& dialogs)
    {
        QStringList lines;
        for (qsizetype i = 0; i < dialogs.size(); ++i)
            lines << QString::number(i + 1) << dialogs[i].question << dialogs[i].answers << QString();
        writeDataFile(QStringLiteral("Spoken/Script.zem"), lines, QStringLiteral("SP"));
    }

    Spoken& open(const QList<Dialog>& dialogs = standardDialogs())
    {
        writeDialogs(dialogs);
        tools().Command4.click();
        player.clearCommands();
        return spoken();
    }

    static Spoken& spoken() { return *Windows::Loaded<Spoken>(); }

    QString sound(const QString& name) const { return AppFolder + QStringLiteral("Spoken/Sound/") + name; }
    // The file the shared player was last given.
    QString playing() const { return shared()->FileName(); }

    static QStringList rowTexts()
    {
        QStringList texts;
        for (int i = 0; i <= 5; ++i)
            texts << spoken().Text1(i).Text();
        return texts;
    }
    // "1" for an enabled button, "0" for a disabled one: letters A-E, then speakers 0-5.
    static QString rowButtons()
    {
        QString s;
        for (int i = 1; i <= 5; ++i)
            s += spoken().Command1(i).Enabled() ? QLatin1Char('1') : QLatin1Char('0');
        s += QLatin1Char(' ');
        for (int i = 0; i <= 5; ++i)
            s += spoken().Command2(i).Enabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    static QList<int> pool()
    {
        QList<int> list;
        for (int p = 1; p <= spoken().PoolCount; ++p)
            list << spoken().QuestionPool[std::size_t(p - 1)];
        return list;
    }

    void search(const QString& text)
    {
        spoken().Combo1.setText(text);
        spoken().Command3.click();
    }

    // The sentence ends as heard to its end.
    void finish() { ASSERT_TRUE(player.finish(shared())); }

    QList<double> draws;
    MsgBoxRecorder boxes;
};

TEST_F(SpokenTest, OpensInTheFirstPersonWithEmptyRowsAndAFullPool)
{
    Spoken& s = open();
    EXPECT_EQ(CurrentTask, ActivityDialogues);
    EXPECT_TRUE(s.Option1.Value());
    EXPECT_FALSE(s.Option2.Value());
    EXPECT_EQ(rowTexts(), QStringList(6, QString()));
    EXPECT_EQ(rowButtons(), QStringLiteral("00000 000000"));
    EXPECT_FALSE(s.Command4.Enabled());
    EXPECT_FALSE(s.Command5.Enabled());
    EXPECT_TRUE(s.Command3.Enabled());
    EXPECT_TRUE(s.Combo1.Enabled());
    EXPECT_EQ(s.Combo1.Text(), QStringLiteral("Search 搜索"));
    EXPECT_EQ(s.DialogCount, 6);
    EXPECT_EQ(pool(), (QList<int> { 1, 2, 3, 4, 5, 6 }));
    EXPECT_FALSE(s.Timer1.Enabled());
    EXPECT_EQ(s.Timer1.Interval(), 40);
    EXPECT_FALSE(s.Timer2.Enabled());
    EXPECT_EQ(s.Timer2.Interval(), 1000);
    EXPECT_EQ(player.commandNames(shared()), QStringList {});
    // The dialogue without answers is reported by its place in the file.
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Error: Dialog 5 has no answers."));

    // Used, closed and opened again: everything starts afresh.
    search(QStringLiteral("you"));
    s.Command1(1).click();
    s.close();
    ASSERT_EQ(Windows::Loaded<Spoken>(), nullptr);
    tools().Command4.click();
    EXPECT_TRUE(spoken().Option1.Value());
    EXPECT_EQ(rowTexts(), QStringList(6, QString()));
    EXPECT_EQ(rowButtons(), QStringLiteral("00000 000000"));
    EXPECT_EQ(pool(), (QList<int> { 1, 2, 3, 4, 5, 6 }));
}

TEST_F(SpokenTest, AMissingFileOpensAnEmptyWindow)
{
    tools().Command4.click();
    Spoken& s = spoken();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Fail to find file 'Script.zem'."));
    EXPECT_EQ(s.DialogCount, 0);
    EXPECT_EQ(s.PoolCount, 0);
    search(QStringLiteral("you"));
    EXPECT_EQ(s.Combo1.Text(), QStringLiteral("Sorry 对不起."));
}

TEST_F(SpokenTest, TheSearchMatchesKeywordsBesideBlanks)
{
    QList<Dialog> dialogs {
        { QStringLiteral("你去哪里？=Where are you going?"), { QStringLiteral("家。=Home.") } },
        { QStringLiteral("为什么？=Why?"), { QStringLiteral("因为。=Because.") } },
        { QStringLiteral("你要去做什么？=What are you going to do?"), { QStringLiteral("买。=Shopping.") } },
        { QStringLiteral("你好 hello=Say hello 你好 now"), { QStringLiteral("好。=Good.") } },
        { QStringLiteral("3点=At 3 o'clock"), { QStringLiteral("好。=Good.") } },
    };
    struct Case {
        const char* text;
        QList<int> found;
    } cases[] = {
        { "go", { 1, 3 } },
        { "ing", { 3 } },
        { "Why", {} },
        { "Why?", {} },
        { "Where", { 1 } },
        { "WHERE", { 1 } },
        { "where", { 1 } },
        { "going  to", { 3 } }, // the empty keyword between the two blanks matches every question with a blank
        { "you going", { 1, 3 } },
        { "you why", {} },
        { "hello 你好", { 4 } },
        { "你", { 1, 3, 4 } },
        { "你 去", { 1, 3 } },
        { "  去哪  ", { 1 } },
        { "3", { 5 } },
        { "？", { 1, 2, 3 } },
    };
    Spoken& s = open(dialogs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        search(QString::fromUtf8(c.text));
        QList<int> found;
        for (int k = 1; k <= int(s.SearchResults.size()); ++k)
            found << s.SearchResults[std::size_t(k - 1)];
        EXPECT_EQ(found, c.found);
        if (c.found.isEmpty()) {
            EXPECT_EQ(s.Combo1.Text(), QStringLiteral("Sorry 对不起."));
            EXPECT_EQ(rowTexts(), QStringList(6, QString()));
            EXPECT_EQ(rowButtons(), QStringLiteral("00000 000000"));
            continue;
        }
        EXPECT_EQ(s.ResultCount, c.found.size());
        EXPECT_EQ(s.Label2.Caption(), QStringLiteral("1 / 1"));
        for (int j = 1; j <= 5; ++j) {
            const QString expected = j <= c.found.size() ? row(dialogs[c.found[j - 1] - 1].question) : QString();
            EXPECT_EQ(s.Text1(j).Text(), expected) << j;
        }
        EXPECT_EQ(s.Command1(int(c.found.size())).Enabled(), true);
        EXPECT_EQ(s.Command2(0).Enabled(), false);
    }
}

TEST_F(SpokenTest, TextsThatAreNoSearchAreNotSearched)
{
    Spoken& s = open();
    search(QStringLiteral("you"));
    ASSERT_EQ(s.ResultCount, 4);
    for (const QString& text :
        { QStringLiteral("Search 搜索"), QStringLiteral("Sorry 对不起."), QStringLiteral("   "), QString() }) {
        search(text);
        EXPECT_EQ(s.ResultCount, 4);
        EXPECT_EQ(s.Combo1.Text(), text);
        EXPECT_TRUE(s.Command1(4).Enabled());
    }
    // A text that was not found stays in the box, and searching it again does nothing.
    search(QStringLiteral("zebra"));
    EXPECT_EQ(s.Combo1.Text(), QStringLiteral("Sorry 对不起."));
    s.Command3.click();
    EXPECT_EQ(s.Combo1.Text(), QStringLiteral("Sorry 对不起."));
}

TEST_F(SpokenTest, SuccessfulSearchesMakeTheHistoryAndAnItemChosenSearchesAtOnce)
{
    Spoken& s = open();
    search(QStringLiteral(" you "));
    search(QStringLiteral("zebra"));
    search(QStringLiteral("name"));
    search(QStringLiteral("you"));
    search(QStringLiteral("You"));
    QStringList items;
    for (int i = 0; i < s.Combo1.ListCount(); ++i)
        items << s.Combo1.List(i);
    EXPECT_EQ(items, (QStringList { QStringLiteral("you"), QStringLiteral("name"), QStringLiteral("You") }));

    s.Combo1.setListIndex(1);
    EXPECT_EQ(s.ResultCount, 1);
    EXPECT_EQ(s.Text1(1).Text(), row(standardDialogs()[2].question));
}

TEST_F(SpokenTest, TwelveResultsMakeThreePages)
{
    QList<Dialog> dialogs;
    for (int k = 1; k <= 12; ++k)
        dialogs.append({ QStringLiteral("问题%1？=Do you like tea %1?").arg(k), { QStringLiteral("喜欢。=Yes.") } });
    Spoken& s = open(dialogs);
    search(QStringLiteral("tea"));
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("1 / 3"));
    EXPECT_TRUE(s.Command5.Enabled());
    EXPECT_FALSE(s.Command4.Enabled());
    EXPECT_EQ(s.Text1(5).Text(), row(dialogs[4].question));

    s.Command5.click();
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("2 / 3"));
    EXPECT_TRUE(s.Command4.Enabled());
    EXPECT_TRUE(s.Command5.Enabled());
    EXPECT_EQ(s.Text1(1).Text(), row(dialogs[5].question));

    s.Command5.click();
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("3 / 3"));
    EXPECT_FALSE(s.Command5.Enabled());
    EXPECT_EQ(rowTexts().mid(1),
        (QStringList { row(dialogs[10].question), row(dialogs[11].question), QString(), QString(), QString() }));
    EXPECT_EQ(rowButtons(), QStringLiteral("11000 011000"));

    s.Command4.click();
    s.Command4.click();
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("1 / 3"));
    EXPECT_FALSE(s.Command4.Enabled());
    EXPECT_TRUE(s.Command5.Enabled());
    EXPECT_EQ(rowButtons(), QStringLiteral("11111 011111"));
    EXPECT_EQ(s.Text1(1).Text(), row(dialogs[0].question));
}

TEST_F(SpokenTest, FirstPersonAQuestionIsAskedAndOneOfItsAnswersHeard)
{
    Spoken& s = open();
    search(QStringLiteral("you"));
    // Results 1, 2, 3 and 6: row 2 is "Where are you going?" with six answers.
    s.Command1(2).click();
    EXPECT_EQ(playing(), sound(QStringLiteral("wayg.wav")));
    EXPECT_EQ(SoundCallbackCode, 6);
    EXPECT_TRUE(s.TurnInProgress);
    EXPECT_EQ(rowButtons(), QStringLiteral("00000 000000"));
    for (CommandButton* c : { &s.Command3, &s.Command4, &s.Command5, &s.Command6 })
        EXPECT_FALSE(c->Enabled());
    EXPECT_FALSE(s.Combo1.Enabled());
    EXPECT_FALSE(s.Option1.Enabled());
    EXPECT_FALSE(s.Option2.Enabled());
    EXPECT_TRUE(s.Timer1.Enabled());
    EXPECT_EQ(pool(), (QList<int> { 1, 3, 4, 5, 6 }));

    // The computer draws answer floor(0.5 * 6) + 1 = 4 and says it a second later.
    draws = { 0.5 };
    finish();
    EXPECT_EQ(s.AnswerIndex, 4);
    EXPECT_EQ(s.Text1(0).Text(), QStringLiteral("答4\r\nWhere answer 4"));
    EXPECT_TRUE(s.AnswerPending);
    EXPECT_TRUE(s.Timer2.Enabled());
    EXPECT_FALSE(s.Timer1.Enabled());
    EXPECT_FALSE(s.Command6.Enabled());
    ASSERT_TRUE(FireTimer(s.Timer2));
    EXPECT_FALSE(s.Timer2.Enabled());
    EXPECT_EQ(playing(), sound(QStringLiteral("wa4.wav")));
    EXPECT_TRUE(s.Timer1.Enabled());

    finish();
    EXPECT_FALSE(s.AnswerPending);
    EXPECT_FALSE(s.Timer1.Enabled());
    EXPECT_EQ(rowButtons(), QStringLiteral("11110 111110"));
    for (CommandButton* c : { &s.Command3, &s.Command6 })
        EXPECT_TRUE(c->Enabled());
    EXPECT_TRUE(s.Combo1.Enabled());
    EXPECT_TRUE(s.Option1.Enabled());
    EXPECT_TRUE(s.Option2.Enabled());
    EXPECT_FALSE(s.Command5.Enabled());
    EXPECT_EQ(s.FenPeiTiao1.Value, 13);

    // The answer is replayed from row 0; another row's question empties it.
    player.clearCommands();
    s.Command2(0).click();
    EXPECT_EQ(playing(), sound(QStringLiteral("wa4.wav")));
    finish();
    EXPECT_EQ(s.Text1(0).Text(), QStringLiteral("答4\r\nWhere answer 4"));
    s.Command2(1).click();
    EXPECT_EQ(playing(), sound(QStringLiteral("hay.wav")));
    EXPECT_EQ(s.Text1(0).Text(), QString());
    EXPECT_FALSE(s.Command2(0).Enabled());
    EXPECT_EQ(pool(), (QList<int> { 3, 4, 5, 6 }));
}

TEST_F(SpokenTest, FirstPersonOnPageTwoAsksTheResultAtFivePlusTheRow)
{
    QList<Dialog> dialogs;
    for (int k = 1; k <= 7; ++k)
        dialogs.append({ QStringLiteral("问题%1？=Do you like tea %1?").arg(k),
            { QStringLiteral("喜欢%1。=Yes %1.").arg(k), QStringLiteral("不喜欢%1。=No %1.").arg(k) } });
    Spoken& s = open(dialogs);
    search(QStringLiteral("tea"));
    s.Command5.click();
    EXPECT_EQ(s.ChosenRow, 0);
    s.Command1(2).click();
    EXPECT_EQ(playing(), sound(QStringLiteral("dylt7.wav")));
    draws = { 0.9 };
    finish();
    EXPECT_EQ(s.Text1(0).Text(), QStringLiteral("不喜欢7。\r\nNo 7."));
    ASSERT_TRUE(FireTimer(s.Timer2));
    EXPECT_EQ(playing(), sound(QStringLiteral("n7.wav")));
    finish();
    // On the last page: both rows and "<<".
    EXPECT_EQ(rowButtons(), QStringLiteral("11000 111000"));
    EXPECT_TRUE(s.Command4.Enabled());
    EXPECT_FALSE(s.Command5.Enabled());
    // A page change empties the answer and switches its speaker off.
    s.Command4.click();
    EXPECT_EQ(s.Text1(0).Text(), QString());
    EXPECT_FALSE(s.Command2(0).Enabled());
}

TEST_F(SpokenTest, FirstPersonAQuestionWithoutAnswersLetsTheLearnerGoOn)
{
    Spoken& s = open();
    search(QStringLiteral("为什么"));
    s.Command1(1).click();
    EXPECT_EQ(playing(), sound(QStringLiteral("w.wav")));
    finish();
    EXPECT_FALSE(s.TurnInProgress);
    EXPECT_FALSE(s.AnswerPending);
    EXPECT_FALSE(s.Timer2.Enabled());
    EXPECT_EQ(s.Text1(0).Text(), QString());
    EXPECT_EQ(rowButtons(), QStringLiteral("10000 010000"));
    EXPECT_TRUE(s.Command6.Enabled());
    EXPECT_TRUE(s.Command3.Enabled());
    EXPECT_TRUE(s.Option2.Enabled());
}

TEST_F(SpokenTest, SecondPersonAnswersArePagedAndTheReplyLeadsToTheNextQuestion)
{
    Spoken& s = open();
    // Pool position floor(0.2 * 6) + 1 = 2: the dialogue with six answers.
    draws = { 0.2 };
    s.Option2.click();
    EXPECT_FALSE(s.Combo1.Enabled());
    EXPECT_FALSE(s.Command3.Enabled());
    EXPECT_EQ(s.PoolPos, 2);
    EXPECT_EQ(s.Text1(0).Text(), row(standardDialogs()[1].question));
    EXPECT_EQ(playing(), sound(QStringLiteral("wayg.wav")));
    EXPECT_FALSE(s.Option1.Enabled());
    EXPECT_FALSE(s.Command6.Enabled());

    finish();
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("1 / 2"));
    EXPECT_TRUE(s.Command5.Enabled());
    EXPECT_FALSE(s.Command4.Enabled());
    EXPECT_EQ(rowButtons(), QStringLiteral("11111 111111"));
    EXPECT_EQ(s.Text1(5).Text(), QStringLiteral("答5\r\nWhere answer 5"));
    EXPECT_TRUE(s.Option1.Enabled());
    EXPECT_TRUE(s.Command6.Enabled());

    s.Command5.click();
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("2 / 2"));
    EXPECT_TRUE(s.Command4.Enabled());
    EXPECT_FALSE(s.Command5.Enabled());
    EXPECT_EQ(rowTexts().mid(1),
        (QStringList { QStringLiteral("答6\r\nWhere answer 6"), QString(), QString(), QString(), QString() }));
    EXPECT_EQ(rowButtons(), QStringLiteral("10000 110000"));
    EXPECT_EQ(s.Text1(0).Text(), row(standardDialogs()[1].question));

    s.Command1(1).click();
    EXPECT_EQ(playing(), sound(QStringLiteral("wa6.wav")));
    EXPECT_EQ(rowButtons(), QStringLiteral("00000 000000"));
    EXPECT_FALSE(s.Command4.Enabled());
    EXPECT_EQ(s.Text1(1).Text(), QStringLiteral("答6\r\nWhere answer 6"));
    finish();
    EXPECT_TRUE(s.Timer2.Enabled());

    // 答6 shares nothing with any question: every dialogue left is a candidate, drawn at
    // floor(0.99 * 5) + 1 = 5, the last of the pool 1, 3, 4, 5, 6.
    draws = { 0.99 };
    ASSERT_TRUE(FireTimer(s.Timer2));
    EXPECT_EQ(pool(), (QList<int> { 1, 3, 4, 5, 6 }));
    EXPECT_EQ(s.PoolPos, 5);
    EXPECT_EQ(s.Text1(0).Text(), row(standardDialogs()[5].question));
    EXPECT_EQ(playing(), sound(QStringLiteral("aygts.wav")));
    finish();
    // The next dialogue's answers start again on page 1.
    EXPECT_EQ(s.Page, 1);
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("1 / 1"));
    EXPECT_EQ(rowButtons(), QStringLiteral("10000 110000"));
    EXPECT_FALSE(s.Command5.Enabled());
}

TEST_F(SpokenTest, SecondPersonADialogueWithoutAnswersSaysSoAndItsRowGoesOn)
{
    Spoken& s = open();
    s.Show();
    // floor(0.7 * 6) + 1 = 5: the dialogue without answers.
    draws = { 0.7 };
    s.Option2.click();
    ASSERT_EQ(s.PoolPos, 5);
    EXPECT_EQ(s.Text1(0).Text(), row(standardDialogs()[4].question));
    finish();
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("1 / 1"));
    EXPECT_EQ(s.Text1(1).Text(),
        QStringLiteral("（没有回答）\r\nThis dialogue has no answers. Answer with this row to go on."));
    EXPECT_EQ(rowButtons(), QStringLiteral("10000 100000"));
    EXPECT_TRUE(s.Command6.Enabled());

    QTest::mouseClick(&s.Command1(1), Qt::LeftButton);
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(s.Timer2.Enabled());
    draws = { 0.0 };
    ASSERT_TRUE(FireTimer(s.Timer2));
    EXPECT_EQ(pool(), (QList<int> { 1, 2, 3, 4, 6 }));
    EXPECT_EQ(s.PoolPos, 1);
    EXPECT_EQ(s.Text1(0).Text(), row(standardDialogs()[0].question));
    finish();
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("1 / 1"));
    EXPECT_EQ(rowButtons(), QStringLiteral("11000 111000"));
}

TEST_F(SpokenTest, SecondPersonTheNextQuestionSharesMostCharactersWithTheReply)
{
    QList<Dialog> dialogs {
        { QStringLiteral("你好！=Hello!"), { QStringLiteral("你好吗？=How are you?") } },
        { QStringLiteral("好不好？=Is it good?"), { QStringLiteral("好。=Good.") } },
        { QStringLiteral("你好不好？=Are you well?"), { QStringLiteral("好。=Fine.") } },
        { QStringLiteral("再来？=Again?"), { QStringLiteral("好。=Fine.") } },
        { QStringLiteral("吗？=Question?"), { QStringLiteral("好。=Fine.") } },
    };
    Spoken& s = open(dialogs);
    draws = { 0.0 };
    s.Option2.click();
    finish();
    s.Command1(1).click();
    finish();
    // The reply 你好吗？ scores 你 and 好 in 你好不好？, only 好 in 好不好？ and only 吗 in 吗？; its mark is not
    // scored.
    draws = { 0.0 };
    ASSERT_TRUE(FireTimer(s.Timer2));
    EXPECT_EQ(pool(), (QList<int> { 2, 3, 4, 5 }));
    EXPECT_EQ(s.Text1(0).Text(), row(dialogs[2].question));
}

TEST_F(SpokenTest, SecondPersonTheReplysLastCharacterIsNotScoredEvenWithoutAMark)
{
    QList<Dialog> dialogs {
        { QStringLiteral("开始=Start"), { QStringLiteral("你好吗=How are you") } },
        { QStringLiteral("你们？=A"), { QStringLiteral("好=Fine.") } },
        { QStringLiteral("吗？=B"), { QStringLiteral("好=Fine.") } },
        { QStringLiteral("你吗？=C"), { QStringLiteral("好=Fine.") } },
    };
    Spoken& s = open(dialogs);
    draws = { 0.0 };
    s.Option2.click();
    finish();
    s.Command1(1).click();
    finish();
    // 你 scores 1 in 你们？ and in 你吗？; the last character 吗 would have made 你吗？ the only best.
    draws = { 0.0 };
    ASSERT_TRUE(FireTimer(s.Timer2));
    EXPECT_EQ(s.Text1(0).Text(), row(dialogs[1].question));
}

TEST_F(SpokenTest, SecondPersonTiesAreDrawnAmongTheBest)
{
    QList<Dialog> dialogs {
        { QStringLiteral("开始=Start"), { QStringLiteral("你好吗？=How are you?") } },
        { QStringLiteral("你们好=A"), { QStringLiteral("好=Fine.") } },
        { QStringLiteral("好=B"), { QStringLiteral("好=Fine.") } },
        { QStringLiteral("你好=C"), { QStringLiteral("好=Fine.") } },
    };
    for (const auto& [r, expected] : { std::pair { 0.0, 2 }, std::pair { 0.7, 4 } }) {
        SCOPED_TRACE(r);
        Spoken& s = open(dialogs);
        draws = { 0.0 };
        s.Option2.click();
        finish();
        s.Command1(1).click();
        finish();
        draws = { r };
        ASSERT_TRUE(FireTimer(s.Timer2));
        EXPECT_EQ(s.Text1(0).Text(), row(dialogs[expected - 1].question));
        s.Command6.click();
    }
}

TEST_F(SpokenTest, SecondPersonEndsWithTheGoodbyeAndClosesAfterTheLearnersReply)
{
    Spoken& s = open({ { QStringLiteral("你好！=Hello!"), { QStringLiteral("你好！=Hello!") } } });
    draws = { 0.0 };
    s.Option2.click();
    finish();
    s.Command1(1).click();
    finish();
    ASSERT_TRUE(FireTimer(s.Timer2));
    // The pool is empty: the goodbye comes one second later.
    EXPECT_EQ(s.PoolCount, 0);
    EXPECT_TRUE(s.Timer2.Enabled());
    ASSERT_TRUE(FireTimer(s.Timer2));
    EXPECT_EQ(s.PoolCount, -1);
    EXPECT_EQ(s.Text1(0).Text(), QStringLiteral("再见！\r\nBye-Bye."));
    EXPECT_EQ(playing(), sound(QStringLiteral("b.wav")));
    EXPECT_FALSE(s.Option1.Enabled());
    finish();
    EXPECT_EQ(s.Text1(1).Text(), QStringLiteral("再见！\r\nGood-Bye."));
    EXPECT_EQ(s.Label2.Caption(), QStringLiteral("1 / 1"));
    EXPECT_EQ(rowButtons(), QStringLiteral("10000 110000"));
    EXPECT_TRUE(s.Command6.Enabled());
    EXPECT_FALSE(s.Option1.Enabled());

    // Either speaker replays the goodbye without ending the dialogue.
    player.clearCommands();
    s.Command2(0).click();
    EXPECT_EQ(playing(), sound(QStringLiteral("b.wav")));
    finish();
    EXPECT_FALSE(s.Timer2.Enabled());
    EXPECT_TRUE(s.Command1(1).Enabled());

    s.Command1(1).click();
    EXPECT_EQ(playing(), sound(QStringLiteral("b.wav")));
    finish();
    ASSERT_TRUE(s.Timer2.Enabled());
    QPointer<Spoken> window(&s);
    ASSERT_TRUE(FireTimer(s.Timer2));
    EXPECT_EQ(Windows::Loaded<Spoken>(), nullptr);
    EXPECT_TRUE(tools().Visible());
    EXPECT_EQ(CurrentTask, ActivityToolClosed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(SpokenTest, SecondPersonWithAnEmptyPoolSaysGoodbyeAtOnce)
{
    for (const bool empty : { true, false }) {
        SCOPED_TRACE(empty);
        Spoken& s = open();
        if (empty) {
            s.PoolCount = 0;
        } else {
            // Every question asked in the first person has left the pool.
            for (const char* word : { "you", "Long", "为什么" }) {
                search(QString::fromUtf8(word));
                for (int j = 1; j <= s.ResultCount; ++j) {
                    s.Command2(j).click();
                    finish();
                }
            }
            EXPECT_EQ(pool(), QList<int> {});
        }
        s.Option2.click();
        EXPECT_EQ(s.Text1(0).Text(), QStringLiteral("再见！\r\nBye-Bye."));
        EXPECT_EQ(playing(), sound(QStringLiteral("b.wav")));
        EXPECT_EQ(s.PoolCount, -1);
        finish();
        EXPECT_EQ(s.Text1(1).Text(), QStringLiteral("再见！\r\nGood-Bye."));
        s.Command6.click();
    }
}

TEST_F(SpokenTest, TheRolesShareThePoolAndSwitchingStopsTheSentence)
{
    Spoken& s = open();
    draws = { 0.0 };
    s.Option2.click();
    EXPECT_EQ(s.PoolPos, 1);
    finish();
    // Back to the first person while the answers are listed: the dialogue shown stays in the pool.
    s.Option1.click();
    EXPECT_EQ(rowTexts(), QStringList(6, QString()));
    EXPECT_EQ(pool(), (QList<int> { 1, 2, 3, 4, 5, 6 }));
    search(QStringLiteral("name"));
    s.Command1(1).click();
    EXPECT_TRUE(player.isPlaying(shared()));
    EXPECT_EQ(pool(), (QList<int> { 1, 2, 4, 5, 6 }));
    // The options are off while the question plays; once it is back, the learner switches.
    draws = { 0.0 };
    finish();
    EXPECT_TRUE(s.Timer2.Enabled());
    ASSERT_TRUE(FireTimer(s.Timer2));
    finish();
    draws = { 0.99 };
    s.Option2.click();
    EXPECT_FALSE(s.Timer2.Enabled());
    EXPECT_EQ(s.PoolPos, 5);
    EXPECT_EQ(s.Text1(0).Text(), row(standardDialogs()[5].question));
    // The first person is off while the question plays; the second person asks afresh, cutting it off.
    EXPECT_FALSE(s.Option1.Enabled());
    draws = { 0.0 };
    player.clearCommands();
    s.Option2.click();
    EXPECT_EQ(player.commandNames(shared()).first(), QStringLiteral("Close"));
    EXPECT_EQ(s.Text1(0).Text(), row(standardDialogs()[0].question));
    EXPECT_EQ(playing(), sound(QStringLiteral("hay.wav")));
}

TEST_F(SpokenTest, AnInterruptedSentenceBringsNoStep)
{
    Spoken& s = open();
    search(QStringLiteral("you"));
    s.Command2(1).click();
    EXPECT_FALSE(s.Command6.Enabled());
    s.Command2(2).click();
    EXPECT_EQ(playing(), sound(QStringLiteral("wayg.wav")));
    QCoreApplication::sendPostedEvents();
    finish();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(s.Command6.Enabled());
    EXPECT_FALSE(s.Timer2.Enabled());
}

TEST_F(SpokenTest, ASentenceThatCannotBePlayedEndsAtOnce)
{
    struct Case {
        const char* name;
        std::function<void(FakePlayer&, const QString&)> spoil;
    } cases[] = {
        { "missing", [](FakePlayer& p, const QString& file) { p.setMissing(file); } },
        { "of no length", [](FakePlayer& p, const QString& file) { p.setLength(file, 0); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Spoken& s = open();
        c.spoil(player, sound(QStringLiteral("hay.wav")));
        c.spoil(player, sound(QStringLiteral("nb.wav")));
        search(QStringLiteral("How"));
        s.Command1(1).click();
        EXPECT_FALSE(s.Command6.Enabled());
        draws = { 0.9 };
        QCoreApplication::sendPostedEvents();
        // The step ran: the answer waits for its turn.
        EXPECT_TRUE(s.Timer2.Enabled());
        ASSERT_TRUE(FireTimer(s.Timer2));
        EXPECT_EQ(s.Text1(0).Text(), QStringLiteral("还可以。\r\nNot bad."));
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(s.Command6.Enabled());
        EXPECT_TRUE(s.Command1(1).Enabled());
        EXPECT_FALSE(s.Timer1.Enabled());
        EXPECT_EQ(s.FenPeiTiao1.Value, 13);
        s.Command6.click();
        ASSERT_EQ(Windows::Loaded<Spoken>(), nullptr);
    }
}

TEST_F(SpokenTest, ClosingStopsTheSentenceAndEveryStepAfterIt)
{
    struct Case {
        const char* name;
        std::function<void(Spoken&)> close;
    } cases[] = {
        { "Close button", [](Spoken& s) { s.Command6_Click(); } },
        { "title bar", [](Spoken& s) { s.close(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // While the question plays.
        {
            Spoken& s = open();
            search(QStringLiteral("you"));
            s.Command1(1).click();
            ASSERT_TRUE(player.isPlaying(shared()));
            c.close(s);
            EXPECT_EQ(Windows::Loaded<Spoken>(), nullptr);
            EXPECT_FALSE(player.isPlaying(shared()));
            EXPECT_FALSE(player.finish(shared()));
            EXPECT_FALSE(s.Timer1.Enabled());
            EXPECT_TRUE(tools().Visible());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // While the computer's turn waits: no sentence plays after the close.
        {
            Spoken& s = open();
            search(QStringLiteral("you"));
            s.Command1(1).click();
            finish();
            ASSERT_TRUE(s.Timer2.Enabled());
            c.close(s);
            EXPECT_FALSE(s.Timer2.Enabled());
            EXPECT_FALSE(s.Timer2.timer().isActive());
            player.clearCommands();
            s.Timer2.Tick();
            EXPECT_EQ(player.commandNames(shared()), QStringList {});
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // With a missing recording: no step follows the close.
        {
            Spoken& s = open();
            player.setMissing(sound(QStringLiteral("wiyn.wav")));
            search(QStringLiteral("name"));
            s.Command1(1).click();
            c.close(s);
            EXPECT_EQ(Windows::Loaded<Spoken>(), nullptr);
            const int closes = int(player.commandNames(shared()).count(QStringLiteral("Close")));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            EXPECT_FALSE(s.Timer2.Enabled());
            EXPECT_FALSE(s.TurnInProgress && s.Timer2.Enabled());
            EXPECT_EQ(player.commandNames(shared()).count(QStringLiteral("Close")), closes);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(SpokenTest, TheBarFollowsTheSoundAndStandsStillWithoutALength)
{
    Spoken& s = open();
    search(QStringLiteral("How"));
    player.setDefaultLength(1000);
    s.Command1(1).click();
    player.setPosition(shared(), 500);
    ASSERT_TRUE(FireTimer(s.Timer1));
    EXPECT_NEAR(s.FenPeiTiao1.Value, 6765 / 2, 15);
    draws = { 0.0 };
    finish();
    EXPECT_EQ(s.FenPeiTiao1.Value, 13);
    EXPECT_FALSE(s.Timer1.Enabled());

    // The answer's recording will not open: its length is 0 and the bar does not move.
    player.setMissing(sound(QStringLiteral("if.wav")));
    ASSERT_TRUE(FireTimer(s.Timer2));
    ASSERT_EQ(shared()->Length(), 0);
    ASSERT_TRUE(FireTimer(s.Timer1));
    EXPECT_EQ(s.FenPeiTiao1.Value, 13);
}

TEST_F(SpokenTest, EnterSearchesAndEscSelectsTheSearchText)
{
    Spoken& s = open();
    // Opened, the window passes its focus on to the search box, whose text is selected for typing over.
    ASSERT_EVENTUALLY(s.Combo1.hasFocus(), 10000);
    EXPECT_EQ(s.Combo1.lineEdit()->selectedText(), QStringLiteral("Search 搜索"));
    s.Combo1.setText(QStringLiteral("you"));
    s.Combo1.SetFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&s.Combo1, &press);
    QCoreApplication::sendEvent(&s.Combo1, &release);
    EXPECT_EQ(s.ResultCount, 4);
    // Enter ran the search once: the typed text went into the history, not the list's choice.
    EXPECT_EQ(s.Combo1.ListCount(), 1);

    QLineEdit* edit = s.Combo1.lineEdit();
    edit->deselect();
    s.Text1(1).setFocus();
    QKeyEvent esc(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&s.Text1(1), &esc);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("you"));

    // Enter does nothing while the search is off.
    s.Command1(1).click();
    s.Combo1.setText(QStringLiteral("name"));
    QCoreApplication::sendEvent(&s.Text1(1), &release);
    EXPECT_EQ(s.ResultCount, 4);
}

TEST_F(SpokenTest, ASelectionInARowIsLookedUpFiveCharactersAtMost)
{
    AddVocabulary(QStringLiteral("你明天去学"), QStringLiteral("x"), QStringLiteral("n.i3 m.ing2 t.ian1 q.u4 x.ue2"));
    Spoken& s = open();
    search(QStringLiteral("学校"));
    TextBox& box = s.Text1(1);
    ASSERT_EQ(box.Text(), row(standardDialogs()[5].question));
    box.setSelStart(0);
    box.setSelLength(7);
    s.Text1_MouseUp(1, vbLeftButton, 0, 10, 10);
    EXPECT_EQ(Windows::Loaded<Dictionary>()->LastWord, QStringLiteral("你明天去学"));
    // A selection longer than five is collapsed to its end.
    EXPECT_EQ(box.SelStart(), 7);
    EXPECT_EQ(box.SelLength(), 0);
}

TEST_F(SpokenTest, ARowShowsItsTwoLinesWithoutAScrollBar)
{
    QList<Dialog> dialogs;
    for (int k = 1; k <= 5; ++k)
        dialogs.append({ QStringLiteral("你好吗？=How are you?"), { QStringLiteral("很好。=Fine.") } });
    Spoken& s = open(dialogs);
    s.show();
    search(QStringLiteral("how"));
    QCoreApplication::processEvents();
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(s.Text1(i).Text(), row(dialogs[0].question));
        EXPECT_EQ(s.Text1(i).verticalScrollBar()->maximum(), 0);
        EXPECT_FALSE(s.Text1(i).verticalScrollBar()->isVisible());
    }
}

TEST_F(SpokenTest, TheStartOfAHistoryItemTypedIsSearchedAsTyped)
{
    Spoken& s = open();
    search(QStringLiteral("you going"));
    ASSERT_EQ(s.ResultCount, 2);
    s.Combo1.setText(QString());
    QApplication::setActiveWindow(&s);
    s.Combo1.setFocus();
    ASSERT_TRUE(s.Combo1.hasFocus());
    QTest::keyClicks(&s.Combo1, QStringLiteral("you"));
    EXPECT_EQ(s.Combo1.Text(), QStringLiteral("you"));
    QTest::mouseClick(&s.Command3, Qt::LeftButton);
    EXPECT_EQ(s.ResultCount, 4);
}
