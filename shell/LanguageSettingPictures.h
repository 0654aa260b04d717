#pragma once

#include <QPixmap>

// The pictures of the three steps that change the system's language setting, as the
// start-up warning shows them, each drawn at its own pixel size: 1 the control panel,
// 2 the languages tab, 3 the advanced tab (any other step draws 3).
QPixmap LanguageSettingPicture(int step);
