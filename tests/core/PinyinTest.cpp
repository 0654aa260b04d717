// Pinyin and text routines turn course notation into display text, code unit by code unit.
#include "core/Pinyin.h"
#include "core/Module1.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

struct TextCase {
    QString input;
    QString expected;
};

// Converts to std::string, so every comparison in this file goes through EXPECT_EQ on UTF-8
// std::string values, and a failure prints readable text.
std::string show(const QString& s)
{
    return s.toStdString();
}

// Runs the routine on every case. EXPECT_EQ lets the loop go on after a failure, and each message
// quotes the input, so one failing case among many can be told apart.
void expectAll(QString (*routine)(const QString&), const std::vector<TextCase>& cases)
{
    for (const TextCase& c : cases)
        EXPECT_EQ(show(routine(c.input)), show(c.expected)) << "input: \"" << show(c.input) << '"';
}

// A single U+3000 code unit. The trim case below keeps it at the start of the text while it drops
// the plain space at the end.
const QString Ideographic = QString(QChar(0x3000));

} // namespace

// Only the plain space counts as a blank. Tabs, CR/LF and U+3000 survive at either end, and text
// made only of spaces becomes empty.
TEST(Pinyin, TrimBlanksRemovesOnlyPlainBlanks)
{
    expectAll(TrimBlanks,
        {
            { u"  a b  "_s, u"a b"_s },
            { u"   "_s, u""_s },
            { u""_s, u""_s },
            { u"\ta\t"_s, u"\ta\t"_s },
            { u"\r\nx\r\n"_s, u"\r\nx\r\n"_s },
            { Ideographic + u"中 "_s, Ideographic + u"中"_s },
        });
}

TEST(Pinyin, DigitsAreAsciiOnly)
{
    // Each ASCII digit from '0' to '9' must be accepted.
    for (char16_t c = u'0'; c <= u'9'; ++c)
        EXPECT_TRUE(IsDigitChar(QChar(c)));
    // Rejected: '/' and ':', the code units just below and above the ASCII digits, a letter, and
    // three non-ASCII characters.
    for (char16_t c : { u'/', u':', u'a', u'\xFF10', u'\x0660', u'\x00B2' })
        EXPECT_FALSE(IsDigitChar(QChar(c))) << int(c);
}

// The padding goes by value, not by length. Below 10 gets two spaces, below 100 one space,
// anything else none. So -5 becomes "  -5" (four characters) and 32767 comes back unpadded.
TEST(Pinyin, PadIndexRightAlignsInThreeCharacters)
{
    const std::vector<std::pair<qint16, QString>> cases = {
        { 7, u"  7"_s },
        { 0, u"  0"_s },
        { 9, u"  9"_s },
        { -5, u"  -5"_s },
        { 10, u" 10"_s },
        { 42, u" 42"_s },
        { 99, u" 99"_s },
        { 100, u"100"_s },
        { 140, u"140"_s },
        { 32767, u"32767"_s },
    };
    for (const auto& [n, expected] : cases)
        EXPECT_EQ(show(PadIndex(n)), show(expected)) << n;
}

TEST(Pinyin, ToneVowelMarksTheSixVowels)
{
    const std::vector<std::pair<QString, QString>> rows = {
        { u"a"_s, u"āáǎà"_s },
        { u"o"_s, u"ōóǒò"_s },
        { u"e"_s, u"ēéěè"_s },
        { u"i"_s, u"īíǐì"_s },
        { u"u"_s, u"ūúǔù"_s },
        { u"v"_s, u"ǖǘǚǜ"_s },
    };
    // Tone n picks the n-th character of the row, so ToneVowel("v", 3) gives the third character
    // of "ǖǘǚǜ". Tones outside 1-4 return the vowel as given.
    for (const auto& [vowel, marked] : rows) {
        for (qint16 tone = 1; tone <= 4; ++tone)
            EXPECT_EQ(show(ToneVowel(vowel, tone)), show(QString(marked.at(tone - 1)))) << show(vowel) << tone;
        for (qint16 tone : { 0, 5, 9, -1 })
            EXPECT_EQ(show(ToneVowel(vowel, tone)), show(vowel)) << show(vowel) << tone;
    }
}

// Only the six lower-case letters a, o, e, i, u, v get a result. An upper-case letter, an empty
// string, two letters, "ü" itself or a digit all give empty text, whatever the tone.
TEST(Pinyin, ToneVowelOfAnythingElseIsEmpty)
{
    const std::vector<std::pair<QString, qint16>> cases = {
        { u"A"_s, 1 },
        { u""_s, 3 },
        { u"b"_s, 2 },
        { u"ai"_s, 1 },
        { u"ü"_s, 1 },
        { u"4"_s, 4 },
        { u"V"_s, 0 },
    };
    for (const auto& [vowel, tone] : cases)
        EXPECT_EQ(show(ToneVowel(vowel, tone)), "") << show(vowel) << tone;
}

