#pragma once

#include "course/maker/MakerRandom.h"

#include <QByteArray>
#include <QString>

// Writes text as a course file for the given tag: lines joined with CR LF, every
// character that the tag's table can give enciphered (Flag < 0, PartA + PartB = its key),
// every other character plain (Flag >= 0, PartA + PartB = its code unit). The splits
// come from random, so a seed gives the same bytes again. Line ends in text may be LF or
// CR LF. An unknown tag enciphers nothing.
QByteArray EncodeDataFile(const QString& text, const QString& tag, MakerRandom& random);
