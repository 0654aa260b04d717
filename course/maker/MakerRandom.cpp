/*
 * Scales each 32-bit engine draw by the span and keeps the high 32 bits, which gives a number from
 * low to high inclusive.
 */
#include "course/maker/MakerRandom.h"

MakerRandom::MakerRandom(quint32 seed)
    : m_engine(seed)
{
}

int MakerRandom::between(int low, int high)
{
    const quint64 span = quint64(qint64(high) - qint64(low) + 1);
    return int(qint64(low) + qint64((quint64(m_engine()) * span) >> 32));
}
