#include "platform/base/Journal.h"

namespace
{
bool g_on = false;
QStringList g_entries;
} // namespace

void StartJournal()
{
    g_on = true;
    g_entries.clear();
}

void StopJournal()
{
    g_on = false;
}

QStringList JournalEntries()
{
    return g_entries;
}

void Journal(const QString& entry)
{
    if (g_on)
        g_entries.append(entry);
}
