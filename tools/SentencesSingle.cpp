#include "tools/SentencesSingle.h"

#include "core/BuildInfo.h"
#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/Sound.h"
#include "core/ui/SpokenSentences.h"
#include "platform/ui/AddressOpener.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/SelectionLookup.h"

#include <array>

namespace
{

const QString SearchText = QStringLiteral("Search 搜索");
const QString SorryText = QStringLiteral("Sorry 对不起.");
const QString StructureMark = QStringLiteral("<<<");

const std::array<const char16_t*, 21> Categories = {
    u" ----- Select a category, please -----",
    u"1) 问候  Greetings",
    u"2) 介绍  Introductions",
    u"3) 了解信息  Asking for Information",
    u"4) 问路与指路  Asking for and Giving Directions",
    u"5) 索取东西  Asking for Things",
    u"6) 接受与拒绝建议  Accepting and Declining Offers",
    u"7) 邀请  Invitations",
    u"8) 打电话  Using the Telephone",
    u"9) 指示  Instructions",
    u"10) 请求  Requests",
    u"11) 征求与表示许可  Asking for and Giving Permission",
    u"12) 劝告与建议  Advice and Suggestions",
    u"13) 爱好、厌恶与偏爱  Likes, Dislikes and Preferences",
    u"14) 征求与表达意见  Asking for and Giving Opinions",
    u"15) 赞同与异议  Agreeing and Disagreeing",
    u"16) 投诉  Complaining",
    u"17) 道歉与原谅  Apologizing and Forgiving",
    u"18) 问题与同情  Problems and Sympathy",
    u"19) 祝贺与称赞  Congratulations and Compliments",
    u"20) 表达感情  Moods and Feelings",
};

bool isStructure(const SpokenSentence& s)
{
    return s.English.contains(StructureMark);
}

// Words of the keywords: a blank followed by a further character starts the next word,
// so two blanks in a row make an empty word.
QStringList splitWords(const QString& keywords)
{
    QStringList words { QString() };
    for (qsizetype i = 0; i < keywords.size(); ++i) {
        if (keywords.at(i) == QLatin1Char(' ') && i + 1 < keywords.size())
            words.append(QString());
        else
            words.last() += keywords.at(i);
    }
    return words;
}

bool isLatinLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

int recordCount()
{
    return qMin(int(SpokenCount), SpokenSentences.size());
}

} // namespace

SentencesSingle::SentencesSingle()
    : Form(QStringLiteral("SentencesSingle"))
{
    setupControls();
}

void SentencesSingle::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 6300);
    setCaption(QStringLiteral("Spoken sentences and structures"));
    KeyPreview = true;
    TakesEnter = true;

    Label3.Move(330, 120, 10890, 435);
    Label3.setWordWrap(true);
    Label3.setCaption(
        QStringLiteral("There are thousands of spoken Chinese sentences here. You can find a sentence "
                       "that you want to speak by inputing a keyword and clicking on the Search button."));
    Combo1.Move(330, 660, 4200, 345);
    Combo1.setText(SearchText);
    Combo1.setToolTip(QStringLiteral("Input a few English or Chinese words here to search the sentences you want."));
    Combo1.setEnabled(false);
    Combo1.Click = [this] { Combo1_Click(); };
    Combo1.GotFocus = [this] { Combo1_GotFocus(); };
    Command3.setCaption(QStringLiteral("Search"));
    Command3.Move(4650, 660, 1200, 345);
    Command3.setEnabled(false);
    Command3.Click = [this] { Command3_Click(); };

    Label4.Move(6030, 705, 1020, 255);
    Label4.setCaption(QStringLiteral("Structures"));
    Combo2.Move(7050, 660, 4170, 345);
    Combo2.setEnabled(false);
    Combo2.Click = [this] { Combo2_Click(); };
    Label5.Move(6030, 1035, 5190, 585);
    Label5.setWordWrap(true);
    Label5.setCaption(QStringLiteral("You can view the sentence structures of some sentences that are frequently used "
                                     "in our everyday life by selecting a category from the drop-down list above."));

    Label1.Move(330, 1125, 2400, 255);
    Label1.setCaption(QStringLiteral("Number of related sentences"));
    Label2.Move(2730, 1125, 900, 255);
    Label2.setCaption(QStringLiteral("0"));
    Label2.setToolTip(QStringLiteral(" the number of related sentences "));

    ListView1.Move(330, 1620, 7245, 3900);
    ListView1.ItemClick = [this](int Index) { ListView1_ItemClick(Index); };
    Text1.setMultiLine(true);
    Text1.setScrollBars(2);
    Text1.setLocked(true);
    Text1.Move(7710, 1620, 3510, 3900);
    Text1.MouseUp = [this](int Button, int Shift, float X, float Y) { Text1_MouseUp(Button, Shift, X, Y); };

    Command6.setCaption(QStringLiteral("Close"));
    Command6.Move(330, 5760, 1335, 330);
    Command6.setEnabled(false);
    Command6.Click = [this] { Command6_Click(); };
    Command1.setCaption(QStringLiteral("Ask us"));
    Command1.Move(1800, 5760, 1335, 330);
    Command1.Click = [this] { Command1_Click(); };
    FenPeiTiao1.Move(3870, 5910, 6765, 225);
    FenPeiTiao1.setVisible(false);
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void SentencesSingle::Form_Load()
{
    ListView1.AddColumn(QStringLiteral("Position"), 0);
    ListView1.AddColumn(QStringLiteral("序号"), 780);
    ListView1.AddColumn(QStringLiteral("相关句子或句子结构  Sentence related or Structures"), 6370);
    for (int i = 0; i < int(Categories.size()); ++i)
        Combo2.AddItem(QString::fromUtf16(Categories[std::size_t(i)]), i);
    Combo2.setListIndex(0);
    // Off while the window is open: a selected character shows its reading in the sentence.
    if (Dictionary* dictionary = Windows::Loaded<Dictionary>())
        dictionary->Check2.setValue(0);
    Text1.setText(QStringLiteral("Please wait"));
    SetSpokenBar(*this, ActivitySentences, &FenPeiTiao1);
    if (SpokenLoaded) {
        enableControls();
        Text1.setText(QString());
    } else {
        Timer1.setEnabled(true);
    }
}

