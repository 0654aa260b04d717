#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The Chinese code page GBK through the C library, which has it whatever Qt was built
// with: the text of the tutor chat's datagrams (the tutor's side speaks it), and the
// reading of a text file that is not UTF-8.

// The text in GBK; a character GBK lacks becomes "?".
QByteArray ToGbk(const QString& text);

// The characters of text that GBK lacks, each once in order of appearance; a surrogate
// pair is one character.
QStringList NotInGbk(const QString& text);

// The text of GBK bytes; a byte that does not start a valid character, and a character
// cut off at the end, become U+FFFD. Nothing is dropped.
QString FromGbk(const QByteArray& bytes);
