/*
 * Builds the fill-in-the-blanks task. ComposeClozeSource joins the lesson lines behind the title
 * padding. PlaceBlanks walks that text and turns random Chinese characters into numbered blanks.
 * DealAnswers shuffles the characters that were taken out, and DrawCandidates picks four choices
 * for one blank. All randomness comes from Rnd, so the order of the calls decides which draws each
 * one gets.
 */
#include "drills/Cloze.h"

#include "core/Pinyin.h"
#include "platform/base/Random.h"
#include "platform/base/Rounding.h"

#include <algorithm>

namespace
{

constexpr int TitleWidth = 28;
constexpr int Reach = 20;
const QString LineBreak = QStringLiteral("\r\n");

// A character a blank may take (position from 1); half of a character written as a
// surrogate pair never is one.
bool blankable(const QString& text, int position)
{
    // Positions count from 1. A surrogate half is refused, so a blank never splits a pair.
    const QChar c = text.at(position - 1);
    return !c.isSurrogate() && !HasNonHanzi(QString(c));
}

} // namespace

ClozeSource ComposeClozeSource(const QStringList& lines, const QString& title, bool textLesson)
{
    ClozeSource source;
    // For example, a 10-character title gives 2 * (28 - 10) = 36 blanks, and a title of 28
    // characters or more gives none.
    source.Padding = 2 * (TitleWidth - qMin(int(title.size()), TitleWidth));
    QString& T = source.Text;
    T = QString(source.Padding, QLatin1Char(' '));
    if (textLesson) {
        for (int i = 0; i < lines.size(); ++i) {
            // The i > 0 test keeps a break from ever standing before the title line.
            if (i > 0 && lines.at(i).startsWith(QLatin1String("  ")))
                T += LineBreak;
            T += lines.at(i);
        }
    } else {
        T += title;
        for (const QString& line : lines)
            T += LineBreak + line;
    }
    return source;
}

Cloze PlaceBlanks(const QString& source, int padding)
{
    Cloze cloze;
    const QString& T = source;
    const int L = int(T.size());
    // Here s is the number of characters of T already copied to O, and a position r names T.at(r -
    // 1).
    int s = qBound(0, padding, L);
    QString& O = cloze.Text;
    O = T.left(s);
    for (;;) {
        // Nothing within reach can take a blank while the text goes on past it: the
        // characters up to just before the next Chinese character stay as they are.
        if (s + Reach + 1 <= L) {
            bool reachable = false;
            for (int r = s + 2; r <= s + Reach + 1 && !reachable; ++r)
                reachable = blankable(T, r);
            if (!reachable) {
                int next = s + Reach + 2;
                while (next <= L && !blankable(T, next))
                    ++next;
                if (next > L)
                    break;
                // The copy stops two characters short, so the found character sits at s + 2, the
                // nearest place a draw can take. For example, with s = 0 and the next Chinese
                // character at 30, 28 characters are copied and s becomes 28.
                O += T.mid(s, next - 2 - s);
                s = next - 2;
            }
        }
        // The rounded draw spans s + 1 to s + 21. Landing on s + 1 draws again, so two blanks are
        // never adjacent.
        const int r = int(RoundHalfEven(Reach * Rnd() + s + 1));
        if (r == s + 1)
            continue;
        if (r > L)
            break;
        if (!blankable(T, r))
            continue;
        O += T.mid(s, r - 1 - s);
        cloze.Answers.append(T.at(r - 1));
        // The position is taken before the label is appended, so it points at the "(".
        cloze.Positions.append(int(O.size()));
        O += BlankLabel(int(cloze.Answers.size())) + QStringLiteral("__");
        s = r;
    }
    // The tail after the last blank, or after a skipped stretch, is copied unchanged.
    O += T.mid(s);
    return cloze;
}

QStringList DealAnswers(QStringList answers)
{
    QStringList dealt;
    while (!answers.isEmpty()) {
        const int m = int(answers.size());
        // The bound keeps index t within range even if the draw reaches m.
        const int t = qBound(0, int(m * Rnd()), m - 1);
        dealt.append(answers.takeAt(t));
    }
    return dealt;
}

std::array<QString, 4> DrawCandidates(QStringList pool, const QString& correct)
{
    std::array<QString, 4> candidates;
    for (QString& candidate : candidates) {
        const int m = int(pool.size());
        // A pool of fewer than four leaves the remaining candidates empty.
        if (m == 0)
            break;
        candidate = pool.takeAt(qBound(0, int(m * Rnd()), m - 1));
    }
    if (std::find(candidates.begin(), candidates.end(), correct) == candidates.end())
        candidates[std::size_t(qBound(0, int(4 * Rnd()), 3))] = correct;
    return candidates;
}

QString BlankLabel(int k)
{
    return QLatin1Char('(') + QString::number(k) + QLatin1Char(')');
}
