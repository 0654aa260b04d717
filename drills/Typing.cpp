#include "drills/Typing.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/NewCharacters.h"
#include "core/Pinyin.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/Progress.h"
#include "core/ui/Sound.h"
#include "core/ui/TaskRules.h"
#include "platform/base/Random.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/Expressions_Related.h"

#include <QPainter>
#include <utility>

namespace
{

constexpr int Task = 2;
constexpr int PageSize = 9;
constexpr int MostLetters = 5;
constexpr int BlinkEnd = 9;
constexpr quint32 Shown = 0x00C000;
constexpr quint32 Hidden = 0xC0C0C0;

const QString TypeHint = QStringLiteral("Input the Pinyin of the Chinese Charater in the small box on the left.");
const QString SpaceHint = QStringLiteral("Press space bar to select the first Chinese character.");
const QString PageHint = QStringLiteral("Press +(=)/- or number key to select the correct Chinese character.");

// The close picture: a cross, grey or red under the mouse.
QPixmap closePicture(const QColor& colour)
{
    QPixmap picture(25, 25);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 3));
    p.drawEllipse(2, 2, 21, 21);
    p.drawLine(8, 8, 17, 17);
    p.drawLine(17, 8, 8, 17);
    return picture;
}

void relatedExpressions(const QString& c)
{
    if (Expressions_Related* list = Windows::Loaded<Expressions_Related>())
        list->Common03(c, false);
}

} // namespace

Typing::Typing()
    : Form(QStringLiteral("Typing"))
{
    setupControls();
}

void Typing::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 5400);
    setCaption(QStringLiteral("Typing"));
    KeyPreview = true;
    // No control takes the focus: the window takes the keys itself.
    setFocusPolicy(Qt::StrongFocus);

    Label16.Move(240, 120, 2400, 255);
    Label16.setFontBold(true);
    Label16.setVisible(false);
    Label2.Move(240, 420, 9000, 255);
    Label2.setCaption(QStringLiteral("Your task is to type the new words that appear in the text."));
    Shape1.Move(8280, 150, 180, 180);
    Shape1.setShape(::Shape::Circle);
    Shape1.setFillStyle(0);
    Label11.Move(8520, 120, 1500, 255);
    Label11.Click = [this] { Label11_Click(); };

    Image1.setPicture(closePicture(QColor(128, 128, 128)));
    Image1.setVisible(false);
    Image4.setPicture(closePicture(QColor(255, 0, 0)));
    Image4.setVisible(false);
    Image3.Move(10920, 90);
    Image3.setPicture(Image1.Picture());
    Image3.Click = [this] { Image3_Click(); };
    Image3.MouseMove = [this](int b, int s, float x, float y) { Image3_MouseMove(b, s, x, y); };

    Label3.Move(2400, 840, 2640, 495);
    Label3.setFont(QStringLiteral("Times New Roman"), 18);
    Label3.setAlignment(Label::Center);
    Label3.Click = [this] { ReplayCurrent(); };
    Label1.Move(2400, 1380, 2640, 1935);
    Label1.setFont(QStringLiteral("serif"), 60);
    Label1.setAlignment(Label::Center);
    Label1.setBackStyle(1);
    Label1.setBackColor(0xFFFFFF);
    Label1.setVisible(false);
    Label1.Click = [this] { ReplayCurrent(); };
    Label4.Move(5520, 1380, 2640, 1935);
    Label4.setFont(QStringLiteral("serif"), 60);
    Label4.setAlignment(Label::Center);
    Label4.setBackStyle(1);
    Label4.setBackColor(0xFFFFC0);
    Label4.setForeColor(0xC00000);
    Label4.setVisible(false);
    Label4.Click = [this] { ReplayCurrent(); };

    Label7.Move(240, 3540, 1500, 255);
    Label7.setCaption(QStringLiteral("Phonetic symbol:"));
    Label8.Move(1800, 3480, 1500, 375);
    Label8.setFont(QStringLiteral("Microsoft Sans Serif"), 12);
    Label8.setBackStyle(1);
    Label8.setBackColor(0xFFFFFF);
    Label19.Move(3420, 3540, 900, 255);
    Label19.setCaption(QStringLiteral("ü = v"));
    Label5.Move(240, 3960, 11040, 435);
    Label5.setFont(QStringLiteral("serif"), 15);
    Label6.Move(240, 4440, 11040, 300);
    Label6.setFont(QStringLiteral("Microsoft Sans Serif"), 10, true);
    Label6.setForeColor(0x0000FF);

    Label10.Move(240, 4800, 7200, 255);
    Label17.Move(7800, 4800, 900, 255);
    Label17.setAlignment(Label::RightJustify);
    Label18.Move(8760, 4800, 1200, 255);
    Label18.setCaption(QStringLiteral("characters"));
    Label20.Move(240, 5100, 7200, 255);
    Label20.setForeColor(0x0000C0);
    Label20.setCaption(QStringLiteral("To complete this task, your correctness rate must reach 80%"));

    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    Timer5.onTimer = [this] { Timer5_Timer(); };
}