TEST(Pinyin, ToneMarks)
{
    // Trace of "zh.ong1w.en2": the text before the dot stays ("zh"). The letter after the dot is
    // the vowel, marked with tone 1 ("ō"). The text up to the digit follows ("ng"). The next piece
    // is joined with a space, giving "zhōng wén". In "zh.ong1 wen2" the second piece has no dot,
    // so only its digit goes.
    expectAll(ToneMarks,
        {
            { u"zh.ao4 m.a0"_s, u"zhào ma"_s },
            { u"r.en2"_s, u"rén"_s },
            { u"nv.e4"_s, u"nüè"_s },
            { u"l.v4"_s, u"lǜ"_s },
            { u"zh.ong1 wen2"_s, u"zhōng wen"_s },
            { u"zh.ong1w.en2"_s, u"zhōng wén"_s },
            { u"nv3 h.ai2"_s, u"nü hái"_s },
            // only the text before the vowel turns v into ü
            { u"q.uv2"_s, u"qúv"_s },
            // no dot: unchanged, digits and all
            { u"ni3 hao3"_s, u"ni3 hao3"_s },
            { u"nv3"_s, u"nv3"_s },
            { u""_s, u""_s },
            // text after the last digit is dropped
            { u"zh.ong1 w.en"_s, u"zhōng"_s },
            { u"zh.ong"_s, u""_s },
            // blanks around pieces; only leading blanks of the result go
            { u"   h.ao3   h.ao3"_s, u"hǎo hǎo"_s },
            { u"m.a0 5"_s, u"ma "_s },
            // a tab is not a blank
            { u"\th.ao3"_s, u"\thǎo"_s },
            // tones outside 1-4 leave the vowel bare
            { u"m.a5"_s, u"ma"_s },
            // an upper-case vowel or the digit after a final dot vanishes
            { u"H.A1"_s, u"H"_s },
            { u"zh.4"_s, u"zh"_s },
            // a second dot takes over the vowel
            { u"h.a.o3"_s, u"hǒ"_s },
            // full-width digits do not close a syllable
            { u"m.a\xFF14"_s, u""_s },
        });
}

TEST(Pinyin, CharacterFilters)
{
    // StripPunct drops the dot, slash, ASCII parentheses, backslash and the full-width ？！，（）。.
    // ASCII ? ! , and 、；： and spaces stay.
    expectAll(StripPunct,
        {
            { u"zh.ao4"_s, u"zhao4"_s },
            { u"/.()\\？！，（）。"_s, u""_s },
            { u"你好。"_s, u"你好"_s },
            { u"a?b!c,d、e；f：g h"_s, u"a?b!c,d、e；f：g h"_s },
        });
    // StripPunct2 has a different set. It drops the ASCII parentheses and ？！，. It keeps the slash,
    // dot, backslash, the full-width parentheses, 。 and the ASCII ?.
    expectAll(StripPunct2,
        {
            { u"(你)好？！，"_s, u"你好"_s },
            { u"/.\\（）。?"_s, u"/.\\（）。?"_s },
        });
    // Only lower-case v turns into ü; an upper-case V stays.
    expectAll(VToU,
        {
            { u"nv lv V"_s, u"nü lü V"_s },
            { u""_s, u""_s },
        });
    // Dots become spaces, then blanks are trimmed from both ends the way TrimBlanks does it, so a
    // leading tab survives.
    expectAll(DotsToSpaces,
        {
            { u".ni.hao."_s, u"ni hao"_s },
            { u" a.b "_s, u"a b"_s },
            { u"\ta.b"_s, u"\ta b"_s },
        });
    // The cut does not follow script. ÿ is dropped, while Ā, half-width ｱ and full-width Ａ are
    // kept along with the ideographs.
    expectAll(KeepHanzi,
        {
            { u"a.b中文，"_s, u"中文"_s },
            { u"“你好！”《书》—·…"_s, u"你好书"_s },
            { u"ÿĀ"_s, u"Ā"_s },
            { u"ｱＡ"_s, u"ｱＡ"_s },
        });
}

