// A number becomes one reading code a character: 两 before 百, 千 and the group units, 十 without 一 at the start,
// one 零 for skipped positions, and refused text or values beyond ten million million speak nothing.
#include "tools/ChineseNumbers.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

// Picks which of the four code functions codeOf calls for a row; only Cardinal goes through
// CardinalCode, which can also report a refusal.
enum Kind { Cardinal, Ordinal, Percentage, Telephone };

// One expectation row: the input text, the reading code it must give, and the characters that code
// turns into through CodeToHanzi.
struct Row {
    Kind kind;
    const char* input;
    const char* code;
    const char16_t* shown;
};

// Runs the row's input through the function for its kind. For cardinals it also expects no
// refusal, so a refused input in the table fails here and then also fails the code comparison in
// the caller.
QString codeOf(const Row& row)
{
    const QString input = QString::fromUtf8(row.input);
    switch (row.kind) {
    case Cardinal: {
        const CardinalReading reading = CardinalCode(input);
        EXPECT_EQ(reading.Refusal, CardinalRefusal::None);
        return reading.NumberCode;
    }
    case Ordinal:
        return OrdinalCode(input);
    case Percentage:
        return PercentageCode(input);
    case Telephone:
        return TelephoneCode(input);
    }
    // Reached only if kind holds a value outside the enum; the empty result makes the code check
    // fail.
    return QString();
}

// Turns a code back into characters one letter at a time. A letter can give several characters
// ('p' gives 百分之, as the last test checks), and a letter with no character adds nothing.
QString shownText(const QString& code)
{
    QString text;
    for (const QChar c : code)
        text += CodeToHanzi(c);
    return text;
}

} // namespace

TEST(ChineseNumbers, EveryKindOfNumberGivesItsCodesAndCharacters)
{
    // Each row pairs a code with the characters it reads as, so the table also shows the letter
    // for each character: "250" reads lb5s, 两百五十, with l as the 两 before 百; "10500" reads 1w0vb,
    // 一万零五百, with one 0 for the skipped thousands.
    const Row rows[] = {
        { Cardinal, "0", "0", u"零" },
        { Cardinal, "10", "s", u"十" },
        { Cardinal, "15", "s5", u"十五" },
        { Cardinal, "105", "1b05", u"一百零五" },
        { Cardinal, "110", "1b1s", u"一百一十" },
        { Cardinal, "250", "lb5s", u"两百五十" },
        { Cardinal, "999", "ib9s9", u"九百九十九" },
        { Cardinal, "1050", "1q05s", u"一千零五十" },
        { Cardinal, "2222", "nqlb2s2", u"两千两百二十二" },
        { Cardinal, "10500", "1w0vb", u"一万零五百" },
        { Cardinal, "20002", "nw02", u"两万零二" },
        { Cardinal, "100500", "sw0vb", u"十万零五百" },
        { Cardinal, "101000", "sw01q", u"十万零一千" },
        { Cardinal, "110015", "s1w01s5", u"十一万零一十五" },
        { Cardinal, "1020000", "1b0nw", u"一百零两万" },
        { Cardinal, "120000", "s2w", u"十二万" },
        { Cardinal, "1200000000", "s2y", u"十二亿" },
        { Cardinal, "12345678", "1qlb3s4w5q6b7s8", u"一千两百三十四万五千六百七十八" },
        { Cardinal, "105000000", "1y0vbw", u"一亿零五百万" },
        { Cardinal, "200000000", "ny", u"两亿" },
        { Cardinal, "10000000000000", "sz", u"十兆" },
        { Cardinal, "-1005", "f1q05", u"负一千零五" },
        { Cardinal, "0.05", "0d05", u"零点零五" },
        { Cardinal, "-0.5", "f0d5", u"负零点五" },
        { Cardinal, "15.5", "svd5", u"十五点五" },
        { Cardinal, "19.9", "sid9", u"十九点九" },
        { Cardinal, "12345.67", "1wnq3b4svd67", u"一万两千三百四十五点六七" },
        { Percentage, "12", "ps2", u"百分之十二" },
        { Percentage, "100", "pb", u"百分之百" },
        { Ordinal, "20", "t2s", u"第二十" },
        { Ordinal, "100", "t1b", u"第一百" },
        { Telephone, "0755-12", "0755a2", u"零七五五一二" },
        // Beyond the table: the bounds, the decimal forms and the number as the text writes it.
        { Cardinal, "-10000000000000", "fsz", u"负十兆" },
        { Cardinal, "12345678.9", "1qlb3s4w5q6b7s8d9", u"一千两百三十四万五千六百七十八点九" },
        { Cardinal, " +1.10 ", "1d1", u"一点一" },
        { Cardinal, ".5", "0d5", u"零点五" },
        { Cardinal, "5.", "5", u"五" },
        { Cardinal, "1.5e3", "1qvb", u"一千五百" },
        { Cardinal, "-0", "0", u"零" },
        { Cardinal, "0.0000001", "0d0000001", u"零点零零零零零零一" },
        // Fifteen significant digits below 0.1 as well, down to 0.0001.
        { Cardinal, "0.0123456789012345", "0d0123456789012345", u"零点零一二三四五六七八九零一二三四五" },
        { Cardinal, "-0.000123456789012345", "f0d000123456789012345", u"负零点零零零一二三四五六七八九零一二三四五" },
        { Cardinal, "1000000000001", "1z01", u"一兆零一" },
        { Ordinal, "12", "ts2", u"第十二" },
        { Percentage, "5", "p5", u"百分之五" },
        { Telephone, "+86 (10) 5550", "86a05550", u"八六一零五五五零" },
        { Telephone, "-- --", "", u"" },
        // Digits of other scripts have no recordings.
        { Telephone, "٣3", "3", u"三" },
    };
    // Both checks run on the produced code, so a wrong code is reported once as code and once as
    // characters, each labelled by SCOPED_TRACE with the input.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        const QString code = codeOf(row);
        EXPECT_EQ(code, QLatin1String(row.code));
        EXPECT_EQ(shownText(code), QString::fromUtf16(row.shown));
    }
}