void Typing::Form_Load()
{
    CorrectCount = WrongCount = 0;
    PinyinShown = true;
    BlinkTicks = 0;
    showPinyinLook();
    ShownCount = 0;
    Label11.setCaption(QStringLiteral("Show Pinyin"));
    KeYiShuRu = false;
    RegisterTypingCompanion(
        *this, [this] { SoundReload = true; }, [this] { SetFocus(); });
    // The list below, which the opener loads beside this window, shows the first character's words too.
    Windows::Load<Expressions_Related>();

    LoadCharacters();
    if (!NoCharacters) {
        CurrentIndex = qint16(qBound(0, int(Rnd() * CharCount), CharCount - 1) + 1);
        NextCharacter();
    }

    Label1.setVisible(true);
    Label4.setVisible(true);
    Label16.setVisible(true);
    Rate = 0;
    Label10.setCaption(QString());
    SavedMessage = QStringLiteral("Input the pin yin of the Chinese Charater in the small box on the left.");
    MayLeave = !FrontierTask();
}

void Typing::LoadCharacters()
{
    const QStringList chars = Characters(NewCharactersOfLesson());
    CharCount = qint16(qMin(int(chars.size()), int(MaxCount)));
    NoCharacters = false;
    if (CharCount == 0) {
        MsgBox(QStringLiteral("There is no new Chinese characters in this lesson."), vbInformation,
            QStringLiteral("Notice"));
        NoCharacters = true;
        MayLeave = true;
        if (FrontierTask())
            AdvanceProgress();
        Timer2.setEnabled(true);
        return;
    }
    TypingCharacters = TypingCharactersOf(chars.mid(0, CharCount).join(QString()));
}

QString Typing::scoreLine() const
{
    return QStringLiteral("Correct: ") + QString::number(CorrectCount) + QStringLiteral(" , Wrong: ")
        + QString::number(WrongCount) + QStringLiteral(" , Correctness Rate: ") + QString::number(Rate)
        + QStringLiteral(" %");
}

void Typing::NextCharacter()
{
    if (CharCount < 1)
        return;
    if (++CurrentIndex > CharCount)
        CurrentIndex = 1;
    ++ShownCount;
    // The end of a round on the frontier; elsewhere the round runs on.
    if (ShownCount > CharCount && FrontierTask()) {
        if (EndOfRun(Task, Rate >= PassRate, MayLeave) == RunEnd::Close) {
            Timer2.setEnabled(true);
            return;
        }
        ShownCount = 1;
        CorrectCount = WrongCount = Rate = 0;
        Label10.setCaption(scoreLine());
    }
    Label17.setCaption(QString::number(ShownCount) + QStringLiteral(" / ") + QString::number(CharCount));
    const TypingCharacter& c = TypingCharacters.at(CurrentIndex - 1);
    Label1.setCaption(c.Char);
    Label4.setCaption(QStringLiteral("?"));
    Label3.setCaption(ToneMarks(c.Pinyin));
    Label6.setCaption(TypeHint);
    relatedExpressions(c.Char);
    KeYiShuRu = true;
    Timer5.setEnabled(true);
}

