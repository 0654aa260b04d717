#include "platform/base/FileFault.h"

namespace
{

FileFaultRule& currentRule()
{
    static FileFaultRule rule;
    return rule;
}

} // namespace

void SetFileFault(FileFaultRule rule)
{
    currentRule() = std::move(rule);
}

bool FileFaultFor(const QString& path, FileAccess access)
{
    return currentRule() && currentRule()(path, access);
}
