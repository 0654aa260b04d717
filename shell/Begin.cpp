#include "shell/Begin.h"

#include "core/LessonMenus.h"
#include "core/Progress.h"
#include "core/Sound.h"
#include "drills/Exercise3.h"
#include "drills/FindSentence.h"
#include "drills/Question.h"
#include "drills/Typing.h"
#include "drills/Vocabulary.h"
#include "platform/Services.h"
#include "platform/Windows.h"
#include "reading/Dictionary.h"
#include "reading/ListeningTV.h"
#include "reading/Text.h"
#include "reading/Zoom.h"
#include "shell/Background.h"
#include "shell/Begin1.h"
#include "shell/Begin4.h"
#include "shell/LoadData.h"
#include "shell/Setting.h"
#include "shell/frmAbout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace
{

constexpr int ItemCount = 5;
constexpr int ItemLeft = 3244;
constexpr int ItemTops[ItemCount] = { 2400, 3600, 4800, 6000, 7200 };
constexpr int ItemHeight = 1080;

int itemWidth(int i)
{
    return i == 5 ? 3000 : 3150;
}

struct ItemLabel {
    const char16_t* english;
    const char16_t* chinese;
    const char* spoken;
};

const ItemLabel Items[ItemCount] = {
    { u"Lessons", u"课程", "ke4 cheng2" },
    { u"Assistants", u"助手", "zhu4 shou3" },
    { u"Setting", u"设置", "she4 zhi4" },
    { u"About", u"关于", "guan1 yu2" },
    { u"Exit", u"退出", "" },
};

enum class Look { Normal, Hover, Selected };

const QColor Paper(244, 233, 208);
const QColor Ink(120, 24, 20);

// The item's English word with its Chinese under it, on the ground of its look.
void drawItem(QPainter& p, const QRectF& r, int i, Look look)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = r.adjusted(3, 3, -3, -3);
    if (look == Look::Hover) {
        QLinearGradient glow(box.topLeft(), box.bottomLeft());
        glow.setColorAt(0, QColor(255, 226, 130));
        glow.setColorAt(1, QColor(240, 180, 60));
        p.setPen(QPen(QColor(190, 120, 20), 1.5));
        p.setBrush(glow);
        p.drawRoundedRect(box, 10, 10);
    } else if (look == Look::Selected) {
        p.setPen(QPen(Ink, 2));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 10, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 24));
        p.drawEllipse(QPointF(box.left() + 16, box.center().y()), 6, 6);
    }
    const ItemLabel& item = Items[i - 1];
    QFont english(QStringLiteral("Microsoft Sans Serif"));
    english.setPixelSize(22);
    english.setBold(true);
    p.setFont(english);
    p.setPen(look == Look::Hover ? QColor(90, 20, 10) : Ink);
    const QRectF text = box.adjusted(30, 4, -8, -4);
    p.drawText(QRectF(text.left(), text.top(), text.width(), text.height() / 2 + 2), Qt::AlignLeft | Qt::AlignBottom,
        QString::fromUtf16(item.english));
    QFont chinese(QStringLiteral("Microsoft Sans Serif"));
    chinese.setPixelSize(20);
    p.setFont(chinese);
    p.setPen(look == Look::Selected ? QColor(60, 60, 60) : QColor(80, 50, 30));
    p.drawText(QRectF(text.left(), text.center().y() + 2, text.width(), text.height() / 2 - 2),
        Qt::AlignLeft | Qt::AlignTop, QString::fromUtf16(item.chinese));
    p.restore();
}

QRectF itemRectPixels(int i)
{
    return QRectF(ItemLeft / double(TwipsPerPixel), ItemTops[i - 1] / double(TwipsPerPixel),
        itemWidth(i) / double(TwipsPerPixel), ItemHeight / double(TwipsPerPixel));
}

QPixmap itemPicture(int i, Look look)
{
    QPixmap pm(TwipsToPixels(itemWidth(i)), TwipsToPixels(ItemHeight));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    drawItem(p, QRectF(0, 0, pm.width(), pm.height()), i, look);
    return pm;
}

QPixmap drawArtwork();

struct MenuPictures {
    QPixmap artwork;
    QPixmap hover[ItemCount];
    QPixmap selected[ItemCount - 1];
};

const MenuPictures& menuPictures()
{
    static const MenuPictures pictures = [] {
        MenuPictures drawn;
        drawn.artwork = drawArtwork();
        for (int i = 1; i <= ItemCount; ++i) {
            drawn.hover[i - 1] = itemPicture(i, Look::Hover);
            // The Exit item has no selected look.
            if (i < ItemCount)
                drawn.selected[i - 1] = itemPicture(i, Look::Selected);
        }
        return drawn;
    }();
    return pictures;
}

} // namespace

