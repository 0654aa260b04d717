// The sample maker's pinyin routines spell every syllable as the course tools do, and the program shows what they
// write with the right tone marks.
#include "course/maker/PinyinSpelling.h"
#include "core/Pinyin.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QUrl>

namespace
{

// Each row pairs a tone-numbered token with the dotted spelling that both the course tools and the
// sample maker must give, and the tone-marked text ToneMarks must make of it. A null dotted field
// means both must reject the token, and the marks field is then never read.
struct SyllableCase {
    const char* token;
    const char* dotted; // nullptr: no syllable
    const char* marks; // as the program shows the dotted form
};

// The rows cover tone 5 and tone 0 both spelling as tone 0 (ma5 and ma0 give m.a0), a leading dot
// for vowel-initial syllables, the u: and v spellings of ü, capitals, er and r-suffixed forms, and
// tokens that must fail: no vowel, no tone digit, tone 6, two syllables run together, a:1 and the
// empty string.
const SyllableCase Syllables[] = {
    { "ma1", "m.a1", "mā" },
    { "ma2", "m.a2", "má" },
    { "ma3", "m.a3", "mǎ" },
    { "ma4", "m.a4", "mà" },
    { "ma5", "m.a0", "ma" },
    { "ma0", "m.a0", "ma" },
    { "de5", "d.e0", "de" },
    { "a1", ".a1", "ā" },
    { "ou1", ".ou1", "ōu" },
    { "zhuang1", "zhu.ang1", "zhuāng" },
    { "xiong2", "xi.ong2", "xióng" },
    { "liu2", "li.u2", "liú" },
    { "gui4", "gu.i4", "guì" },
    { "shou3", "sh.ou3", "shǒu" },
    { "yi1", "y.i1", "yī" },
    { "wu3", "w.u3", "wǔ" },
    { "yu2", "y.u2", "yú" },
    { "nu:3", "n.v3", "nǚ" },
    { "lu:e4", "lv.e4", "lüè" },
    { "lve4", "lv.e4", "lüè" },
    { "lv4", "l.v4", "lǜ" },
    { "Lu:4", "l.v4", "lǜ" },
    { "Zhong1", "zh.ong1", "zhōng" },
    { "er2", ".er2", "ér" },
    { "er4", ".er4", "èr" },
    { "huar1", "hu.ar1", "huār" },
    { "dianr3", "di.anr3", "diǎnr" },
    { "r5", nullptr, nullptr },
    { "m2", nullptr, nullptr },
    { "ng5", nullptr, nullptr },
    { "ni", nullptr, nullptr },
    { "ni6", nullptr, nullptr },
    { "ni3hao3", nullptr, nullptr },
    { "a:1", nullptr, nullptr },
    { "", nullptr, nullptr },
};

// Whole blank-separated strings: DotPinyin gives null as soon as any one token fails, as "ni3 hao"
// with its toneless second token shows.
struct PinyinCase {
    const char* pinyin;
    const char* dotted; // nullptr: a token is no syllable
};

const PinyinCase Pinyin[] = {
    { "ni3 hao3", "n.i3 h.ao3" },
    { "  xie4   xie5 ", "xi.e4 xi.e0" },
    { "Bei3 jing1", "b.ei3 j.ing1" },
    { "yi1 dian3r", nullptr },
    { "ni3 hao", nullptr },
    { "", nullptr },
};

// "(none)" stands for no syllable in the comparisons.
QString orNone(const std::optional<QString>& s)
{
    // The three orNone overloads turn each kind of answer into one comparable QString, so a null
    // optional, a nullptr in the table and a JSON null all compare equal as "(none)".
    return s.value_or(QStringLiteral("(none)"));
}

QString orNone(const char* s)
{
    return s ? QString::fromUtf8(s) : QStringLiteral("(none)");
}

QString orNone(const QJsonValue& v)
{
    // A JSON value that is neither null nor a string shows as "(not a string)", so it can never
    // equal an expected spelling.
    return v.isNull() ? QStringLiteral("(none)") : v.toString(QStringLiteral("(not a string)"));
}

// What the sample maker's routines give for the tokens and strings.
QJsonObject fromSampleMaker(const QJsonArray& tokens, const QJsonArray& pinyin)
{
    const QString module = QFileInfo(QStringLiteral(MAKE_SAMPLE_SCRIPT)).dir().filePath(QStringLiteral("pinyin.mjs"));
    const QString script = QStringLiteral(
        "import { dotSyllable, dotPinyin, plainSyllable } from '%1';"
        "const [tokens, pinyin] = JSON.parse(process.argv[1]);"
        "console.log(JSON.stringify({ dotted: tokens.map(dotSyllable), plain: tokens.map(plainSyllable),"
        " pinyin: pinyin.map(dotPinyin) }));")
                               .arg(QUrl::fromLocalFile(module).toString());
    QProcess process;
    // Node runs the script inline as an ES module, importing pinyin.mjs by file URL. Both arrays
    // go in as one compact JSON argument, read back as process.argv[1], and the three result
    // arrays come out as one JSON line on standard output.
    process.start(QStringLiteral(NODE_PATH),
        { QStringLiteral("--input-type=module"), QStringLiteral("-e"), script,
            QString::fromUtf8(QJsonDocument(QJsonArray { tokens, pinyin }).toJson(QJsonDocument::Compact)) });
    // A timeout after 60 s or a nonzero exit records a failure and returns an empty object, which
    // the isEmpty assertion in the test then turns into a fatal stop.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "node failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

} // namespace

TEST(PinyinSpellingTest, TheSampleMakerAndTheCourseToolsDotEverySyllableAlike)
{
    QJsonArray tokens;
    for (const SyllableCase& c : Syllables)
        tokens.append(QString::fromUtf8(c.token));
    QJsonArray pinyin;
    for (const PinyinCase& c : Pinyin)
        pinyin.append(QString::fromUtf8(c.pinyin));
    const QJsonObject made = fromSampleMaker(tokens, pinyin);
    ASSERT_FALSE(made.isEmpty());

    // Index i lines up the table rows with the JSON arrays, because both were built from the same
    // tables in the same order.
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const SyllableCase& c = Syllables[i];
        const QString token = QString::fromUtf8(c.token);
        const std::optional<QString> dotted = DotSyllable(token);
        EXPECT_EQ(orNone(dotted), orNone(c.dotted)) << c.token;
        EXPECT_EQ(orNone(made.value("dotted").toArray().at(i)), orNone(c.dotted)) << c.token;
        // The plain form is the dotted one without its dot: zhu.ang1 gives zhuang1. For a rejected
        // token "(none)" holds no dot and stays "(none)".
        const QString plain = orNone(c.dotted).remove(QLatin1Char('.'));
        EXPECT_EQ(orNone(PlainSyllable(token)), plain) << c.token;
        EXPECT_EQ(orNone(made.value("plain").toArray().at(i)), plain) << c.token;
        // dotted holds a value only for an accepted token, so it is dereferenced only then.
        if (c.dotted) {
            EXPECT_EQ(ToneMarks(*dotted), QString::fromUtf8(c.marks)) << c.token;
        }
    }
    for (qsizetype i = 0; i < pinyin.size(); ++i) {
        const PinyinCase& c = Pinyin[i];
        EXPECT_EQ(orNone(DotPinyin(QString::fromUtf8(c.pinyin))), orNone(c.dotted)) << c.pinyin;
        EXPECT_EQ(orNone(made.value("pinyin").toArray().at(i)), orNone(c.dotted)) << c.pinyin;
    }
}
