#include "platform/ui/FenPeiTiao.h"

#include <cmath>
#include <limits>

namespace
{

constexpr int Stub = 13;

} // namespace

FenPeiTiao::FenPeiTiao(QWidget* parent, const char* name)
    : VbControl<QFrame>(parent, name)
    , m_surface(this)
    , Shape1(&m_surface)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setBackColor(0xFFFFFF);

    m_surface.setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1.setShape(::Shape::Rectangle);
    Shape1.setFillColor(0xFF);
    Shape1.setFillStyle(0);
    Shape1.setBorderWidth(0);

    Move(0, 0, 3165, 450);
}

void FenPeiTiao::Move(int left, int top, int width, int height)
{
    const int oldWidth = Width();
    const int oldHeight = Height();
    VbControl<QFrame>::Move(left, top, width, height);
    m_surface.setGeometry(contentsRect());
    if (Width() != oldWidth || Height() != oldHeight)
        UserControl_Resize();
}

// Runs when the host gives the bar a new size: back to the stub.
void FenPeiTiao::UserControl_Resize()
{
    setFill(Stub);
    storeValue();
}

void FenPeiTiao::Common01(float& A)
{
    A = std::floor(A);
    const int W = Width();
    if (std::isnan(A) || A <= 0) {
        setFill(Stub);
    } else if (A > float(W - Stub)) {
        setFill(W);
    } else {
        // Changes within a hundredth of the bar are not drawn.
        const float d = std::fabs(A - float(Shape1.Width()));
        const int t = int(std::floor(W / 100.0));
        if (float(t) < d)
            setFill(int(A));
    }
    storeValue();
}

void FenPeiTiao::Common01(double A)
{
    float a = float(A);
    Common01(a);
}

void FenPeiTiao::setFill(int width)
{
    Shape1.Move(0, 0, width, Height());
}

void FenPeiTiao::storeValue()
{
    Value = qint16(
        qBound(int(std::numeric_limits<qint16>::min()), Shape1.Width(), int(std::numeric_limits<qint16>::max())));
}

// X is measured from the inside of the border, where the fill starts; a press on the
// border itself is not a press on the bar.
void FenPeiTiao::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    const QRect inside = contentsRect();
    if (!inside.contains(e->position().toPoint()))
        return;
    float X = float((e->position().x() - inside.left()) * TwipsPerPixel);
    if (MouseDown)
        MouseDown(X);
}
