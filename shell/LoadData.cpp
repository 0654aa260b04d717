/*
 * The loading window lays out its labels and three progress bars. On load it starts a
 * CourseLoadAhead and a 200 ms timer, which does the loading once: it takes the ahead result, or
 * loads directly when there is none. It then queues the welcome phrase and unloads the window, and
 * the unload runs the hook registered through SetLoadingFinishedHook. A close before the timer has
 * run is cancelled and runs the timer's work instead.
 */
#include "shell/LoadData.h"

#include "core/ui/Sound.h"
#include "platform/ui/WindowLink.h"
#include "platform/ui/Windows.h"

#include <QFontMetrics>

namespace
{

WindowLink<std::function<void()>> g_loadingFinished;

} // namespace

void SetLoadingFinishedHook(const Form& owner, std::function<void()> hook)
{
    // The hook is linked to owner, so the link ends when the main menu unloads.
    g_loadingFinished.Set(owner, std::move(hook));
}

LoadData::LoadData()
    : Form(QStringLiteral("LoadData"))
{
    setupControls();
}

void LoadData::setupControls()
{
    setClientSize(4920, 5310);
    setBackColor(0xFFFFFF);

    struct LabelDesign {
        int index;
        const char* caption;
        double points;
        int left, top, width, height;
    };
    const LabelDesign labels[] = {
        { 0, "Loading data ....", 12, 510, 480, 1695, 300 },
        { 2, "Step 1: loading Chinese vocabulary", 8.25, 570, 990, 2505, 195 },
        { 3, "Step 2: loading sample sentences", 8.25, 570, 1980, 2385, 195 },
        { 4, "Step 3: loading Chinese words (characters)", 8.25, 570, 2970, 3030, 195 },
    };
    for (const LabelDesign& d : labels) {
        Label& label = Label1(d.index);
        label.setFont(QStringLiteral("Microsoft Sans Serif"), d.points);
        label.setBackColor(0xFFFFFF);
        label.setCaption(QString::fromUtf8(d.caption));
        // Widened where the fonts found on Linux run wider than the designed width.
        const int textWidth = PixelsToTwips(QFontMetrics(label.font()).horizontalAdvance(label.Caption()) + 2);
        label.Move(d.left, d.top, qMax(d.width, textWidth), d.height);
    }

    ProgressBar2.Move(540, 1260, 3885, 585);
    ProgressBar3.Move(540, 2250, 3885, 585);
    ProgressBar4.Move(540, 3240, 3885, 585);

    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void LoadData::Form_Load()
{
    Timer1.setEnabled(true);
    m_ahead = std::make_unique<CourseLoadAhead>(bars());
}

void LoadData::Form_Unload(int&)
{
    // The ahead loader is released before the hook runs.
    m_ahead.reset();
    if (const auto finished = g_loadingFinished.Value())
        finished();
}

// 200 ms after the load: the whole loading, once.
void LoadData::Timer1_Timer()
{
    // Disabled first, so this single-shot timer does not fire again.
    Timer1.setEnabled(false);
    // Set before the unload at the end, so from then on Form_QueryUnload lets a close through
    // instead of cancelling it.
    m_loaded = true;
    // Loads directly when nothing was started ahead or when Take reports false.
    if (!m_ahead || !m_ahead->Take(bars())) {
        LoadTitles();
        LoadVocabulary();
        BuildCharacterIndex();
    }
    m_ahead.reset();
    QueueSyllables(WelcomePhrase());
    Windows::Unload(this);
}

// A close by the window manager before the timer has run does the timer's work, which
// unloads the window: the course is never left unloaded.
void LoadData::Form_QueryUnload(int& Cancel, int UnloadMode)
{
    if (m_loaded)
        return;
    // Cancels this close. Timer1_Timer then unloads the window itself, after the loading.
    Cancel = 1;
    Timer1_Timer();
}

LoadingBars LoadData::bars()
{
    return { ProgressBar2, ProgressBar3, ProgressBar4 };
}

void LoadData::LoadTitles()
{
    ::LoadTitles(bars());
}

void LoadData::LoadVocabulary()
{
    ::LoadVocabulary(bars());
}

void LoadData::BuildCharacterIndex()
{
    ::BuildCharacterIndex(bars());
}
