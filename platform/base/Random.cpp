#include "platform/base/Random.h"

#include <QDateTime>
#include <cmath>
#include <random>

namespace
{

std::mt19937_64& engine()
{
    static std::mt19937_64 generator(std::random_device {}());
    return generator;
}

std::function<double()>& scripted()
{
    static std::function<double()> source;
    return source;
}

} // namespace

void Randomize()
{
    if (scripted())
        return;
    engine().seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()) ^ std::random_device {}());
}

double Rnd()
{
    if (scripted()) {
        const double r = scripted()();
        if (!(r >= 0.0))
            return 0.0;
        return r < 1.0 ? r : std::nextafter(1.0, 0.0);
    }
    // 53 random bits: always below 1 (a real distribution may round up to 1).
    return double(engine()() >> 11) * 0x1.0p-53;
}

void SetRandomSource(std::function<double()> source)
{
    scripted() = std::move(source);
}
