#include "drills/DrillOptions.h"

#include "platform/base/Random.h"

#include <QSet>

namespace
{

// Draws as the drill always drew them; after this many the choice is made among what is left.
constexpr int DrawTries = 32;

int draw(int n)
{
    return qBound(0, int(Rnd() * n), n - 1);
}

// The texts another word offers as a wrong option.
QStringList pieces(const QString& english)
{
    if (!english.contains(QLatin1Char(';')))
        return { english.trimmed() };
    QStringList result;
    for (const QString& piece : english.split(QLatin1Char(';')))
        result.append(piece.trimmed());
    return result;
}

} // namespace

QStringList DrillMeanings(const QString& english)
{
    QStringList meanings;
    for (const QString& piece : english.split(QLatin1Char(';'))) {
        const QString meaning = piece.trimmed();
        if (!meaning.isEmpty() && !meanings.contains(meaning) && meanings.size() < DrillOptionCount)
            meanings.append(meaning);
    }
    if (meanings.isEmpty())
        meanings.append(english.trimmed());
    return meanings;
}

DrillOptions ChooseDrillOptions(const QStringList& english, int current)
{
    DrillOptions options;
    options.Meanings = DrillMeanings(english.value(current));
    QSet<QString> shown;

    std::array<bool, DrillOptionCount> taken {};
    for (int m = 0; m < options.Meanings.size(); ++m) {
        int slot = draw(DrillOptionCount);
        for (int t = 0; taken[std::size_t(slot)] && t < DrawTries; ++t)
            slot = draw(DrillOptionCount);
        while (taken[std::size_t(slot)])
            slot = (slot + 1) % DrillOptionCount;
        taken[std::size_t(slot)] = true;
        options.MeaningSlot[std::size_t(m)] = slot;
        options.Text[std::size_t(slot)] = options.Meanings.at(m);
        options.Right[std::size_t(slot)] = true;
        shown.insert(options.Meanings.at(m));
    }

    const int n = int(english.size());
    for (int i = 0; i < DrillOptionCount; ++i) {
        if (taken[std::size_t(i)])
            continue;
        // What the other words can still offer; nothing left leaves the slot empty.
        QStringList left;
        for (int k = 0; k < n; ++k)
            if (k != current)
                for (const QString& piece : pieces(english.at(k)))
                    if (!piece.isEmpty() && !shown.contains(piece) && !left.contains(piece))
                        left.append(piece);
        if (left.isEmpty())
            continue;
        QString text;
        for (int t = 0; t < DrawTries && text.isEmpty(); ++t) {
            int k = draw(n);
            for (int again = 0; k == current && again < DrawTries; ++again)
                k = draw(n);
            if (k == current)
                continue;
            const QStringList offered = pieces(english.at(k));
            const QString piece = offered.size() == 1 ? offered.first() : offered.at(draw(int(offered.size())));
            if (!piece.isEmpty() && !shown.contains(piece))
                text = piece;
        }
        if (text.isEmpty())
            text = left.at(draw(int(left.size())));
        options.Text[std::size_t(i)] = text;
        shown.insert(text);
    }
    return options;
}
