/*
 * Builds the about panel from one heading label and an indexed label array whose items 5 and 6 act
 * as links. Hovering a link gives it HoverColour and records it in HoveredLink; moving onto the
 * form or onto the other link restores LinkColour, so at most one link is highlighted at a time.
 * Moves over the form are also passed to the main menu when it is loaded. The version line is
 * filled at load, and a click on a link opens the web site or a mail to the support mailboxes.
 */
#include "shell/frmAbout.h"

#include "core/BuildInfo.h"
#include "platform/ui/AddressOpener.h"
#include "platform/ui/Windows.h"
#include "shell/Begin.h"

namespace
{

constexpr quint32 LinkColour = 0xFF0000;
constexpr quint32 HoverColour = 0xFF;
constexpr int WebLink = 5;
constexpr int MailLink = 6;

} // namespace

frmAbout::frmAbout()
    : Form(QStringLiteral("frmAbout"))
{
    setupControls();
}

void frmAbout::setupControls()
{
    setBorderStyle(0);
    setBackColor(0xFFFFFF);
    setClientSize(4920, 5265);

    Label1.setFont(QStringLiteral("Microsoft Sans Serif"), 12);
    Label1.Move(420, 420, 645, 300);
    Label1.setCaption(QStringLiteral("About"));

    // Each design row gives a label's index in Label2, its top, its width and its caption; every
    // label sits at left 420 and is 195 high.
    struct Design {
        int index;
        int top;
        int width;
        QString caption;
    };
    const Design labels[] = {
        { 0, 1110, 3705, BuildInfo::ProductName + QStringLiteral(" 2007 - ") + BuildInfo::EditionName },
        { 1, 1470, 795, QString() },
        { 2, 1740, 1875, BuildInfo::AuthorCredit },
        { MailLink, 2010, 765, QStringLiteral("Contact us") },
        { WebLink, 2310, 1215, QStringLiteral("Visit Morvane") },
        { 3, 2640, 1245, BuildInfo::RightsNotice },
    };
    for (const Design& d : labels) {
        Label2(d.index).Move(420, d.top, d.width, 195);
        Label2(d.index).setCaption(d.caption);
    }
    Label2.on(&Label::MouseMove,
        [this](int Index, int Button, int Shift, float X, float Y) { Label2_MouseMove(Index, Button, Shift, X, Y); });
    Label2.on(&Label::Click, [this](int Index) { Label2_Click(Index); });
    Label2(0).setFontBold(true);
    for (int index : { WebLink, MailLink }) {
        Label2(index).setFont(QStringLiteral("Microsoft Sans Serif"), 8.25, false, true);
        Label2(index).setForeColor(LinkColour);
        Label2(index).setCursor(Qt::PointingHandCursor);
    }
    // The labels take their text's width in our fonts; the rights notice, longer than the
    // design's, wraps across the panel.
    for (int index : { 0, 1, 2, 5, 6 })
        Label2(index).setAutoSize(true);
    Label1.setAutoSize(true);
    // The rights notice is placed again with the panel's width, 4080 rather than the table's 1245,
    // so that its wrapped lines have room.
    Label2(3).Move(420, 2640, 4080, 195);
    Label2(3).setWordWrap(true);
    Label2(3).setAutoSize(true);
}

void frmAbout::Form_Load()
{
    Label2(1).setCaption(QStringLiteral("Version: ") + BuildInfo::Version.section(QLatin1Char('.'), 3, 3));
}

void frmAbout::Form_MouseMove(int Button, int Shift, float X, float Y)
{
    // The pointer on the form has left any link, so a highlighted one takes its link colour again
    // and 3 marks none.
    if (HoveredLink > 3) {
        Label2(HoveredLink).setForeColor(LinkColour);
        HoveredLink = 3;
    }
    if (Begin* menu = Windows::Loaded<Begin>())
        menu->Form_MouseMove(Button, Shift, X, Y);
}

void frmAbout::Label2_MouseMove(int Index, int Button, int Shift, float X, float Y)
{
    // Plain labels (index 3 or less) never highlight, and moves within the link already
    // highlighted change nothing.
    if (Index <= 3 || Index == HoveredLink)
        return;
    if (HoveredLink > 3)
        Label2(HoveredLink).setForeColor(LinkColour);
    HoveredLink = qint16(Index);
    Label2(Index).setForeColor(HoverColour);
}

// A link that no program could open shows its address, so that the learner can copy it.
void frmAbout::Label2_Click(int Index)
{
    // Clicks on the plain labels do nothing.
    if (Index == WebLink)
        OpenWebAddress(BuildInfo::WebSiteAddress);
    else if (Index == MailLink)
        StartMailTo(BuildInfo::SupportMailboxes);
}
