#include "tools/Samples.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "platform/base/FileFault.h"
#include "platform/base/Paths.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Windows.h"
#include "tools/StrokeFile.h"
#include "tools/WriteCharacter.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <limits>

namespace
{

constexpr quint32 Black = 0x0;
constexpr quint32 LightGrey = 0xC0C0C0;
constexpr int PenWidth = 11;

// Dots far outside any window are not drawn (nor are coordinates that are no numbers).
bool drawable(double x, double y)
{
    constexpr double Limit = 1e7;
    return std::isfinite(x) && std::isfinite(y) && std::abs(x) < Limit && std::abs(y) < Limit;
}

// The centre of the ink of text written at the top left of a label, in pixels.
QPointF inkCentre(const QFont& font, const QString& text)
{
    const int side = 2 * qMax(1, QFontMetrics(font).height());
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, text);
    painter.end();
    QRect ink;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (qAlpha(image.pixel(x, y)) > 127)
                ink |= QRect(x, y, 1, 1);
    return ink.isEmpty() ? QPointF(side / 4.0, side / 4.0) : QRectF(ink).center();
}

// The pixels a label's text covers, in the label's own pixels; empty when it draws nothing.
QRect inkOf(QWidget& label)
{
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

QString characterPath(int n)
{
    return AppFolder + StrokeFile(n);
}

} // namespace

// Paints the window's drawing above its controls, so that the dots cover the grey
// character; it takes no mouse input.
class Samples::DotLayer : public QWidget
{
public:
    explicit DotLayer(Samples& owner)
        : QWidget(&owner)
        , m_owner(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        const QImage& layer = m_owner.DrawingLayer();
        if (layer.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), layer);
    }

private:
    Samples& m_owner;
};

Samples::Samples()
    : Form(QStringLiteral("Samples"))
{
    setupControls();
}

Samples::~Samples() = default;

void Samples::setupControls()
{
    setBorderStyle(1);
    setClientSize(3900, 6300);
    setCaption(QStringLiteral("Samples"));

    Combo1.Move(240, 240, 2160, 315);
    Combo1.Click = [this] { Combo1_Click(); };
    Command1.setCaption(QStringLiteral("<<"));
    Command1.setToolTip(QStringLiteral(" Previous "));
    Command1.Move(2490, 240, 555, 315);
    Command1.Click = [this] { Command1_Click(); };
    Command3.setCaption(QStringLiteral(">>"));
    Command3.setToolTip(QStringLiteral(" Next "));
    Command3.Move(3105, 240, 555, 315);
    Command3.Click = [this] { Command3_Click(); };

    // 72 points at the designed 96 dots an inch, the size of the stroke box. The strokes are
    // drawn centred on the box, so the glyph's ink is centred on it too, wherever the font
    // (or the font standing in for it) puts its characters.
    QFont glyphFont(QStringLiteral("SimSun"));
    glyphFont.setPixelSize(StrokeBoxSize / TwipsPerPixel);
    static_cast<QWidget&>(Label1).setFont(glyphFont);
    Label1.setForeColor(LightGrey);
    Label1.setBackStyle(0);
    const QPointF ink = inkCentre(glyphFont, QStringLiteral("国")) * TwipsPerPixel;
    const double centre = StrokeBoxSize / 2.0;
    Label1.Move(qRound(StrokeBoxLeft + centre - ink.x()), qRound(StrokeBoxTop + centre - ink.y()), StrokeBoxSize * 2,
        StrokeBoxSize * 2);

    Label3.setCaption(QStringLiteral("Penstrokes:"));
    Label3.Move(690, 4200, 1230, 255);
    Label2.setToolTip(QStringLiteral("Pen strokes"));
    Label2.Move(1980, 4200, 1230, 255);

    Command2.setCaption(QStringLiteral("Start"));
    Command2.Move(1230, 4860, 1440, 375);
    Command2.Click = [this] { Command2_Click(); };

    Timer1.onTimer = [this] { Timer1_Timer(); };
    MMControl1.Done = [this](int NotifyCode) { MMControl1_Done(NotifyCode); };

    m_dotLayer = std::make_unique<DotLayer>(*this);
    m_dotLayer->setGeometry(0, 0, TwipsToPixels(ScaleWidth()), TwipsToPixels(ScaleHeight()));
    m_dotLayer->raise();
}

