// The compiled-in chart holds 23 groups of 400 syllables, and choosing a group replaces the current one entirely.
#include "tools/SyllableTable.h"

#include "support/QtPrinters.h"

#include "core/Module1.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

TEST(SyllableTable, GroupsCountsAndToneFlagsAreThoseOfTheChart)
{
    // The group letters run A to Z without I, U and V, which gives 23 letters; counts[g] is the
    // number of entries under letters[g].
    const QString letters = QStringLiteral("ABCDEFGHJKLMNOPQRSTWXYZ");
    const int counts[] = { 5, 16, 34, 22, 3, 9, 19, 19, 14, 18, 25, 18, 23, 2, 17, 14, 14, 35, 19, 9, 14, 15, 36 };
    const auto& groups = SyllableGroups();
    ASSERT_EQ(groups.size(), std::size_t(23));

    // An entry is an optional lowercase prefix, a bar, a vowel letter (a, o, e, i, u or v), more
    // lowercase letters, then four 0/1 flags. "zhu|ang1011" joins to the syllable zhuang with
    // flags 1011.
    const QRegularExpression form(QStringLiteral("^([a-z]*)\\|([aoeiuv])([a-z]*)([01]{4})$"));
    QMap<QString, int> patterns;
    QSet<QString> stems;
    int total = 0;
    int recordings = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        SCOPED_TRACE(letters.at(qsizetype(g)).toLatin1());
        EXPECT_EQ(groups[g].Letter, letters.at(qsizetype(g)));
        EXPECT_EQ(int(groups[g].Entries.size()), counts[g]);
        for (const char* entry : groups[g].Entries) {
            const auto m = form.match(QLatin1String(entry));
            ASSERT_TRUE(m.hasMatch()) << entry;
            const QString stem = m.captured(1) + m.captured(2) + m.captured(3);
            EXPECT_EQ(stem.at(0).toUpper(), groups[g].Letter) << entry;
            // The stems set spans all groups, so a syllable listed twice anywhere fails.
            EXPECT_FALSE(stems.contains(stem)) << entry;
            stems.insert(stem);
            // Every entry has at least one flag set. Counting the 1s over all 400 entries gives
            // 1222.
            EXPECT_NE(m.captured(4), QStringLiteral("0000")) << entry;
            ++patterns[m.captured(4)];
            recordings += int(m.captured(4).count(QLatin1Char('1')));
            ++total;
        }
    }
    EXPECT_EQ(total, 400);
    EXPECT_EQ(recordings, 1222);
    EXPECT_EQ(patterns.value(QStringLiteral("1111")), 161);
    EXPECT_EQ(patterns.value(QStringLiteral("1011")), 83);
    EXPECT_EQ(patterns.value(QStringLiteral("1101")), 30);
    EXPECT_EQ(patterns.value(QStringLiteral("0111")), 21);
    EXPECT_EQ(patterns.size(), 15);
    // Any pattern used by 20 or more entries must be one of the four common ones, so the other 11
    // of the 15 patterns stay below 20 uses each.
    for (auto it = patterns.cbegin(); it != patterns.cend(); ++it) {
        if (it.value() < 20)
            continue;
        EXPECT_TRUE(it.key() == QLatin1String("1111") || it.key() == QLatin1String("1011")
            || it.key() == QLatin1String("1101") || it.key() == QLatin1String("0111"))
            << it.key().toStdString();
    }
}

TEST(SyllableTable, ChoosingAGroupReplacesTheTableAndAnUnknownLetterChangesNothing)
{
    // Resetting at both ends keeps ChartLetter and SyllableTable from carrying into other tests.
    ResetProgramState();
    ChartLetter = QStringLiteral("Z");
    FillSyllableTable();
    EXPECT_EQ(ChartCount, 36);
    EXPECT_EQ(SyllableTable.size(), 36);
    // SyllableTable counts from 1, so index 25 is the 25th entry of group Z.
    EXPECT_EQ(SyllableTable(25), QStringLiteral("zhu|ang1011"));

    ChartLetter = QStringLiteral("O");
    FillSyllableTable();
    EXPECT_EQ(ChartCount, 2);
    ASSERT_EQ(SyllableTable.size(), 2);
    EXPECT_EQ(SyllableTable(1), QStringLiteral("|o1101"));
    EXPECT_EQ(SyllableTable(2), QStringLiteral("|ou1011"));

    // None of these strings is a group letter, case included, so FillSyllableTable leaves the O
    // table from before exactly as it was.
    for (const char* other : { "I", "U", "V", "o", "", "AB", "Group A" }) {
        SCOPED_TRACE(other);
        ChartLetter = QString::fromLatin1(other);
        FillSyllableTable();
        EXPECT_EQ(ChartCount, 2);
        EXPECT_EQ(SyllableTable.size(), 2);
        EXPECT_EQ(SyllableTable(1), QStringLiteral("|o1101"));
    }

    const struct {
        const char* letter;
        int index;
        const char* entry;
    } spots[] = { { "A", 1, "|a1101" }, { "E", 3, "|er0111" }, { "R", 7, "r|i0001" }, { "C", 1, "c|a1000" },
        { "M", 6, "m|ei0111" }, { "Y", 9, "y|o1000" }, { "L", 10, "li|a0010" }, { "L", 23, "lv|e0001" },
        { "N", 22, "nv|e0001" }, { "D", 15, "di|u1000" }, { "G", 17, "gu|i1011" }, { "J", 9, "ji|ong0010" },
        { "X", 14, "x|un1101" } };
    // Each spot refills the table for its letter and checks one entry by its 1-based index. Groups
    // L and N list lv|e and nv|e with v in the stem.
    for (const auto& spot : spots) {
        ChartLetter = QString::fromLatin1(spot.letter);
        FillSyllableTable();
        EXPECT_EQ(SyllableTable(spot.index), QLatin1String(spot.entry)) << spot.letter;
    }
    ResetProgramState();
}
