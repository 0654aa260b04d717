#include "platform/Random.h"

#include <QDateTime>
#include <random>

namespace {

std::mt19937_64& engine()
{
    static std::mt19937_64 generator(std::random_device{}());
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
    engine().seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()) ^ std::random_device{}());
}

double Rnd()
{
    if (scripted()) {
        const double r = scripted()();
        return r < 0.0 ? 0.0 : (r >= 1.0 ? 0.999999 : r);
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

void SetRandomSource(std::function<double()> source)
{
    scripted() = std::move(source);
}
