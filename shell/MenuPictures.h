#pragma once

#include <QPixmap>
#include <QRect>

// The main menu's pictures: the artwork behind the whole menu and the hover and
// selected looks of its items. They are drawn once for the program's run, on first use
// at the latest.

// The items: Lessons, Assistants, Setting, About, Exit.
constexpr int MenuItemCount = 5;

// Where item i (1 to 5) stands on the menu, in twips.
QRect MenuItemArea(int i);

// Draws all the pictures now, ahead of their first use.
void DrawMenuPictures();
QPixmap MenuArtwork();
QPixmap MenuItemHoverPicture(int i);
// Items 1 to 4: Exit has no selected look.
QPixmap MenuItemSelectedPicture(int i);
