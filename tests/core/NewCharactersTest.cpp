// A lesson's new characters are its words' characters, once each, minus those of earlier lessons.
#include "core/NewCharacters.h"
#include "core/Module1.h"
#include "support/ProgramFixture.h"

#include <QStringList>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{

// One vocabulary row: its Chinese text, its source number and a kind that defaults to 1. The cases
// that set kind 2 are the ones about additional files.
struct VocabEntry {
    QString chinese;
    qint16 source; // lesson or additional file number
    qint16 kind = 1;
};

struct Case {
    const char* name;
    qint16 openLesson;
    QStringList words;
    std::vector<VocabEntry> vocabulary;
    QString expected;
};

// Starts from a reset state each time. The lesson's words fill WordTable, and each vocabulary row
// adds one entry to each of VocabWords, VocabSource (kind first, then source) and VocabPinyin,
// keeping the three in step.
void setUpTables(const Case& c)
{
    ResetProgramState();
    OpenLesson = c.openLesson;
    for (const QString& word : c.words)
        WordTable.appendEntry({ word, u"meaning"_s, u"pin1"_s });
    WordCount = qint16(c.words.size());
    for (const VocabEntry& e : c.vocabulary) {
        VocabWords.appendEntry({ e.chinese, u" meaning "_s });
        VocabSource.appendEntry({ e.kind, e.source });
        VocabPinyin.append(u"pin1"_s);
    }
    VocabCount = VocabPinyinCount = qint16(c.vocabulary.size());
}

} // namespace

class NewCharactersTest : public ProgramFixture
{
};

TEST_F(NewCharactersTest, Cases)
{
    // The blank case works like this: the lesson 1 word "a b" holds a blank, so the blank in "好 、"
    // counts as met and is dropped. In the two kind 2 cases, with no entry from lesson 10 the kind
    // 2 entry from file 3 counts but the one from file 12 does not. Once a lesson 10 entry exists,
    // the kind 2 entry 站 no longer counts. Surrogate pairs are compared as whole characters.
    const std::vector<Case> cases = {
        { "lesson 1 keeps every character once", 1, { u"你好"_s, u"你们"_s, u"好"_s }, { { u"你好"_s, 1 } },
            u"你好们"_s },
        { "earlier lessons' characters are dropped", 5, { u"我们"_s, u"老师"_s },
            { { u"我"_s, 1 }, { u"他们"_s, 3 }, { u"老师"_s, 5 }, { u"老"_s, 7 } }, u"老师"_s },
        { "later lessons do not count", 3, { u"学生"_s },
            { { u"你"_s, 1 }, { u"学生"_s, 3 }, { u"学"_s, 4 }, { u"学生们"_s, 9 } }, u"学生"_s },
        { "inside a longer earlier word counts as met", 4, { u"的"_s, u"书"_s }, { { u"我们的"_s, 2 } }, u"书"_s },
        { "the marks go, blanks and 、 stay", 1, { u"你/.()\\？！，（）。"_s, u"好 、"_s }, {}, u"你好 、"_s },
        { "a blank of an earlier word removes the blank", 2, { u"好 、"_s }, { { u"a b"_s, 1 } }, u"好、"_s },
        { "no words", 7, {}, { { u"你"_s, 1 } }, u""_s },
        { "words made of marks only", 1, { u"？！"_s, u"。"_s }, {}, u""_s },
        { "every character met before", 6, { u"你好"_s }, { { u"你"_s, 1 }, { u"好"_s, 2 } }, u""_s },
        { "additional vocabulary stops the scan when later lessons are missing", 10, { u"车站门"_s },
            { { u"车"_s, 1 }, { u"站"_s, 3, 2 }, { u"门"_s, 12, 2 } }, u"门"_s },
        { "the additional files do not count once later lessons exist", 10, { u"车站"_s },
            { { u"车"_s, 1 }, { u"课"_s, 10 }, { u"站"_s, 1, 2 } }, u"站"_s },
        { "exact comparison, no width folding", 2, { u"Ａa"_s }, { { u"A"_s, 1 } }, u"Ａa"_s },
        { "a surrogate pair is two characters", 2, { u"𠀀"_s }, {}, u"𠀀"_s },
        // 𠀀 and 𠀁 share the first half of their pairs.
        { "pairs sharing a half are two characters", 1, { u"𠀀𠀁𠀀"_s }, {}, u"𠀀𠀁"_s },
        { "a pair met before goes whole", 2, { u"𠀀𠀁"_s }, { { u"𠀀"_s, 1 } }, u"𠀁"_s },
    };
    for (const Case& c : cases) {
        setUpTables(c);
        // Each case starts from freshly set tables, so no state passes from one case to the next.
        EXPECT_EQ(NewCharactersOfLesson().toStdString(), c.expected.toStdString()) << c.name;
    }
}

TEST_F(NewCharactersTest, TablesAreReadOnlyWithinTheirCounts)
{
    Case c { "", 3, { u"你好"_s, u"们"_s }, { { u"你"_s, 1 }, { u"好"_s, 2 } }, u""_s };
    setUpTables(c);
    // With WordCount 1 only 你好 is read, and with VocabPinyinCount 1 only 你 counts as met, so 好 is
    // new.
    WordCount = 1; // the word 们 lies beyond the count
    VocabPinyinCount = 1; // the entry 好 lies beyond the count
    EXPECT_EQ(NewCharactersOfLesson().toStdString(), u"好"_s.toStdString());

    // Counts past the ends stop at the tables' sizes. Both words and both entries are then read,
    // leaving only 们 as new.
    WordCount = 5; // counts larger than the tables are not followed past them
    VocabPinyinCount = 9;
    EXPECT_EQ(NewCharactersOfLesson().toStdString(), u"们"_s.toStdString());
}