Begin::Begin()
    : Form(QStringLiteral("Begin"))
{
    setupControls();
}

void Begin::setupControls()
{
    setBorderStyle(0);
    setClientSize(11550, 8670);
    setPicture(MenuArtwork());

    for (int i = 1; i <= ItemCount; ++i) {
        Image3(i).Move(ItemLeft, ItemTops[i - 1], itemWidth(i), ItemHeight);
        Image2(i).setVisible(false);
        if (i < 5)
            Image2(i).setPicture(SelectedPicture(i));
        Image1(i).setVisible(false);
        Image1(i).setPicture(HoverPicture(i));
    }
    Image3.on(&Image::Click, [this](int Index) { Image3_Click(Index); });
    Image3.on(&Image::MouseMove, [this](int Index, int, int, float, float) { Image3_MouseMove(Index); });
    Image4.setVisible(false);

    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
}

void Begin::Form_Load()
{
    RegisterMenuWindow(*this, MenuWindow::Main, this);
    ReadProgress();
    SetLoadingFinishedHook(*this, [] {
        if (Begin* menu = Windows::Loaded<Begin>())
            menu->Timer2.setEnabled(true);
    });
    Timer1.setEnabled(true);
}

void Begin::Form_Unload(int& Cancel)
{
    if (!m_exiting) {
        // A close by the window manager ends the program the way Exit does.
        Cancel = 1;
        QTimer::singleShot(0, this, [this] { ExitProgram(); });
        return;
    }
    if (Background* backdrop = Windows::Loaded<Background>())
        backdrop->SetFocus();
}

void Begin::Form_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyEscape)
        m_escapePressed = true;
}

void Begin::Form_KeyUp(int& KeyCode, int Shift)
{
    if (KeyCode != vbKeyEscape || !m_escapePressed)
        return;
    m_escapePressed = false;
    Image3_Click(5);
}

// The start-up step: the loading window builds the course tables, then the
// dictionary is loaded hidden.
void Begin::Timer1_Timer()
{
    Timer1.setEnabled(false);
    LoadData& loading = Windows::Load<LoadData>();
    placeAtPanelOffset(loading);
    loading.ShowModal(this);
    Windows::Load<Dictionary>();
}

// Enabled by the loading window's unload: the Lessons item is selected without speech.
void Begin::Timer2_Timer()
{
    Timer2.setEnabled(false);
    SelectedItem = 1;
    Image3(1).setPicture(Image2(1).Picture());
    Begin1& chooser = Windows::Load<Begin1>();
    placeAtPanelOffset(chooser);
    chooser.Show(this);
}

void Begin::Image3_Click(int i)
{
    // Exit first: a task that stays leaves the menu's selection as it was.
    if (i == 5) {
        ExitProgram();
        return;
    }
    if (i == SelectedItem) {
        // A panel the window manager closed comes back on its item, silently.
        Form* current = panel(i, false);
        if (current == nullptr || !current->Visible()) {
            current = panel(i, true);
            placeAtPanelOffset(*current);
            current->Show(this);
        }
        return;
    }
    if (SelectedItem > 0) {
        Image3(SelectedItem).setPicture(Image4.Picture());
        if (Form* old = panel(SelectedItem, false))
            old->Hide();
    }
    SelectedItem = qint16(i);
    Image3(i).setPicture(Image2(i).Picture());
    Form* shown = panel(i, true);
    placeAtPanelOffset(*shown);
    shown->Show(this);
    QueueSyllables(QString::fromLatin1(Items[i - 1].spoken));
}

void Begin::Image3_MouseMove(int i)
{
    if (HoveredItem == i)
        return;
    HoveredItem = qint16(i);
    for (int k = 1; k <= ItemCount; ++k) {
        if (k == SelectedItem)
            continue;
        Image3(k).setPicture(k == i ? Image1(i).Picture() : Image4.Picture());
    }
}

void Begin::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    if (HoveredItem >= 1 && HoveredItem != SelectedItem) {
        Image3(HoveredItem).setPicture(Image4.Picture());
        HoveredItem = 0;
    }
}

void Begin::ExitProgram()
{
    if (m_exiting || m_leavingTask)
        return;
    // An open task asks its leaving question before anything is taken down; a learner
    // who stays keeps the program as it is.
    m_leavingTask = true;
    const bool left = leaveOpenTask();
    m_leavingTask = false;
    if (!left)
        return;
    m_exiting = true;
    Windows::Unload<Zoom>();
    Windows::Unload<Dictionary>();
    Windows::Unload<Background>();
    Windows::Unload(this);
    Platform().quit();
}

