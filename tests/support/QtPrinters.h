#pragma once

// Readable test failure messages for Qt strings (gtest would print them code unit by code unit).
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
