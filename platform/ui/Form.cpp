#include "platform/ui/Form.h"

#include "platform/base/Journal.h"
#include "platform/ui/FrameGeometry.h"
#include "platform/ui/WindowManager.h"
#include "platform/ui/Windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace
{

const Qt::WindowFlags FramedFlags
    = Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The frame of the last framed window seen on screen (or of the start-up probe).
std::optional<QMargins> learnedFrame;
// The probe window whose frame the window manager has yet to draw.
QPointer<QWidget> frameProbe;

} // namespace

void Form::SubstituteDesignFonts()
{
    QFont::insertSubstitutions(QStringLiteral("Microsoft Sans Serif"),
        { QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
            QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans Condensed") });
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
        { QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("Nimbus Roman"),
            QStringLiteral("DejaVu Serif Condensed") });
}

QMargins Form::LearnFrameMargins()
{
    QWidget probe(nullptr, FramedFlags);
    probe.setGeometry(-1000, -1000, 1, 1);
    probe.winId();
    QWindow* window = probe.windowHandle();
    if (!window->frameMargins().isNull()) {
        // The platform knows the frame before a show.
        learnedFrame = window->frameMargins();
        return *learnedFrame;
    }
    // An X11 window manager frames a window only when it is mapped; a minimised one is
    // framed without being seen. Without a window manager no frame comes: none is awaited.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !WindowManagerRuns())
        return learnedFrame.value_or(QMargins());
    awaitFrame();
    return learnedFrame.value_or(QMargins());
}

// The start-up goes on while the window manager frames a probe: it is shown once the event
// loop runs, its frame is counted once drawn, or it goes after a second without one.
void Form::awaitFrame()
{
    if (frameProbe)
        return;
    auto* probe = new QWidget(nullptr, FramedFlags);
    frameProbe = probe;
    probe->setGeometry(-1000, -1000, 1, 1);
    // A program that ends sooner takes the probe with it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, probe, [probe] { delete probe; });
    QTimer::singleShot(0, probe, [probe] {
        probe->showMinimized();
        auto* poll = new QTimer(probe);
        const QDeadlineTimer deadline(1000);
        QObject::connect(poll, &QTimer::timeout, probe, [probe, deadline] {
            const QMargins frame = probe->windowHandle()->frameMargins();
            if (frame.isNull() && !deadline.hasExpired())
                return;
            if (!frame.isNull())
                learnedFrame = frame;
            delete probe;
        });
        poll->start(5);
    });
}

bool Form::FrameAwaited()
{
    return !frameProbe.isNull();
}

QMargins Form::LearnedFrame()
{
    return learnedFrame.value_or(QMargins());
}

Form::Form(const QString& name)
    : QWidget(nullptr, Qt::Window)
    , m_name(name)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    QFont f(QStringLiteral("Microsoft Sans Serif"));
    f.setPointSizeF(8.25);
    setFont(f);
    // The native window exists from the start, so a platform that knows the frame before
    // the first show reports it.
    winId();
    qApp->installEventFilter(this);
}

Form::~Form()
{
    Windows::DropLinks(this);
    if (qApp)
        qApp->removeEventFilter(this);
}

QMargins Form::frame() const
{
    const QWindow* w = windowHandle();
    return FrameGeometry::Counted(
        !windowFlags().testFlag(Qt::FramelessWindowHint), m_ownFrame, w ? w->frameMargins() : QMargins(), learnedFrame);
}

double Form::frameWidthTwips() const
{
    return FrameGeometry::FrameWidth(frame());
}

double Form::frameHeightTwips() const
{
    return FrameGeometry::FrameHeight(frame());
}

void Form::frameShown()
{
    if (windowFlags().testFlag(Qt::FramelessWindowHint))
        return;
    const QMargins real = windowHandle()->frameMargins();
    // The windows not shown yet count the frame this one has.
    if (!real.isNull())
        learnedFrame = real;
    if (m_ownFrame == real)
        return;
    m_ownFrame = real;
    // Placed with another frame than the one it got: the client area moves so that the
    // frame stands at Left and Top, and the outer size counts the real frame.
    if (m_appliedFrame != real && m_placed)
        applyGeometry();
}

double Form::Width() const
{
    return m_clientWidth + frameWidthTwips();
}

double Form::Height() const
{
    return m_clientHeight + frameHeightTwips();
}

void Form::Move(double left, double top, double width, double height)
{
    m_left = left;
    m_top = top;
    if (width >= 0)
        m_clientWidth = qMax(0.0, width - frameWidthTwips());
    if (height >= 0)
        m_clientHeight = qMax(0.0, height - frameHeightTwips());
    m_placed = true;
    Journal(QStringLiteral("Move %1 %2 %3 %4 %5").arg(m_name).arg(m_left).arg(m_top).arg(Width()).arg(Height()));
    applyGeometry();
}