// Speaks the character on show; a character without a syllable stays silent.
void Typing::Timer5_Timer()
{
    Timer5.setEnabled(false);
    if (CurrentIndex < 1 || CurrentIndex > TypingCharacters.size())
        return;
    const QString pinyin = TypingCharacters.at(CurrentIndex - 1).Pinyin;
    const QString q = StripPunct(pinyin);
    if (q.size() < 2 || !IsDigitChar(q.back()))
        return;
    PlayingTone = pinyin.right(1);
    const QString tone = q.back() == QLatin1Char('0') ? QStringLiteral("1") : q.right(1);
    PlaySound(AppFolder + SyllableRecording(q.chopped(1) + tone), 0);
}

void Typing::ReplayCurrent()
{
    if (!KeYiShuRu)
        return;
    if (SoundReload) {
        Timer5_Timer();
        SoundReload = false;
    } else {
        ReplaySound(0);
    }
}

void Typing::Form_Click()
{
    ReplayCurrent();
}

void Typing::Form_KeyUp(int& KeyCode, int Shift)
{
    // After a right pick any key goes on to the next character at once.
    if (Timer1.Enabled() && Label6.Caption().left(7) == QLatin1String("Correct")) {
        Timer1.setEnabled(false);
        NextCharacter();
        BlinkTicks = 0;
        Label6.setVisible(true);
        return;
    }
    if (!KeYiShuRu)
        return;
    if (KeyCode >= 'A' && KeyCode <= 'Z')
        AddLetter(QString(QChar(KeyCode)).toLower());
    else if (KeyCode == vbKeyBack)
        RemoveLetter();
    else if (KeyCode == vbKeySpace)
        SelectCandidate(1);
    else if (KeyCode >= '1' && KeyCode <= '9')
        SelectCandidate(KeyCode - '0');
    else if (KeyCode == vbKeyEqual)
        NextPage();
    else if (KeyCode == vbKeyMinus)
        PrevPage();
    else if (KeyCode == vbKeyEscape)
        Image3_Click();
}

void Typing::AddLetter(const QString& letter)
{
    if (Typed.size() >= MostLetters)
        return;
    Typed += letter;
    Label8.setCaption(QLatin1Char(' ') + Typed);
    BuildCandidates();
}

void Typing::RemoveLetter()
{
    if (Typed.isEmpty())
        return;
    Typed.chop(1);
    Label8.setCaption(QLatin1Char(' ') + Typed);
    if (!Typed.isEmpty()) {
        BuildCandidates();
        return;
    }
    Label6.setCaption(TypeHint);
    Label5.setCaption(QString());
}

void Typing::BuildCandidates()
{
    Candidates = CandidatesFor(Typed);
    const int count = int(Candidates.size());
    Page = 1;
    PageCount = qint16((count + PageSize - 1) / PageSize);
    if (count == 0) {
        Label6.setCaption(QStringLiteral("Such a Pinyin doesn't exist."));
        Label5.setCaption(QString());
        return;
    }
    if (Candidates.front().Char == Label1.Caption())
        Label6.setCaption(SpaceHint);
    else
        Label6.setCaption(
            PageCount > 1 ? PageHint : QStringLiteral("Press number key to select the correct Chinese character."));
    Label5.setCaption(pageLine() + (PageCount > 1 ? QStringLiteral(" +/-") : QString()));
}

QString Typing::pageLine() const
{
    QString line;
    const int first = (Page - 1) * PageSize;
    for (int j = 1; j <= PageSize && first + j <= Candidates.size(); ++j)
        line += QLatin1Char(' ') + QString::number(j) + QLatin1Char(' ') + Candidates.at(first + j - 1).Char
            + QLatin1Char(' ');
    return line;
}

