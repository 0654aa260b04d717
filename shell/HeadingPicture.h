#pragma once

#include <QPixmap>
#include <QRect>

// Where the heading picture writes its title, in its pixels.
constexpr QRect HeadingTitleArea { 16, 25, 126, 15 };

// The heading picture of the read-aloud task, 770 x 370 pixels.
QPixmap HeadingPicture();
