// The about box shows the version's revision, colours one link at a time while the mouse is on it, and opens the web
// site and the mail link through the shell, or shows the address when no program opens it.
#include "support/ShellFixture.h"

#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"

#include "core/BuildInfo.h"
#include "platform/ui/Windows.h"
#include "shell/Begin.h"
#include "shell/frmAbout.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

namespace
{

void moveOver(QWidget* target)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
}

constexpr quint32 Blue = 0xFF0000;
constexpr quint32 Red = 0xFF;

} // namespace

class FrmAboutTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Platform().openUrl = [this](const QUrl& url) {
            opened.append(url);
            return opens;
        };
    }

    QList<QUrl> opened;
    // Whether the fake shell finds a program for the address.
    bool opens = true;
};

TEST_F(FrmAboutTest, LabelsStandAsDesigned)
{
    frmAbout& a = Windows::Load<frmAbout>();
    EXPECT_DOUBLE_EQ(a.ScaleWidth(), 4920);
    EXPECT_DOUBLE_EQ(a.ScaleHeight(), 5265);
    EXPECT_EQ(a.Label1.Caption(), QStringLiteral("About"));
    EXPECT_EQ(a.Label2(0).Caption(), QStringLiteral("Tessaly 2007 - ") + BuildInfo::EditionName);
    EXPECT_TRUE(a.Label2(0).FontBold());
    // The revision alone, never the whole version.
    EXPECT_EQ(a.Label2(1).Caption(), QStringLiteral("Version: 49"));
    EXPECT_EQ(a.Label2(2).Caption(), BuildInfo::AuthorCredit);
    EXPECT_EQ(a.Label2(3).Caption(), BuildInfo::RightsNotice);
    EXPECT_EQ(a.Label2(6).Caption(), QStringLiteral("Contact us"));
    EXPECT_EQ(a.Label2(5).Caption(), QStringLiteral("Visit Morvane"));
    const int tops[] = { 1110, 1470, 1740, 2640, -1, 2310, 2010 };
    for (int i : { 0, 1, 2, 3, 5, 6 }) {
        EXPECT_EQ(a.Label2(i).Left(), 420) << i;
        EXPECT_EQ(a.Label2(i).Top(), tops[i]) << i;
    }
    for (int i : { 5, 6 }) {
        EXPECT_TRUE(a.Label2(i).font().underline());
        EXPECT_EQ(a.Label2(i).ForeColor(), Blue);
    }
    EXPECT_EQ(a.HoveredLink, 0);
}

TEST_F(FrmAboutTest, OneLinkIsRedWhileTheMouseIsOnIt)
{
    Begin& menu = Windows::Load<Begin>();
    menu.Timer1.setEnabled(false);
    menu.SelectedItem = 1;
    menu.Image3_MouseMove(4);
    frmAbout& a = Windows::Load<frmAbout>();

    moveOver(&a.Label2(6));
    EXPECT_EQ(a.HoveredLink, 6);
    EXPECT_EQ(a.Label2(6).ForeColor(), Red);
    EXPECT_EQ(menu.HoveredItem, 4) << "a move over a link does not reach the panel";

    // Plain labels and the same link again change nothing.
    for (int plain : { 0, 1, 2, 3 })
        moveOver(&a.Label2(plain));
    moveOver(&a.Label2(6));
    moveOver(&a.Label1);
    EXPECT_EQ(a.HoveredLink, 6);
    EXPECT_EQ(a.Label2(6).ForeColor(), Red);

    // Straight onto the other link: both change in the same move.
    moveOver(&a.Label2(5));
    EXPECT_EQ(a.HoveredLink, 5);
    EXPECT_EQ(a.Label2(5).ForeColor(), Red);
    EXPECT_EQ(a.Label2(6).ForeColor(), Blue);

    // The bare panel clears the link and the main menu's hover.
    moveOver(&a);
    EXPECT_EQ(a.HoveredLink, 3);
    EXPECT_EQ(a.Label2(5).ForeColor(), Blue);
    EXPECT_EQ(menu.HoveredItem, 0);

    moveOver(&a.Label2(6));
    EXPECT_EQ(a.Label2(6).ForeColor(), Red);
}

TEST_F(FrmAboutTest, HoveredLinkStaysRedWhileThePanelIsHidden)
{
    frmAbout& a = Windows::Load<frmAbout>();
    a.Show();
    moveOver(&a.Label2(5));
    a.Hide();
    a.Show();
    EXPECT_EQ(a.Label2(5).ForeColor(), Red);
    EXPECT_EQ(a.HoveredLink, 5);
}

TEST_F(FrmAboutTest, LinksOpenThroughTheShell)
{
    frmAbout& a = Windows::Load<frmAbout>();
    a.Show();
    MsgBoxRecorder boxes;
    QTest::mouseClick(&a.Label2(5), Qt::LeftButton);
    QTest::mouseClick(&a.Label2(6), Qt::LeftButton);
    // Plain labels and the heading open nothing.
    QTest::mouseClick(&a.Label2(2), Qt::LeftButton);
    QTest::mouseClick(&a.Label1, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.at(0), QUrl(BuildInfo::WebSiteAddress));
    EXPECT_EQ(opened.at(1).scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(opened.at(1).toString(), QStringLiteral("mailto:") + BuildInfo::SupportMailboxes);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(FrmAboutTest, ALinkNoProgramOpensShowsItsAddress)
{
    opens = false;
    frmAbout& a = Windows::Load<frmAbout>();
    a.Show();
    struct Case {
        int link;
        QString address;
    } cases[] = { { 5, BuildInfo::WebSiteAddress }, { 6, BuildInfo::SupportMailboxes } };
    for (const Case& c : cases) {
        MsgBoxRecorder boxes;
        QTest::mouseClick(&a.Label2(c.link), Qt::LeftButton);
        ASSERT_EQ(boxes.boxes.size(), 1) << c.link;
        EXPECT_TRUE(boxes.boxes.at(0).text.contains(c.address)) << boxes.boxes.at(0).text.toStdString();
        EXPECT_EQ(boxes.boxes.at(0).style, 64);
        EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Notice"));
        // The panel stays as it was.
        EXPECT_TRUE(a.Visible());
        EXPECT_EQ(
            a.Label2(c.link).Caption(), c.link == 5 ? QStringLiteral("Visit Morvane") : QStringLiteral("Contact us"));
    }
    EXPECT_EQ(opened.size(), 2);
}
