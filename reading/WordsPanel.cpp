#include "reading/WordsPanel.h"

WordsPanel::WordsPanel()
    : Form(QStringLiteral("WordsPanel"))
{
    setBorderStyle(1);
    setClientSize(11550, 1830);
}
