#pragma once

// Numbers read in Chinese: a cardinal (integer or decimal, up to ten million million
// either side of zero), an ordinal, a percentage or a telephone number becomes a
// NumberCode, one letter per shown character and per recording ("Numbers\<letter>.wav").
// 两 stands for two before 百 ("l") and before 千 and the group units ("n"); five and
// nine before 百 and before the point have recordings of their own ("v", "i"), and so
// has the digit one of a telephone number ("a").

#include <QChar>
#include <QString>

enum class CardinalRefusal {
    None,
    NotANumber, // "It's not a number!"
    TooLarge, // "The number is too large! Please input a smaller number."
};

struct CardinalReading {
    QString NumberCode; // empty when refused
    CardinalRefusal Refusal = CardinalRefusal::None;
};

// The text of the cardinal box: a number as a whole (blanks and tabs around it, a sign,
// digits with one point, an exponent), from -10^13 to 10^13.
CardinalReading CardinalCode(const QString& text);
// An item of the ordinal list ("1" to "100"): "t" and the number.
QString OrdinalCode(const QString& text);
// An item of the percentage list ("1" to "100"): "p" and the number.
QString PercentageCode(const QString& text);
// The ASCII digits of a telephone text in order, "1" written "a"; nothing else is read.
QString TelephoneCode(const QString& text);

// The shown text of one code letter; another character gives an empty text.
QString CodeToHanzi(QChar code);
// The English ordinal shown beside an ordinal (1 to 23 and the tens); empty for others.
QString EnglishOrdinal(int n);

// The messages of a refused cardinal.
QString RefusalMessage(CardinalRefusal refusal);
