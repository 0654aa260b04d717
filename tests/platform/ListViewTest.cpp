// A list view sorts only as its window asks, by one column as text without regard to case or accents, keeps sorting
// the rows added while sorted, and reports a header click with the column's position.
#include "platform/ui/ListView.h"

#include "support/QtPrinters.h"

#include <QHeaderView>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace
{

// Gathers column c's text for every row, top to bottom, so row order can be compared as one list.
QStringList column(const ListView& list, int c)
{
    QStringList out;
    for (int r = 0; r < list.ItemCount(); ++r)
        out.append(list.ItemText(r, c));
    return out;
}

} // namespace

TEST(ListViewTest, SortsByTheKeyInTheOrderAskedOnlyWhileSorted)
{
    ListView list;
    list.AddColumn(QStringLiteral("A"), 900);
    list.AddColumn(QStringLiteral("B"), 900);
    // The first column's numbers are space-padded to equal width, so text order matches numeric
    // order. The second column mixes case and accents: ignoring both, "ài" < "bai" < "Bǎo" <
    // "Zhào".
    list.AddItems({ { "  2", "Bǎo" }, { " 10", "ài" }, { "  1", "bai" }, { "100", "Zhào" } });
    EXPECT_EQ(column(list, 0), (QStringList { "  2", " 10", "  1", "100" }));

    list.setSortKey(1);
    EXPECT_EQ(column(list, 0), (QStringList { "  2", " 10", "  1", "100" })) << "not sorted yet";
    list.setSorted(true);
    EXPECT_EQ(column(list, 1), (QStringList { "ài", "bai", "Bǎo", "Zhào" }));
    list.setSortOrder(ListView::lvwDescending);
    EXPECT_EQ(column(list, 1), (QStringList { "Zhào", "Bǎo", "bai", "ài" }));
    // Changing the key while sorted re-sorts at once and keeps the descending order.
    list.setSortKey(0);
    EXPECT_EQ(column(list, 0), (QStringList { "100", " 10", "  2", "  1" }));

    // A row added while sorted goes straight to its sorted place: " 50" lands between "100" and "
    // 10".
    list.AddItems({ { " 50", "x" } });
    EXPECT_EQ(column(list, 0), (QStringList { "100", " 50", " 10", "  2", "  1" }));
}

TEST(ListViewTest, AHeaderClickReportsItsColumnAndSortsNothingByItself)
{
    ListView list;
    list.resize(300, 200);
    list.AddColumn(QStringLiteral("A"), 1500);
    list.AddColumn(QStringLiteral("B"), 1500);
    list.AddItems({ { "b", "1" }, { "a", "2" } });
    QList<int> clicked;
    int itemClicks = 0;
    list.ColumnClick = [&](int c) { clicked.append(c); };
    list.ItemClick = [&](int) { ++itemClicks; };
    list.show();

    QHeaderView* header = list.header();
    // Section 1 is clicked 5 px from its left edge, then section 0, both in header viewport
    // coordinates.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, 5));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(clicked, (QList<int> { 1, 0 }));
    // The rows stay in the order they were added, because a header click only reports its column.
    EXPECT_EQ(column(list, 0), (QStringList { "b", "a" }));

    list.setSorted(true);
    EXPECT_EQ(column(list, 0), (QStringList { "a", "b" }));
    // Header clicks never count as item clicks.
    EXPECT_EQ(itemClicks, 0);
}
