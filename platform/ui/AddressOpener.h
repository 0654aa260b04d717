#pragma once

// The program's web and mail addresses opened through the shell: when no program takes
// one, a "Notice" box shows the address so that the learner can copy it.

#include <QString>

// Opens a web address in the browser.
void OpenWebAddress(const QString& address);
// Starts a mail message to the addresses (separated by ";").
void StartMailTo(const QString& addresses);