void Samples::Form_Load()
{
    MMControl1.setUp(QStringLiteral("WaveAudio"));

    setForeColor(Black);
    setDrawWidth(PenWidth);

    Combo1.AddItem(QStringLiteral("Select"));
    const QString characters = SampleCharacters();
    for (int n = 1; n <= characters.size(); ++n)
        Combo1.AddItem(QString::number(n) + QStringLiteral(" - ") + characters.at(n - 1));
    Combo1.setListIndex(0);
}

// Closed from its title bar the stroke samples end the writing tool as the drawing pad's
// Close does: the pad's unload takes them with it.
void Samples::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (!Windows::IsLoaded<WriteCharacter>())
        return;
    Cancel = 1;
    Windows::Unload<WriteCharacter>();
}

void Samples::Form_Unload(int& Cancel)
{
    Timer1.setEnabled(false);
    MMControl1.Close();
}

void Samples::Combo1_Click()
{
    const int position = Combo1.ListIndex();
    if (position < 0)
        return;
    Command1.setEnabled(position >= 2);
    Command3.setEnabled(position != Combo1.ListCount() - 1);

    if (position == 0) {
        Timer1.setEnabled(false);
        Command2.setEnabled(false);
        Label1.setCaption(QString());
        Label2.setCaption(QString());
        Command2.setCaption(QStringLiteral("Stop"));
        Cls();
        return;
    }

    const QString item = Combo1.List(position);
    const QString c = item.right(1);
    if (c == Label1.Caption())
        return;

    const int n = position;
    const QString path = characterPath(n);
    if (!FileExists(path)) {
        MsgBox(QStringLiteral("Fail to find character file ") + StrokeFileName(n), vbExclamation,
            QStringLiteral("Warning"));
        return;
    }

    Label1.setCaption(c);
    Command2.setCaption(QStringLiteral("Stop"));
    Timer1.setEnabled(false);
    Command2.setEnabled(true);
    Cls();
    m_p = 0;
    m_strokeTotal = 0;
    m_currentStroke = 1;
    m_points.clear();
    m_n = 0;

    // A file that cannot be read counts as one without points.
    QByteArray bytes;
    QFile file(ResolvePath(path));
    if (!FileFaultFor(file.fileName(), FileAccess::Read) && file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    const qsizetype records = bytes.size() / StrokeRecordSize;
    m_n = int(qMin<qsizetype>(records, std::numeric_limits<int>::max()));
    if (m_n < 1) {
        m_n = 0;
        MsgBox(QStringLiteral("File ") + StrokeFileName(n) + QStringLiteral(" is empty!"), vbExclamation,
            QStringLiteral("Warning"));
        Command2.setEnabled(false);
        return;
    }

    m_points.reserve(std::size_t(m_n));
    for (int i = 0; i < m_n; ++i) {
        const StrokePoint record = StrokeRecordAt(bytes, i);
        const Point point { DecodeCoordinate(record.XKey, record.X), DecodeCoordinate(record.YKey, record.Y) };
        if (point.X == 0)
            ++m_strokeTotal;
        m_points.push_back(point);
    }
    showCounter();
    fitPointsToGlyph();

    m_k = 0;
    for (int i = 1; i <= CharacterCount; ++i) {
        if (CharacterIndex(i).Char == Label1.Caption()) {
            m_k = i;
            break;
        }
    }

    PlayCharacterSound();
    Timer1.setEnabled(true);
}

void Samples::Command1_Click()
{
    if (Combo1.ListIndex() > 0)
        Combo1.setListIndex(Combo1.ListIndex() - 1);
}

void Samples::Command3_Click()
{
    if (Combo1.ListIndex() < Combo1.ListCount() - 1)
        Combo1.setListIndex(Combo1.ListIndex() + 1);
}

void Samples::Timer1_Timer()
{
    ++m_p;
    if (m_p <= m_n) {
        const Point& point = Points(m_p);
        if (point.X == 0) {
            // The separator after the last stroke leaves the counter at the total.
            if (m_p < m_n) {
                ++m_currentStroke;
                showCounter();
            }
        } else {
            const double y = double(point.Y) + 40.0 * TwipsPerPixel;
            if (drawable(point.X, y)) {
                const QPointF at = m_placement.map(QPointF(point.X, y));
                PSet(at.x(), at.y());
            }
        }
        return;
    }

    Timer1.setEnabled(false);
    m_p = 0;
    m_currentStroke = 1;
    showCounter();
    Cls();
    Timer1.setEnabled(true);
    PlayCharacterSound();
}

void Samples::Command2_Click()
{
    if (Command2.Caption() == QStringLiteral("Stop")) {
        Command2.setCaption(QStringLiteral("Start"));
        Timer1.setEnabled(false);
        m_p = 0;
        Label2.setCaption(QString());
    } else {
        Command2.setCaption(QStringLiteral("Stop"));
        m_currentStroke = 1;
        showCounter();
        Timer1.setEnabled(true);
        PlayCharacterSound();
    }
    Cls();
}

void Samples::PlayCharacterSound()
{
    if (MMControl* shared = SharedPlayer(); shared && shared->Mode() == mciModePlay)
        return;
    // A character the course does not know, or knows without a reading, is not spoken.
    if (m_k < 1 || m_k > CharacterCount || CharacterIndex(m_k).ReadingCount < 1)
        return;
    const CharReading& r = CharacterIndex(m_k).Readings(1);
    PlayingTone = r.Tone;
    MMControl1.Close();
    MMControl1.setFileName(AppFolder + WithBackslashes(SyllableRecording(r.Letter, r.Syllable + r.SoundTone)));
    MMControl1.Open();
    MMControl1.setNotify(true);
    MMControl1.Play();
    ShowTone(PlayingTone);
}

void Samples::MMControl1_Done(int NotifyCode)
{
    if (NotifyCode == mciSuccessful)
        MMControl1.Close();
}

QPointF Samples::DrawnAt(const Point& point) const
{
    return m_placement.map(QPointF(point.X, double(point.Y) + 40.0 * TwipsPerPixel));
}

// The stroke files come from other outlines than the font that draws the grey character, so the points are
// scaled and moved until the dots of the pen cover the character's ink from edge to edge. A character whose
// points lie on a line keeps the scale of its other direction.
void Samples::fitPointsToGlyph()
{
    m_placement.reset();
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (const Point& p : m_points) {
        const double y = double(p.Y) + 40.0 * TwipsPerPixel;
        if (p.X == 0 || !drawable(p.X, y))
            continue;
        left = any ? qMin(left, double(p.X)) : p.X;
        right = any ? qMax(right, double(p.X)) : p.X;
        top = any ? qMin(top, y) : y;
        bottom = any ? qMax(bottom, y) : y;
        any = true;
    }
    const QRect ink = inkOf(Label1);
    if (!any || ink.isEmpty())
        return;

    const double radius = DrawWidth() / 2.0;
    const QRectF centres = QRectF(ink.translated(Label1.pos())).adjusted(radius, radius, -radius, -radius).normalized();
    const QRectF target(centres.topLeft() * TwipsPerPixel, centres.size() * TwipsPerPixel);

    const double width = right - left;
    const double height = bottom - top;
    const bool wide = width > 0 && width * 8 >= height;
    const bool tall = height > 0 && height * 8 >= width;
    double sx = wide ? target.width() / width : 0;
    double sy = tall ? target.height() / height : 0;
    if (!wide)
        sx = tall ? sy : 1;
    if (!tall)
        sy = wide ? sx : 1;
    m_placement.translate(target.center().x(), target.center().y());
    m_placement.scale(sx, sy);
    m_placement.translate(-(left + right) / 2, -(top + bottom) / 2);
}

void Samples::showCounter()
{
    Label2.setCaption(QString::number(m_currentStroke) + QStringLiteral(" / ") + QString::number(m_strokeTotal));
}