bool Begin::leaveOpenTask()
{
    return Windows::Unload<Text>() && Windows::Unload<ListeningTV>() && Windows::Unload<Typing>()
        && Windows::Unload<Vocabulary>() && Windows::Unload<Exercise3>() && Windows::Unload<FindSentence>()
        && Windows::Unload<Question>();
}

Form* Begin::panel(int i, bool load)
{
    switch (i) {
    case 1:
        return load ? &Windows::Load<Begin1>() : Windows::Loaded<Begin1>();
    case 2:
        return load ? &Windows::Load<Begin4>() : Windows::Loaded<Begin4>();
    case 3:
        return load ? &Windows::Load<Setting>() : Windows::Loaded<Setting>();
    case 4:
        return load ? &Windows::Load<frmAbout>() : Windows::Loaded<frmAbout>();
    default:
        return nullptr;
    }
}

void Begin::placeAtPanelOffset(Form& window)
{
    window.Move(float(Left()) + PanelOffsetX, float(Top()) + PanelOffsetY);
}

void Begin::DrawPictures()
{
    menuPictures();
}

QPixmap Begin::HoverPicture(int i)
{
    return menuPictures().hover[i - 1];
}

QPixmap Begin::SelectedPicture(int i)
{
    return menuPictures().selected[i - 1];
}

QPixmap Begin::MenuArtwork()
{
    return menuPictures().artwork;
}

namespace
{

QPixmap drawArtwork()
{
    QPixmap pm(770, 578);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(pm.rect(), Paper);

    // The banner across the top with the product's name.
    QLinearGradient banner(0, 0, 0, 130);
    banner.setColorAt(0, QColor(176, 30, 24));
    banner.setColorAt(1, QColor(128, 16, 12));
    p.fillRect(QRect(0, 0, 770, 128), banner);
    p.fillRect(QRect(0, 128, 770, 4), QColor(214, 168, 60));
    QFont name(QStringLiteral("Microsoft Sans Serif"));
    name.setPixelSize(46);
    name.setBold(true);
    p.setFont(name);
    p.setPen(QColor(255, 228, 150));
    p.drawText(QRect(216, 18, 520, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tessaly"));
    QFont subtitle(QStringLiteral("Microsoft Sans Serif"));
    subtitle.setPixelSize(17);
    p.setFont(subtitle);
    p.setPen(QColor(255, 240, 210));
    p.drawText(QRect(218, 78, 540, 40), Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Mandarin Chinese self-study course   汉语自学课程"));

    // The seal and the column of characters on the left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 36, 28));
    p.drawRoundedRect(QRectF(46, 22, 108, 88), 12, 12);
    QFont seal(QStringLiteral("Microsoft Sans Serif"));
    seal.setPixelSize(40);
    seal.setBold(true);
    p.setFont(seal);
    p.setPen(QColor(255, 236, 200));
    p.drawText(QRectF(46, 22, 108, 88), Qt::AlignCenter, QStringLiteral("汉语"));
    p.setPen(QPen(QColor(150, 110, 70, 120), 2));
    for (int x : { 62, 138 })
        p.drawLine(x, 150, x, 560);
    QFont column(QStringLiteral("Microsoft Sans Serif"));
    column.setPixelSize(44);
    p.setFont(column);
    p.setPen(QColor(150, 90, 60, 150));
    const QString motto = QStringLiteral("学而时习之");
    for (int k = 0; k < motto.size(); ++k)
        p.drawText(QRectF(70, 156 + k * 80, 60, 70), Qt::AlignCenter, motto.mid(k, 1));

    // The five items in their normal look.
    for (int i = 1; i <= ItemCount; ++i)
        drawItem(p, itemRectPixels(i), i, Look::Normal);
    p.setPen(QPen(QColor(190, 150, 100), 1));
    for (int i = 1; i < ItemCount; ++i) {
        const QRectF r = itemRectPixels(i);
        p.drawLine(QPointF(r.left() + 24, r.bottom()), QPointF(r.right() - 24, r.bottom()));
    }

    // The plain area on the right where the panels stand.
    p.setPen(QPen(QColor(200, 170, 120), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(Begin::PanelOffsetX / TwipsPerPixel - 6, Begin::PanelOffsetY / TwipsPerPixel - 6,
                          770 - 431 - 2, 578 - 148 - 4),
        8, 8);
    return pm;
}

} // namespace