void Typing::showPageHint()
{
    const int first = (Page - 1) * PageSize;
    Label6.setCaption(
        first < Candidates.size() && Candidates.at(first).Char == Label1.Caption() ? SpaceHint : PageHint);
    Label5.setCaption(pageLine() + QStringLiteral(" +/-"));
}

void Typing::NextPage()
{
    if (Page >= PageCount)
        return;
    ++Page;
    showPageHint();
}

void Typing::PrevPage()
{
    if (Page <= 1)
        return;
    --Page;
    showPageHint();
}

void Typing::SelectCandidate(int k)
{
    if (Label5.Caption().isEmpty())
        return;
    const int index = (Page - 1) * PageSize + k;
    if (index < 1 || index > Candidates.size())
        return;
    const PinyinCandidate c = Candidates.at(index - 1);

    PlayingTone = c.Tone;
    KeYiShuRu = false;
    Label4.setCaption(c.Char);
    if (c.Char == Label1.Caption()) {
        Label6.setCaption(QStringLiteral("Correct! Press any key to go to next word."));
        ++CorrectCount;
    } else {
        Label6.setCaption(QStringLiteral("Wrong!"));
        ++WrongCount;
        relatedExpressions(c.Char);
    }
    PlaySound(AppFolder + SyllableRecording(c.Letter, c.Syllable + c.SoundTone), 0);
    Rate = qint16(RatePercent(CorrectCount, CorrectCount + WrongCount));
    Label10.setCaption(scoreLine());
    Typed.clear();
    Label8.setCaption(QString());
    Label5.setCaption(QString());
    Timer1.setEnabled(true);
}

// The verdict blinks eight times, then the next character comes.
void Typing::Timer1_Timer()
{
    ++BlinkTicks;
    if (BlinkTicks < BlinkEnd) {
        Label6.setVisible(!Label6.Visible());
        return;
    }
    Timer1.setEnabled(false);
    BlinkTicks = 0;
    NextCharacter();
}

void Typing::Label11_Click()
{
    PinyinShown = !PinyinShown;
    Label3.setVisible(PinyinShown);
    Label11.setCaption(PinyinShown ? QStringLiteral("Show Pinyin") : QStringLiteral("Hide Pinyin"));
    showPinyinLook();
}

void Typing::showPinyinLook()
{
    Shape1.setFillColor(PinyinShown ? Shown : Hidden);
}

void Typing::Form_Deactivate()
{
    if (MsgBoxOnScreen()) {
        m_ownBoxActive = true;
        return;
    }
    Label8.setVisible(false);
    SoundReload = true;
    SavedMessage = Label6.Caption();
    Label6.setCaption(QStringLiteral("This window has lost focus! Please click on it."));
}

void Typing::Form_Activate()
{
    // Back from its own box: the message line is already the one to show.
    if (std::exchange(m_ownBoxActive, false))
        return;
    Label6.setCaption(SavedMessage);
    Label8.setVisible(true);
}

void Typing::Image3_MouseMove(int Button, int Shift, float X, float Y)
{
    if (PictureChanged)
        return;
    Image3.setPicture(Image4.Picture());
    PictureChanged = true;
}

void Typing::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    if (!PictureChanged)
        return;
    Image3.setPicture(Image1.Picture());
    PictureChanged = false;
}

void Typing::Image3_Click()
{
    Windows::Unload(this);
}

void Typing::Timer2_Timer()
{
    Timer2.setEnabled(false);
    Windows::Unload(this);
}

void Typing::Form_Unload(int& Cancel)
{
    Timer5.setEnabled(false);
    if (StayInTask(Task, MayLeave)) {
        Cancel = 1;
        return;
    }
    Timer1.setEnabled(false);
    CurrentTask = 0;
    HideDictionary();
    Windows::Unload<Expressions_Related>();
    CloseSharedPlayer();
    ShowLessonMenus();
    FocusTaskReached();
}
