// Each of the four tables maps 1,588 distinct codes to distinct non-zero characters and every other code to 0.
#include "core/SubstitutionTables.h"

#include <QSet>
#include <gtest/gtest.h>

namespace
{

struct Table {
    const char* tag;
    SubstitutionTable lookUp;
};

const Table Tables[] = {
    { "RT", JIeMiText },
    { "RW", JIeMiNewWords },
    { "SP", JIeMiSpoken },
    { "VO", JIeMiVocabulary },
};

// Collects a tag's keys into a set, so that whole key sets of two tables can be compared in one
// check. A tag with no table gives an empty set, as the last test shows for SubstitutionPairs.
QSet<qint16> keysOf(const char* tag)
{
    QSet<qint16> keys;
    for (const SubstitutionPair& pair : SubstitutionPairs(tag))
        keys.insert(pair.key);
    return keys;
}

} // namespace

TEST(SubstitutionTables, HoldExactlyTheirPairs)
{
    for (const Table& table : Tables) {
        const auto pairs = SubstitutionPairs(table.tag);
        // ASSERT rather than EXPECT, so a wrong count ends the whole test, other tables included,
        // before sizes are compared against a list of the wrong length.
        ASSERT_EQ(pairs.size(), 1588u) << table.tag;
        QSet<qint16> keys;
        QSet<qint16> results;
        for (const SubstitutionPair& pair : pairs) {
            keys.insert(pair.key);
            results.insert(pair.result);
            EXPECT_NE(pair.result, 0) << table.tag;
            EXPECT_EQ(table.lookUp(pair.key), pair.result) << table.tag << " " << pair.key;
        }
        // With 1,588 pairs, a set of 1,588 keys shows that no key repeats, and the same holds for
        // results, so each table maps keys to results one to one.
        EXPECT_EQ(keys.size(), 1588) << table.tag;
        EXPECT_EQ(results.size(), 1588) << table.tag;

        // Every code of the 16-bit range is accepted; only the keys give a result.
        int found = 0;
        // The counter is an int because a qint16 counter could never pass 32767, and the loop
        // would not end.
        for (int code = -32768; code <= 32767; ++code) {
            const qint16 result = table.lookUp(qint16(code));
            if (result != 0) {
                ++found;
                EXPECT_TRUE(keys.contains(qint16(code)));
            }
        }
        // Every non-zero result was found to be a key, so a count of exactly 1,588 means every
        // key, and nothing else, gives a non-zero result.
        EXPECT_EQ(found, 1588) << table.tag;
        for (const qint16 extreme : { qint16(-32768), qint16(32767) })
            EXPECT_EQ(table.lookUp(extreme) != 0, keys.contains(extreme)) << table.tag << " " << extreme;
    }
}

TEST(SubstitutionTables, EachTableHasItsOwnKeys)
{
    // Compares each of the six unordered pairs among the four tables, so no two tables may share
    // the same key set.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_NE(keysOf(Tables[a].tag), keysOf(Tables[b].tag)) << Tables[a].tag << Tables[b].tag;
}

TEST(SubstitutionTables, ResultsCoverTheCourseText)
{
    // Line breaks, printable ASCII 0x20 to 0x7E, toned pinyin vowels, Chinese punctuation and
    // common Chinese characters; every table must be able to give back each one.
    QString wanted = QStringLiteral("\n\r");
    for (char16_t c = 0x20; c < 0x7F; ++c)
        wanted += QChar(c);
    wanted += QString::fromUtf8("āáǎàōóǒòēéěèīíǐìūúǔùǖǘǚǜü");
    wanted += QString::fromUtf8("，。；：“”！？、…（）‘’【】《》—·");
    wanted += QString::fromUtf8("的一是不了在人有我他这个们中来上大为和国你好学习汉语老师谢再见");
    for (const Table& table : Tables) {
        for (const QChar ch : wanted) {
            qint16 key = 0;
            // SubstitutionKey searches for the key whose result is this character and writes it
            // through the pointer; the lookup must then return the character.
            EXPECT_TRUE(SubstitutionKey(table.tag, qint16(ch.unicode()), &key))
                << table.tag << " " << int(ch.unicode());
            EXPECT_EQ(table.lookUp(key), qint16(ch.unicode()));
        }
    }
}

TEST(SubstitutionTables, KeysAreFoundFromResults)
{
    for (const Table& table : Tables) {
        for (const SubstitutionPair& pair : SubstitutionPairs(table.tag)) {
            qint16 key = 0;
            ASSERT_TRUE(SubstitutionKey(table.tag, pair.result, &key));
            EXPECT_EQ(key, pair.key);
        }
        // The key starts at 123, so the final check shows that a failed search leaves the out
        // value as it was; 0 is never a result, so searching for it must fail.
        qint16 key = 123;
        EXPECT_FALSE(SubstitutionKey(table.tag, 0, &key));
        EXPECT_FALSE(SubstitutionKey(table.tag, qint16(u'☃'), &key));
        EXPECT_EQ(key, 123);
    }
    qint16 key = 0;
    EXPECT_FALSE(SubstitutionKey("XX", 'A', &key));
}

TEST(SubstitutionTables, TagsNameTheirTables)
{
    struct Case {
        const char* tag;
        SubstitutionTable table;
    };
    // "RQ" selects the same function as "RT". Lowercase, empty and three-letter tags select no
    // table, and in each case IsFileTag agrees with TableForTag.
    for (const Case c :
        { Case { "RT", JIeMiText }, Case { "RQ", JIeMiText }, Case { "RW", JIeMiNewWords }, Case { "SP", JIeMiSpoken },
            Case { "VO", JIeMiVocabulary }, Case { "rt", nullptr }, Case { "", nullptr }, Case { "RTX", nullptr } }) {
        EXPECT_EQ(TableForTag(c.tag), c.table) << c.tag;
        EXPECT_EQ(IsFileTag(c.tag), c.table != nullptr) << c.tag;
    }
    // Equal data pointers show that "RT" and "RQ" give views of one stored pair list.
    EXPECT_EQ(SubstitutionPairs("RT").data(), SubstitutionPairs("RQ").data());
    EXPECT_TRUE(SubstitutionPairs("XX").empty());
}
