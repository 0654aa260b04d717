// The numbers tool's histories keep one item a line ended by CR LF, and an emptied list does not come back as one
// empty item.
#include "tools/NumberLists.h"

#include "support/ProgramFixture.h"
#include "support/QtPrinters.h"

#include <QDir>

class NumberListsTest : public ProgramFixture
{
};

TEST_F(NumberListsTest, ItemsComeBackAsTheyWereWritten)
{
    const QStringList items { QStringLiteral("12.5"), QStringLiteral("-3"), QStringLiteral("0755-12"),
        QStringLiteral("一千"), QString() };
    QDir().mkpath(path(QStringLiteral("Numbers")));
    ASSERT_TRUE(WriteNumberList(CardinalListPath(), items));
    EXPECT_EQ(readFile(QStringLiteral("Numbers/cardinal.txt")),
        QByteArray("12.5\r\n-3\r\n0755-12\r\n\xE4\xB8\x80\xE5\x8D\x83\r\n\r\n"));
    EXPECT_EQ(ReadNumberList(CardinalListPath()), items);
}

TEST_F(NumberListsTest, AnEmptyListLeavesNoFile)
{
    writeFile(QStringLiteral("Numbers/telephone.txt"), "1\r\n");
    ASSERT_TRUE(WriteNumberList(TelephoneListPath(), {}));
    EXPECT_FALSE(exists(QStringLiteral("Numbers/telephone.txt")));
    EXPECT_TRUE(ReadNumberList(TelephoneListPath()).isEmpty());
    // Nothing to remove is no failure either.
    EXPECT_TRUE(WriteNumberList(TelephoneListPath(), {}));
}

TEST_F(NumberListsTest, ALineBreakInsideAnItemCannotMakeTwoItems)
{
    QDir().mkpath(path(QStringLiteral("Numbers")));
    ASSERT_TRUE(WriteNumberList(TelephoneListPath(), { QStringLiteral("1\r\n2"), QStringLiteral("3\n4\r5") }));
    EXPECT_EQ(ReadNumberList(TelephoneListPath()), (QStringList { QStringLiteral("1 2"), QStringLiteral("3 4 5") }));
}

TEST_F(NumberListsTest, AMissingFolderIsAFailedWriteAndAMissingFileAnEmptyList)
{
    EXPECT_TRUE(ReadNumberList(CardinalListPath()).isEmpty());
    EXPECT_FALSE(WriteNumberList(CardinalListPath(), { QStringLiteral("1") }));
    EXPECT_TRUE(allFiles().isEmpty());
}
