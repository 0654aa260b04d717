#pragma once

#include <QString>
#include <QStringList>

// A record of window operations (loads, moves, shows, hides, focus moves, unloads)
// that tests switch on to check the order in which a window sequence runs.
void StartJournal();
void StopJournal();
QStringList JournalEntries();
void Journal(const QString& entry);
