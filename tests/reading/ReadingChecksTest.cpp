// Task 1 passes on a translation at least half as long as the text holding more than half as many meaning words as
// the lesson has new words; the word list finds each word after the place of the word above it.
#include "support/ProgramFixture.h"
#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "reading/ReadingChecks.h"

namespace
{

using ReadingChecksTest = ProgramFixture;

void words(const QStringList& english)
{
    WordTable.clear();
    for (const QString& e : english)
        WordTable.appendEntry({ QStringLiteral("字"), e, QStringLiteral("z.i4") });
    WordCount = qint16(english.size());
}

} // namespace

TEST_F(ReadingChecksTest, ATranslationPassesOnMoreThanHalfAsManyMeaningWordsAsNewWords)
{
    // Ten new words giving thirteen meaning words ("to" twice).
    words({ "teacher", "student", "book (measure word: ben)", "to read; to study", "library", "morning", "evening",
        "friend", "lesson", "pen" });
    const QString text(20, QChar(u'字'));
    const struct {
        const char* what;
        QString translation;
        bool passes;
    } cases[] = {
        { "six hits", QStringLiteral("The TEACHER and the student read a book in the library in the morning."), true },
        { "five hits", QStringLiteral("The teacher and the student read a book in the library at nine."), false },
        { "parts of words count", QStringLiteral("teachers, students, books, readers, the library's mornings"), true },
        { "a meaning word twice in the list counts twice", QStringLiteral("to study, to read with a pen in a lesson"),
            true },
        { "too short whatever it holds", QStringLiteral("teacher student"), false },
        { "empty", QString(), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TranslationCheck(text, c.translation), c.passes);
    }
    // The length counts a line break as two characters on both sides.
    words({ "a" });
    EXPECT_TRUE(TranslationCheck(QStringLiteral("字字\r\n字字"), QStringLiteral("a\r\n")));
    EXPECT_FALSE(TranslationCheck(QStringLiteral("字字\r\n字字字"), QStringLiteral("a\r\n")));
}

TEST_F(ReadingChecksTest, AOneLetterMeaningWordHitsWhereverTheLetterStands)
{
    words({ "a", "b", "c" });
    EXPECT_FALSE(TranslationCheck(QStringLiteral("字"), QStringLiteral("Xyz")));
    EXPECT_FALSE(TranslationCheck(QStringLiteral("字"), QStringLiteral("Xa")));
    EXPECT_TRUE(TranslationCheck(QStringLiteral("字"), QStringLiteral("Cab")));
}

TEST_F(ReadingChecksTest, ALessonWithoutNewWordsIsJudgedByTheLengthAlone)
{
    words({});
    EXPECT_TRUE(TranslationCheck(QStringLiteral("字字字字"), QStringLiteral("ab")));
    EXPECT_FALSE(TranslationCheck(QStringLiteral("字字字字"), QStringLiteral("a")));
}

TEST_F(ReadingChecksTest, TheWordListFindsEachWordAfterTheWordAboveIt)
{
    //                     0 1 2 3 4 5 6 7 8 9
    const QString text = QStringLiteral("我们好。你们好吗？我们");
    const struct {
        QStringList rows;
        int k;
        bool found;
        int start;
        int length;
    } cases[] = {
        { { "我们" }, 1, true, 0, 2 },
        { { "你们", "我们" }, 2, true, 9, 2 },
        // The carry-over is one character before the place found, not after the word.
        { { "你们", "们" }, 2, true, 5, 1 },
        { { "好吗", "你们" }, 2, true, 4, 2 },
        // Not after the word above: its first place anywhere.
        { { "好吗", "我们好" }, 2, true, 0, 3 },
        // Dotted and bracketed words by their first character.
        { { "你.们" }, 1, true, 4, 1 },
        { { "好(吗)" }, 1, true, 2, 1 },
        { { "好吗？" }, 1, true, 6, 2 },
        { { "他们" }, 1, false, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.join(QLatin1Char(',')).toStdString());
        const WordPlace place = LocateListWord(text, c.rows, c.k);
        EXPECT_EQ(place.Found, c.found);
        if (c.found) {
            EXPECT_EQ(place.SelStart, c.start);
            EXPECT_EQ(place.SelLength, c.length);
        }
    }
}