void Form::setClientSize(double widthTwips, double heightTwips)
{
    m_clientWidth = widthTwips;
    m_clientHeight = heightTwips;
    m_placed = true;
    applyGeometry();
}

void Form::applyGeometry()
{
    // The client area is placed, not the frame: the frame then stands at Left and Top
    // whether or not the window manager has framed the window yet.
    m_appliedFrame = frame();
    setGeometry(FrameGeometry::ClientRect(m_left, m_top, m_clientWidth, m_clientHeight, m_appliedFrame));
}

void Form::setVisible(bool visible)
{
    if (!m_quiet && !Windows::IsUnloading(this))
        Journal((visible ? QStringLiteral("Show ") : QStringLiteral("Hide ")) + m_name);
    if (visible) {
        applyGeometry();
        linkOwner();
    }
    // A window shown again comes up over the windows it owns (the window manager stacks
    // it on top once it has mapped it): when it is on screen they go back above it, and
    // the window that had the focus keeps it.
    if (visible && isHidden() && !m_quiet) {
        m_raiseOwned = true;
        m_activeBeforeShow = QApplication::activeWindow();
    } else if (!visible) {
        m_raiseOwned = false;
    }
    QWidget::setVisible(visible);
    // The platform maps a window of the normal kind without its owner: the owner is named
    // to the window manager once the window is mapped.
    if (visible && m_owner && windowHandle())
        MarkTransientFor(windowHandle(), windowHandle()->transientParent());
    if (!visible && m_modalLoop)
        m_modalLoop->quit();
}

void Form::linkOwner()
{
    if (!m_owner || Windows::IsUnloading(m_owner))
        return;
    if (!windowHandle())
        create();
    if (!m_owner->windowHandle())
        m_owner->create();
    if (windowHandle()->transientParent() != m_owner->windowHandle())
        windowHandle()->setTransientParent(m_owner->windowHandle());
}

bool Form::raiseOwnedWindows()
{
    const QWindow* self = windowHandle();
    if (!self)
        return false;
    bool raised = false;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* owned = dynamic_cast<Form*>(w);
        if (!owned || owned == this || owned->isHidden() || !owned->windowHandle()
            || owned->windowHandle()->transientParent() != self)
            continue;
        Journal(QStringLiteral("Raise ") + owned->m_name);
        // Some window managers take a raise only with an activation.
        owned->raise();
        owned->activateWindow();
        owned->raiseOwnedWindows();
        raised = true;
    }
    return raised;
}

void Form::Show(Form* owner)
{
    if (owner && owner != this && !Windows::IsUnloading(owner)) {
        m_owner = owner;
        linkOwner();
    }
    show();
    raise();
}

void Form::ShowModal(Form* owner)
{
    if (m_modalLoop)
        return;
    QPointer<Form> self(this);
    if (isVisible()) {
        m_quiet = true;
        QWidget::setVisible(false);
        m_quiet = false;
    }
    setWindowModality(Qt::ApplicationModal);
    Show(owner);
    if (!self || isHidden() || Windows::IsUnloading(this))
        return;
    QEventLoop loop;
    m_modalLoop = &loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
    if (self) {
        m_modalLoop = nullptr;
        setWindowModality(Qt::NonModal);
    }
}

void Form::Hide()
{
    hide();
}

bool Form::SetFocus()
{
    if (isHidden() || !isEnabled())
        return false;
    Journal(QStringLiteral("Focus ") + m_name);
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    return true;
}

void Form::setBackColor(quint32 bbggrr)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, VbColor(bbggrr));
    setPalette(p);
    setAutoFillBackground(true);
}

void Form::setBorderStyle(int style)
{
    // A new frame hides the window; it comes back without a journal entry.
    const bool visible = isVisible();
    m_quiet = true;
    if (style == 0)
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    else
        setWindowFlags(FramedFlags);
    // The native window is made again so that its frame follows the new flags, and the
    // client area moves to keep the new frame at Left and Top.
    destroy();
    winId();
    m_ownFrame.reset();
    // The windows it owns follow its new native window.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* owned = dynamic_cast<Form*>(w);
        if (owned && owned->m_owner == this) {
            owned->linkOwner();
            if (owned->isVisible())
                MarkTransientFor(owned->windowHandle(), windowHandle());
        }
    }
    if (m_placed)
        applyGeometry();
    if (visible)
        show();
    m_quiet = false;
}

