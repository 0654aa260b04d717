#include "shell/StartOrNot.h"

#include "platform/Services.h"
#include "platform/Windows.h"
#include "shell/Background.h"

#include <QPainter>
#include <QPainterPath>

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

// A plain dialog frame with a title bar, as the pictures show the system's settings.
void drawDialog(QPainter& p, const QRect& r, const QString& title)
{
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(236, 233, 216));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QLinearGradient bar(r.topLeft(), r.topRight());
    bar.setColorAt(0, QColor(0, 84, 227));
    bar.setColorAt(1, QColor(61, 149, 255));
    p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, 22), bar);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(r.left() + 8, r.top() + 1, r.width() - 16, 22), Qt::AlignVCenter | Qt::AlignLeft, title);
    f.setBold(false);
    p.setFont(f);
}

void drawTabs(QPainter& p, int left, int top, const QStringList& tabs, int selected)
{
    int x = left;
    for (int i = 0; i < tabs.size(); ++i) {
        const int w = p.fontMetrics().horizontalAdvance(tabs.at(i)) + 16;
        const QRect tab(x, top - (i == selected ? 2 : 0), w, 20 + (i == selected ? 2 : 0));
        p.setPen(QColor(120, 120, 120));
        p.setBrush(i == selected ? QColor(252, 252, 254) : QColor(230, 228, 215));
        p.drawRect(tab);
        p.setPen(Qt::black);
        p.drawText(tab, Qt::AlignCenter, tabs.at(i));
        x += w;
    }
}

void drawCheckBox(QPainter& p, int x, int y, bool checked, const QString& text)
{
    p.setPen(QColor(28, 81, 128));
    p.setBrush(Qt::white);
    p.drawRect(x, y, 12, 12);
    if (checked) {
        p.setPen(QPen(QColor(33, 161, 33), 2));
        p.drawLine(x + 3, y + 6, x + 5, y + 9);
        p.drawLine(x + 5, y + 9, x + 10, y + 3);
    }
    p.setPen(Qt::black);
    p.drawText(QRect(x + 18, y - 3, 360, 18), Qt::AlignVCenter | Qt::AlignLeft, text);
}

void drawButton(QPainter& p, const QRect& r, const QString& text)
{
    p.setPen(QColor(0, 60, 116));
    p.setBrush(QColor(245, 244, 238));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, text);
}

void drawCircle(QPainter& p, const QRect& r)
{
    p.setPen(QPen(QColor(230, 0, 0), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
}

QPixmap controlPanelPicture()
{
    QPixmap pm(548, 429);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    drawDialog(p, pm.rect(), QStringLiteral("Control Panel"));
    p.fillRect(QRect(1, 23, 546, 405), Qt::white);
    p.fillRect(QRect(1, 23, 150, 405), QColor(111, 138, 220));
    p.setPen(Qt::white);
    p.drawText(QRect(10, 34, 134, 18), Qt::AlignLeft, QStringLiteral("Control Panel"));
    const QStringList items = {
        QStringLiteral("Accessibility Options"),
        QStringLiteral("Add Hardware"),
        QStringLiteral("Add or Remove Programs"),
        QStringLiteral("Date and Time"),
        QStringLiteral("Display"),
        QStringLiteral("Fonts"),
        QStringLiteral("Keyboard"),
        QStringLiteral("Mouse"),
        QStringLiteral("Network Connections"),
        QStringLiteral("Printers and Faxes"),
        QStringLiteral("Regional and Language Options"),
        QStringLiteral("Sounds and Audio Devices"),
        QStringLiteral("System"),
        QStringLiteral("User Accounts"),
    };
    for (int i = 0; i < items.size(); ++i) {
        const int column = i % 2;
        const int row = i / 2;
        const int x = 172 + column * 186;
        const int y = 44 + row * 52;
        p.setPen(QColor(70, 70, 70));
        p.setBrush(QColor(250, 214, 120 + (i * 9) % 100));
        p.drawRoundedRect(QRect(x, y, 30, 30), 4, 4);
        p.setPen(Qt::black);
        p.drawText(QRect(x + 36, y, 146, 30), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, items.at(i));
        if (i == 10)
            drawCircle(p, QRect(x - 10, y - 10, 190, 50));
    }
    return pm;
}

// The regional and language options dialog open on the page of the given tab, with its
// OK, Cancel and Apply buttons; the page itself is left empty.
void drawRegionalDialog(QPainter& p, const QRect& r, int selectedTab)
{
    drawDialog(p, r, QStringLiteral("Regional and Language Options"));
    drawTabs(p, 8, 32, { QStringLiteral("Regional Options"), QStringLiteral("Languages"), QStringLiteral("Advanced") },
        selectedTab);
    p.setPen(QColor(150, 150, 150));
    p.setBrush(QColor(252, 252, 254));
    p.drawRect(QRect(6, 52, 391, 385));
    drawButton(p, QRect(146, 448, 76, 24), QStringLiteral("OK"));
    drawButton(p, QRect(230, 448, 76, 24), QStringLiteral("Cancel"));
    drawButton(p, QRect(314, 448, 76, 24), QStringLiteral("Apply"));
}

QPixmap languagesPicture()
{
    QPixmap pm(404, 485);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    drawRegionalDialog(p, pm.rect(), 1);
    p.setPen(Qt::black);
    p.drawText(QRect(18, 62, 370, 40), Qt::TextWordWrap, QStringLiteral("Text services and input languages"));
    drawButton(p, QRect(290, 104, 92, 22), QStringLiteral("Details..."));
    p.drawText(QRect(18, 150, 370, 20), Qt::AlignLeft, QStringLiteral("Supplemental language support"));
    drawCheckBox(p, 22, 190, false, QStringLiteral("Install files for complex script languages"));
    drawCheckBox(p, 22, 240, true, QStringLiteral("Install files for East Asian languages"));
    drawCircle(p, QRect(10, 222, 330, 46));
    return pm;
}

QPixmap advancedPicture()
{
    QPixmap pm(404, 485);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    drawRegionalDialog(p, pm.rect(), 2);
    p.setPen(Qt::black);
    p.drawText(QRect(18, 62, 370, 20), Qt::AlignLeft, QStringLiteral("Language for non-Unicode programs"));
    p.drawText(QRect(18, 86, 370, 40), Qt::TextWordWrap,
        QStringLiteral("Select a language to match the language version of the programs you want to use."));
    p.setPen(QColor(127, 157, 185));
    p.setBrush(Qt::white);
    p.drawRect(QRect(18, 136, 250, 20));
    p.setPen(Qt::black);
    p.drawText(QRect(24, 136, 240, 20), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Chinese (PRC)"));
    drawCircle(p, QRect(8, 124, 276, 44));
    p.setPen(Qt::black);
    p.drawText(QRect(18, 190, 370, 20), Qt::AlignLeft, QStringLiteral("Code page conversion tables"));
    p.setPen(QColor(127, 157, 185));
    p.drawRect(QRect(18, 214, 368, 150));
    return pm;
}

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

QPixmap StartOrNot::StepPicture(int step)
{
    switch (step) {
    case 1:
        return controlPanelPicture();
    case 2:
        return languagesPicture();
    default:
        return advancedPicture();
    }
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
    Image1.setPicture(StepPicture(1));
    Image2.setPicture(StepPicture(2));
    Image3.setPicture(StepPicture(3));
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