// Runs once, after the opener has shown the window.
void SentencesSingle::Timer1_Timer()
{
    Timer1.setEnabled(false);
    if (!SpokenLoaded)
        LoadSpokenScripts();
    Text1.setText(QString());
    FenPeiTiao1.setVisible(false);
    enableControls();
}

void SentencesSingle::enableControls()
{
    Combo1.setEnabled(true);
    Combo2.setEnabled(true);
    Command3.setEnabled(true);
    Command6.setEnabled(true);
}

void SentencesSingle::addRow(int record, const QString& serial, const QString& sentence)
{
    m_rows.append({ QString::number(record), serial, sentence });
}

// The first run of the category's sentences, structure lines without a number.
void SentencesSingle::Combo2_Click()
{
    ListView1.ClearItems();
    m_rows.clear();
    const int c = Combo2.ListIndex();
    int serial = 0;
    if (c >= 1 && c <= 20) {
        Text1.setText(Combo2.List(c));
        const int categorised = qMin(int(SpokenCategorisedCount), recordCount());
        bool inRun = false;
        for (int i = 1; i <= categorised; ++i) {
            const SpokenSentence& s = SpokenSentences(i);
            if (s.Category != c) {
                if (inRun)
                    break;
                continue;
            }
            inRun = true;
            addRow(i, isStructure(s) ? QString() : QString::number(++serial), s.English);
        }
        ListView1.AddItems(m_rows);
        SentenceShown = false;
    } else {
        Text1.setText(QString());
    }
    Label2.setCaption(QString::number(serial));
    Text1.SetFocus();
}

QString SentencesSingle::CleanKeywords(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 33 && u <= 64) || (u >= 91 && u <= 93) || (u >= 123 && u <= 125) || IsChineseMark(c))
            continue;
        out += c;
    }
    return out;
}

void SentencesSingle::AddSearchHistory(const QString& keywords)
{
    for (int i = 0; i < Combo1.ListCount(); ++i) {
        if (Combo1.List(i) == keywords)
            return;
    }
    Combo1.AddItem(keywords);
}

void SentencesSingle::Combo1_Click()
{
    Command3_Click();
}