// ChineseMarks must hold exactly 20 code units. Each one is a mark, makes text count as containing
// non-hanzi, and is removed by KeepHanzi. The four listed other characters are not marks.
TEST(Pinyin, TheTwentyChineseMarksCountAsNonChinese)
{
    EXPECT_EQ(ChineseMarks.size(), 20u);
    for (char16_t mark : ChineseMarks) {
        const QString text = u"中"_s + QChar(mark) + u"文"_s;
        EXPECT_TRUE(IsChineseMark(QChar(mark))) << int(mark);
        EXPECT_TRUE(HasNonHanzi(text)) << int(mark);
        EXPECT_EQ(show(KeepHanzi(text)), show(u"中文"_s)) << int(mark);
    }
    for (char16_t other : { u'\xFF1C', u'\x300C', u'\x3000', u'中' })
        EXPECT_FALSE(IsChineseMark(QChar(other))) << int(other);
}

// Empty text has no non-hanzi. Text counts as containing non-hanzi for ASCII, a space, ÿ or a
// Chinese mark. It does not for Ā, ｱ, Ａ or 「」, the same split KeepHanzi uses.
TEST(Pinyin, HasNonHanzi)
{
    const std::vector<std::pair<QString, bool>> cases = {
        { u""_s, false },
        { u"中文"_s, false },
        { u"中文。"_s, true },
        { u"中a"_s, true },
        { u"中 文"_s, true },
        { u"ÿ"_s, true },
        { u"Ā"_s, false },
        { u"ｱ"_s, false },
        { u"Ａ"_s, false },
        { u"「」"_s, false },
        { u"中、"_s, true },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(HasNonHanzi(text), expected) << show(text);
}

TEST(Pinyin, WeekdayNames)
{
    const QStringList chinese
        = { u"星期日"_s, u"星期一"_s, u"星期二"_s, u"星期三"_s, u"星期四"_s, u"星期五"_s, u"星期六"_s };
    const QStringList english
        = { u"Sunday"_s, u"Monday"_s, u"Tuesday"_s, u"Wednsday"_s, u"Thursday"_s, u"Friday"_s, u"Saturday"_s };
    // Day 1 is Sunday in both languages. Days 0, 8 and -1 give empty text.
    for (qint16 day = 1; day <= 7; ++day) {
        EXPECT_EQ(show(WeekdayName(true, day)), show(chinese.at(day - 1)));
        EXPECT_EQ(show(WeekdayName(false, day)), show(english.at(day - 1)));
    }
    for (qint16 day : { 0, 8, -1 }) {
        EXPECT_EQ(show(WeekdayName(true, day)), "");
        EXPECT_EQ(show(WeekdayName(false, day)), "");
    }
}

TEST(Pinyin, StripParen)
{
    // Everything from "(" up to the first ")" goes, or to the end if no ")" follows. A lone ")"
    // and each ";" also go, and trailing blanks are trimmed. In "to go (on foot); to walk" the
    // spaces on either side of the removed part stay, so the result has two spaces.
    expectAll(StripParen,
        {
            { u"to go (on foot); to walk"_s, u"to go  to walk"_s },
            { u"open (never closed"_s, u"open"_s },
            // no nesting: the first ")" ends every "("
            { u"a (b (c) d) e"_s, u"a  d e"_s },
            { u"x) y"_s, u"x y"_s },
            { u"; a ;"_s, u"a"_s },
            { u"\tx "_s, u"\tx"_s },
            { u""_s, u""_s },
        });
}

TEST(Pinyin, SplitSyllables)
{
    // Each token runs up to and including a digit, and text after the last digit is dropped.
    // Leading spaces go but a tab stays. Text with no ASCII digit gives no tokens.
    const std::vector<std::pair<QString, QStringList>> cases = {
        { u"wo3 ai4 ni3"_s, { u"wo3"_s, u"ai4"_s, u"ni3"_s } },
        { u"ni3hao"_s, { u"ni3"_s } },
        { u"zh.ao4  m.a0"_s, { u"zh.ao4"_s, u"m.a0"_s } },
        { u" 5"_s, { u"5"_s } },
        { u"\tni3"_s, { u"\tni3"_s } },
        { u"ni hao"_s, {} },
        { u"ni\xFF13"_s, {} },
        { u""_s, {} },
    };
    for (const auto& [text, expected] : cases) {
        SyllableTokens.clear();
        // A token left over from before shows that SplitSyllables replaces the global list instead
        // of appending to it.
        SyllableTokens.append(u"stale"_s);
        SplitSyllables(text);
        QStringList got;
        for (const QString& token : SyllableTokens)
            got.append(token);
        EXPECT_EQ(got.join(u'|').toStdString(), expected.join(u'|').toStdString()) << show(text);
        // The sizes are compared as well, because joining an empty list and joining a list holding
        // one empty string both give "".
        EXPECT_EQ(SyllableTokens.size(), expected.size()) << show(text);
    }
    // Clears the global, so later tests do not see these tokens.
    SyllableTokens.clear();
}
