/*
 * Loads the spoken sentences into the shared SpokenSentences table: the twenty categorised files
 * first, then the plain files. Meanwhile it moves the bar of whichever window runs the load. The
 * sentences and chat windows register their bars as window links, and the loader picks one by
 * CurrentTask at each step. A missing file is skipped but still counts as a step.
 */
#include "core/ui/SpokenSentences.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/DataFile.h"
#include "platform/base/Paths.h"
#include "platform/ui/FillBar.h"
#include "platform/ui/WindowLink.h"

namespace
{

WindowLink<FillBar*> g_sentencesBar;
WindowLink<FillBar*> g_chatBar;

constexpr int CategoryCount = 20;
// The plain files probed at least, whether or not they follow without a gap.
constexpr int PlainFilesProbed = 11;

QString categorisedFile(int k)
{
    return AppFolder + SpokenCategoryFile(k);
}

QString plainFile(int i)
{
    return AppFolder + SpokenPlainFile(i);
}

// The bar of the window that runs the loader, chosen afresh at every use.
FillBar* loadingBar()
{
    return CurrentTask == ActivitySentences ? g_sentencesBar.Value() : g_chatBar.Value();
}

void showProgress(int s, int steps)
{
    FillBar* bar = loadingBar();
    if (!bar)
        return;
    const double w = bar->BarWidth();
    // The last step takes the full width itself; before it, step 10 of 31 on a bar 310 wide fills
    // 100.
    float a = s == steps ? float(w) : float(w * s / steps);
    bar->Common01(a);
}

// Appends the sentences of one file (three lines each) with their category.
void readSentences(const QString& path, qint16 category)
{
    const Array1<QString> lines = ReadDataFileLines(path, QStringLiteral("SP"), 0);
    // Lines after the last full group of three are dropped: seven lines give two sentences.
    const int sentences = lines.size() / 3;
    for (int r = 1; r <= sentences && !CountIsFull(SpokenCount); ++r) {
        SpokenSentence sentence;
        sentence.Pinyin = TrimBlanks(lines(3 * r - 2));
        sentence.Chinese = TrimBlanks(lines(3 * r - 1));
        sentence.English = TrimBlanks(lines(3 * r));
        sentence.Category = category;
        SpokenSentences.append(sentence);
        ++SpokenCount;
        if (category > 0)
            ++SpokenCategorisedCount;
    }
}

} // namespace

void SetSpokenBar(const Form& owner, qint16 activity, FillBar* bar)
{
    if (activity == ActivitySentences)
        g_sentencesBar.Set(owner, bar);
    else if (activity == ActivityChat)
        g_chatBar.Set(owner, bar);
}

FillBar* SpokenBar(qint16 activity)
{
    if (activity == ActivitySentences)
        return g_sentencesBar.Value();
    if (activity == ActivityChat)
        return g_chatBar.Value();
    return nullptr;
}

void LoadSpokenScripts()
{
    int plainFiles = 0;
    // Counts plain files from 1 up to the first missing one, but at least eleven are probed. So 8
    // files give 11 plain steps and 20 + 11 = 31 steps in all.
    while (plainFiles < MaxCount && FileExists(plainFile(plainFiles + 1)))
        ++plainFiles;
    const int n = qMax(plainFiles, PlainFilesProbed);
    const int steps = CategoryCount + n;

    if (FillBar* bar = loadingBar())
        bar->setBarVisible(true);

    // Trims the table to SpokenCount, so the appended sentences follow the ones already counted.
    SpokenSentences.resize(SpokenCount);
    for (int k = 1; k <= CategoryCount; ++k) {
        const QString path = categorisedFile(k);
        if (FileExists(path))
            readSentences(path, qint16(k));
        showProgress(k, steps);
    }
    for (int i = 1; i <= n; ++i) {
        const QString path = plainFile(i);
        if (FileExists(path))
            readSentences(path, 0);
        showProgress(CategoryCount + i, steps);
    }
    SpokenLoaded = true;
}