void SentencesSingle::Command3_Click()
{
    const QString t = Combo1.Text();
    const QString keywords = TrimBlanks(CleanKeywords(t));
    if (t == SorryText || t == SearchText || keywords.isEmpty()) {
        Combo1.SetFocus();
        return;
    }
    Combo2.setListIndex(0);
    Text1.setText(QString());
    ListView1.ClearItems();
    m_rows.clear();

    const QStringList words = splitWords(keywords);
    if (words.size() == 1) {
        const bool chinese = keywords.at(0).unicode() > 255;
        if (chinese && keywords.size() < 2) {
            Text1.setText(QStringLiteral("The length of all Chinese keywords must be more than one."));
            Combo1.SetFocus();
            return;
        }
        if (!chinese && keywords.size() < 3) {
            Text1.setText(QStringLiteral("The length of all English keywords must be more than two."));
            Combo1.SetFocus();
            return;
        }
    }

    FenPeiTiao1.setVisible(true);
    const bool english = isLatinLetter(keywords.at(0));
    const int n = recordCount();
    for (int i = 1; i <= n; ++i) {
        const SpokenSentence& s = SpokenSentences(i);
        if (!isStructure(s)) {
            bool match = true;
            for (const QString& w : words) {
                if (english)
                    match = HoldsText(s.English, QLatin1Char(' ') + w) || HoldsText(s.English, w + QLatin1Char(' '));
                else
                    match = HoldsText(s.Chinese, w);
                if (!match)
                    break;
            }
            if (match)
                addRow(i, QString::number(m_rows.size() + 1), english ? s.English : s.Chinese);
        }
        FenPeiTiao1.Common01(double(FenPeiTiao1.Width()) * i / n);
    }
    FenPeiTiao1.setVisible(false);
    ListView1.AddItems(m_rows);

    if (!m_rows.isEmpty()) {
        AddSearchHistory(keywords);
        Label2.setCaption(QString::number(m_rows.size()));
        Combo1.setText(keywords);
    } else {
        Label2.setCaption(QStringLiteral("0"));
        Combo1.setText(SorryText);
        Text1.setText(QStringLiteral("Sorry, no sentences related are found.\r\nPlease email us your English sentences "
                                     "and we will translate them into Chinese for you."));
    }
    if (words.size() == 1)
        LookUpInDictionary(keywords);
    Combo1.SetFocus();
}

void SentencesSingle::ListView1_ItemClick(int Index)
{
    const int c = Combo2.ListIndex();
    const int row = ListView1.SelectedIndex();
    if ((Label2.Caption() == QLatin1String("0") && !(c >= 1 && c <= 20)) || row < 0)
        return;
    bool ok = false;
    const int k = ListView1.ItemText(row, 0).toInt(&ok);
    if (!ok || k < 1 || k > recordCount())
        return;
    const SpokenSentence& s = SpokenSentences(k);
    SentenceShown = true;
    SplitSyllables(s.Pinyin);
    Text1.setText(s.Chinese + QStringLiteral("\r\n") + s.English);
    QueueSyllables(StripPunct(s.Pinyin));
    StopWithWindow(*this);
}

int SentencesSingle::SelectedCharIndex(int position) const
{
    const int row = ListView1.SelectedIndex();
    if (row < 0)
        return 0;
    bool ok = false;
    const int k = ListView1.ItemText(row, 0).toInt(&ok);
    if (!ok || k < 1 || k > recordCount())
        return 0;
    return CharacterLength(StripPunct(SpokenSentences(k).Chinese.left(qMax(0, position))));
}

void SentencesSingle::Text1_MouseUp(int Button, int Shift, float X, float Y)
{
    LookupBox box;
    box.SentenceShown = [this] { return SentenceShown; };
    // A place past the sentence's syllables shows nothing.
    box.ReadingAt = [this](int position) {
        const int i = SelectedCharIndex(position);
        return i >= 1 && i <= SyllableTokens.size() ? SyllableTokens(i) : QString();
    };
    SelectionLookup(*this, Text1, X, Y, box);
}

void SentencesSingle::Combo1_GotFocus()
{
    Combo1.setSelection(0, int(Combo1.Text().size()));
}

void SentencesSingle::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyReturn)
        Command3_Click();
    else if (KeyCode == vbKeyEscape)
        Combo1.setSelection(0, int(Combo1.Text().size()));
}

void SentencesSingle::Command1_Click()
{
    StartMailTo(BuildInfo::SentenceMailboxes);
}

void SentencesSingle::Command6_Click()
{
    Windows::Unload(this);
}

void SentencesSingle::Form_Unload(int& Cancel)
{
    StopWindowSound(*this);
    Timer1.setEnabled(false);
    CurrentTask = ActivityToolClosed;
    HideDictionary();
    if (Dictionary* dictionary = Windows::Loaded<Dictionary>())
        dictionary->Check2.setValue(1);
    ShowToolsMenu();
}
