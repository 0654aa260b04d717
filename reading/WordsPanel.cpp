#include "reading/WordsPanel.h"

WordsPanel::WordsPanel()
    : Form(QStringLiteral("WordsPanel"))
{
    setupControls();
}

void WordsPanel::setupControls()
{
    setBorderStyle(1);
    setClientSize(11550, 1830);
}