void Form::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void Form::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    QPainter painter(this);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
    if (!DrawingLayer().isNull())
        painter.drawImage(0, 0, DrawingLayer());
}

bool Form::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && !Windows::IsUnloading(this))
        RunHandler(this, "Form_Activate", [this] { Form_Activate(); });
    else if (e->type() == QEvent::WindowDeactivate && !Windows::IsUnloading(this))
        RunHandler(this, "Form_Deactivate", [this] { Form_Deactivate(); });
    return QWidget::event(e);
}

void Form::closeEvent(QCloseEvent* e)
{
    // A close by the window manager goes through the window's unload, which may refuse it.
    e->ignore();
    if (Windows::IsUnloading(this))
        return;
    const QPointer<Form> self(this);
    int cancel = 0;
    RunHandler(this, "Form_QueryUnload", [&] { Form_QueryUnload(cancel, vbFormControlMenu); });
    if (self && cancel == 0 && !Windows::IsUnloading(this))
        Windows::Unload(this);
}

bool Form::dispatchKey(QKeyEvent* e)
{
    KeyCodeHandler down
        = [this](int& code, int shift) { RunHandler(this, "Form_KeyDown", [&] { Form_KeyDown(code, shift); }); };
    KeyAsciiHandler press = [this](int& ascii) { RunHandler(this, "Form_KeyPress", [&] { Form_KeyPress(ascii); }); };
    KeyCodeHandler up
        = [this](int& code, int shift) { RunHandler(this, "Form_KeyUp", [&] { Form_KeyUp(code, shift); }); };
    return RunKeyHandlers(e, down, press, up);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose) {
        if (watched == windowHandle() && windowHandle()->isExposed()) {
            frameShown();
            if (m_raiseOwned) {
                m_raiseOwned = false;
                const QPointer<QWidget> active = m_activeBeforeShow;
                if (raiseOwnedWindows() && active && active != this && active->isVisible())
                    active->activateWindow();
            }
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    if (!KeyPreview || event == m_previewed)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget == this || widget->window() != this)
        return false;
    // The window sees the key before the control that has the focus. A key it lets pass
    // is then delivered here, once, to the control and on up to the window, so the
    // window's own handlers do not see it a second time on the way up.
    auto* key = static_cast<QKeyEvent*>(event);
    const QPointer<QWidget> target(widget);
    const QPointer<Form> self(this);
    if (dispatchKey(key) || !self || !target)
        return true;
    const QEvent* outer = m_previewed;
    m_previewed = event;
    QCoreApplication::sendEvent(target, event);
    if (self)
        m_previewed = outer;
    event->accept();
    return true;
}

void Form::keyPressEvent(QKeyEvent* e)
{
    // A key the window has already previewed and its control passed on.
    if (e == m_previewed || !dispatchKey(e))
        QWidget::keyPressEvent(e);
}

void Form::keyReleaseEvent(QKeyEvent* e)
{
    if (e == m_previewed || !dispatchKey(e))
        QWidget::keyReleaseEvent(e);
}

void Form::mouseMoveEvent(QMouseEvent* e)
{
    const int button = MouseButtonCodeOf(e->buttons());
    RunHandler(this, "Form_MouseMove", [&] {
        Form_MouseMove(button, ShiftCodeOf(e->modifiers()), float(e->position().x() * TwipsPerPixel),
            float(e->position().y() * TwipsPerPixel));
    });
}

void Form::mousePressEvent(QMouseEvent* e)
{
    const QPointer<Form> self(this);
    const int button = MouseButtonCodeOf(e->button());
    RunHandler(this, "Form_MouseDown", [&] {
        Form_MouseDown(button, ShiftCodeOf(e->modifiers()), float(e->position().x() * TwipsPerPixel),
            float(e->position().y() * TwipsPerPixel));
    });
    if (self && e->button() == Qt::LeftButton)
        RunHandler(this, "Form_Click", [&] { Form_Click(); });
}

void Form::mouseReleaseEvent(QMouseEvent* e)
{
    const int button = MouseButtonCodeOf(e->button());
    RunHandler(this, "Form_MouseUp", [&] {
        Form_MouseUp(button, ShiftCodeOf(e->modifiers()), float(e->position().x() * TwipsPerPixel),
            float(e->position().y() * TwipsPerPixel));
    });
}

quint32 Form::surfaceColorAt(QPoint pixel) const
{
    if (!m_picture.isNull()) {
        const QImage picture = m_picture.toImage();
        if (picture.valid(pixel))
            return ToVbColor(picture.pixelColor(pixel));
    }
    return ToVbColor(palette().color(QPalette::Window));
}