TEST(ChineseNumbers, TextThatIsNoNumberOrBeyondTenMillionMillionIsRefused)
{
    // Inputs CardinalCode must refuse, with the reason it gives; the last four sit just past ten
    // million million, including the same value written with a fraction or an exponent.
    const struct {
        const char* input;
        CardinalRefusal refusal;
    } rows[] = {
        { "abc", CardinalRefusal::NotANumber },
        { "nan", CardinalRefusal::NotANumber },
        { "NaN", CardinalRefusal::NotANumber },
        { "inf", CardinalRefusal::NotANumber },
        { "-infinity", CardinalRefusal::NotANumber },
        { "1e400", CardinalRefusal::NotANumber },
        { "", CardinalRefusal::NotANumber },
        { "   ", CardinalRefusal::NotANumber },
        { "1 2", CardinalRefusal::NotANumber },
        { "1,000", CardinalRefusal::NotANumber },
        { "1.2.3", CardinalRefusal::NotANumber },
        { "12a", CardinalRefusal::NotANumber },
        { "10000000000001", CardinalRefusal::TooLarge },
        { "-10000000000001", CardinalRefusal::TooLarge },
        { "10000000000000.5", CardinalRefusal::TooLarge },
        { "1e14", CardinalRefusal::TooLarge },
    };
    // For each refused row the test expects NumberCode to be empty as well as the reason to match.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        const CardinalReading reading = CardinalCode(QString::fromUtf8(row.input));
        EXPECT_EQ(reading.Refusal, row.refusal);
        EXPECT_TRUE(reading.NumberCode.isEmpty());
    }
    // The two refusal messages are matched exactly; FigureTest expects the same strings in its
    // warning boxes.
    EXPECT_EQ(RefusalMessage(CardinalRefusal::NotANumber), QStringLiteral("It's not a number!"));
    EXPECT_EQ(RefusalMessage(CardinalRefusal::TooLarge),
        QStringLiteral("The number is too large! Please input a smaller number."));
}

// EnglishOrdinal gives text only for some numbers; 24, 35, 99 and 0 expect an empty string.
TEST(ChineseNumbers, OrdinalsHaveTheirEnglishOnlyWhereListed)
{
    const struct {
        int n;
        const char* english;
    } rows[] = { { 1, "the first" }, { 2, "the second" }, { 3, "the third" }, { 12, "the twelth" },
        { 20, "the twentieth" }, { 21, "the twenty-first" }, { 23, "the twenty-third" }, { 24, "" },
        { 30, "the thirtieth" }, { 35, "" }, { 90, "the ninetieth" }, { 99, "" }, { 100, "the hundredth" }, { 0, "" } };
    for (const auto& row : rows)
        EXPECT_EQ(EnglishOrdinal(row.n), QLatin1String(row.english)) << row.n;
}

TEST(ChineseNumbers, EveryCodeLetterHasItsCharacter)
{
    // The code letters the tables above use; each one must map to some character.
    const QString letters = QStringLiteral("0123456789avilnsbqwyzdftp");
    for (const QChar c : letters)
        EXPECT_FALSE(CodeToHanzi(c).isEmpty()) << c.toLatin1();
    EXPECT_EQ(CodeToHanzi(u'p'), QStringLiteral("百分之"));
    // Characters that are no code letters give an empty string, which shownText appends as
    // nothing.
    EXPECT_TRUE(CodeToHanzi(u'x').isEmpty());
    EXPECT_TRUE(CodeToHanzi(u'-').isEmpty());
}
