#include "drills/SentenceSwap.h"

#include "platform/base/Random.h"

namespace
{

const QString Fixed = QStringLiteral("，。；！.？、“”（）- ：");

} // namespace

bool Swappable(QChar c)
{
    return !Fixed.contains(c) && !c.isDigit() && !c.isSurrogate();
}

bool CanSwap(const QString& s)
{
    int first = -1;
    for (int i = 0; i < s.size(); ++i) {
        if (!Swappable(s.at(i)))
            continue;
        if (first < 0)
            first = i;
        else if (s.at(i) != s.at(first))
            return true;
    }
    return false;
}

QString SwapTwo(const QString& s)
{
    if (!CanSwap(s))
        return s;
    const int L = int(s.size());
    for (;;) {
        const int p1 = qBound(0, int(Rnd() * L), L - 1);
        const int p2 = qBound(0, int(Rnd() * L), L - 1);
        if (p1 != p2 && Swappable(s.at(p1)) && Swappable(s.at(p2)) && s.at(p1) != s.at(p2)) {
            QString swapped = s;
            swapped[p1] = s.at(p2);
            swapped[p2] = s.at(p1);
            return swapped;
        }
    }
}
