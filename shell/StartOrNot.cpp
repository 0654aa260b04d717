#include "shell/StartOrNot.h"

#include "platform/ui/Services.h"
#include "platform/ui/Windows.h"
#include "shell/Background.h"
#include "shell/LanguageSettingPictures.h"

namespace
{

constexpr double DesignWidth = 8670;
// The pictures stand at Top 2400; the tallest (step 2 and 3, 7275 twips) is shown whole above a margin as wide as
// the one on the left of step 1.
constexpr int PicturesTop = 2400;
constexpr double FullHeight = PicturesTop + 7275 + 210;

const char* const StepTexts[] = {
    "Step 1: Open Control Panel and then open Regional and Language Options",
    "Step 2: Open tab Language and install files for East Asian languages.",
    "Step 3: Open tab Advanced, select Chinese (PRC) and apply the setting.",
};

} // namespace

StartOrNot::StartOrNot()
    : Form(QStringLiteral("StartOrNot"))
{
    setupControls();
}

void StartOrNot::setupControls()
{
    setCaption(QStringLiteral("Tessaly 2006"));
    setBorderStyle(0);
    setBackColor(0xC0FFFF);
    setClientSize(DesignWidth, FullHeight);

    Label1.setCaption(QStringLiteral(" Warning"));
    Label1.Move(0, 0, 8685, 705);
    Label1.setFont(QStringLiteral("Microsoft Sans Serif"), 27.75);
    Label1.setBackColor(0xFF);
    Label1.setBackStyle(1);
    Label1.setForeColor(0xFFFFFF);

    Label3.Move(6900, 120, 1620, 195);
    Label3.setForeColor(0xFFFFFF);
    Label3.setBackStyle(0);
    Label3.setAlignment(Label::RightJustify);
    Label3.setAutoSize(true);
    Label3.setCaption(QStringLiteral("Tessaly 2007"));

    Label2.Move(180, 840, 8310, 555);
    Label2.setFont(QStringLiteral("Microsoft Sans Serif"), 9.75);
    Label2.setBackStyle(0);
    Label2.setWordWrap(true);
    Label2.setCaption(QStringLiteral(
        "You must change the setting of Regional and Language Options before using this Chinese program; "
        "otherwise, your computer won't dispaly Chinese characters correctly."));

    Command3.setCaption(QStringLiteral("How to change the setting?"));
    Command3.Move(180, 1470, 2865, 345);
    Command1.setCaption(QStringLiteral("No, I'll do that later"));
    Command1.Move(3180, 1470, 2625, 345);
    Command2.setCaption(QStringLiteral("Cancel launching"));
    Command2.Move(5940, 1470, 2565, 345);

    Shape1.setShape(Shape::Rectangle);
    Shape1.Move(5280, 0, 885, 735);

    Label4.Move(3090, 2010, 45, 195);
    Label4.setBackStyle(0);
    Label4.setAutoSize(true);

    Option1.setCaption(QStringLiteral("Step 1"));
    Option1.Move(210, 2040, 885, 225);
    Option1.setBackColor(0xC0FFFF);
    Option1.setChecked(true);
    Option2.setCaption(QStringLiteral("Step 2"));
    Option2.Move(1110, 2040, 885, 225);
    Option2.setBackColor(0xC0FFFF);
    Option3.setCaption(QStringLiteral("Step 3"));
    Option3.Move(2010, 2040, 885, 225);
    Option3.setBackColor(0xC0FFFF);

    // The pictures are drawn when the warning shows (setStepPictures); they are sized to them already.
    Image1.Move(210, PicturesTop, 8220, 6435);
    Image2.Move(1260, PicturesTop, 6060, 7275);
    Image3.Move(1260, PicturesTop, 6060, 7275);
    // The frame lies over everything in the window.
    Shape1.raise();

    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
}

void StartOrNot::Form_Load()
{
    setVisible(false);
    const QSize screen = Platform().screenSizeTwips();
    Move((screen.width() - Width()) / 2, (screen.height() - Label4.Top()) / 2, Width(), Label4.Top());
    Shape1.Move(0, 0, int(Width()), int(Height()));
    if (Platform().displayCheck()) {
        Windows::Load<Background>();
    } else {
        setStepPictures();
        Show();
    }
}

// The three pictures, drawn once, only for a warning that is seen.
void StartOrNot::setStepPictures()
{
    if (!Image1.Picture().isNull())
        return;
    Image1.setPicture(LanguageSettingPicture(1));
    Image2.setPicture(LanguageSettingPicture(2));
    Image3.setPicture(LanguageSettingPicture(3));
}

// "No, I'll do that later": the backdrop's start-up step removes this window.
void StartOrNot::Command1_Click()
{
    Windows::Load<Background>();
}

// "Cancel launching": with no other window loaded the program ends; nothing is written.
void StartOrNot::Command2_Click()
{
    Windows::Unload(this);
}

// Also a close by the window manager: before the backdrop is loaded nothing else would end the program.
void StartOrNot::Form_Unload(int& Cancel)
{
    if (!Windows::IsLoaded<Background>())
        Platform().quit();
}

// "How to change the setting?": the window grows to its full height with step 1 shown.
void StartOrNot::Command3_Click()
{
    setStepPictures();
    Option1_Click();
    const QSize screen = Platform().screenSizeTwips();
    Move((screen.width() - Width()) / 2, (screen.height() - FullHeight) / 2, Width(), FullHeight);
    Shape1.Move(0, 0, int(Width()), int(Height()));
    Command3.setEnabled(false);
    Option1.SetFocus();
}

void StartOrNot::Option1_Click()
{
    showStep(1);
}

void StartOrNot::Option2_Click()
{
    showStep(2);
}

void StartOrNot::Option3_Click()
{
    showStep(3);
}

void StartOrNot::showStep(int step)
{
    Image1.setVisible(step == 1);
    Image2.setVisible(step == 2);
    Image3.setVisible(step == 3);
    Label4.setCaption(QString::fromLatin1(StepTexts[step - 1]));
}
