// A text box given its text before it is first shown opens at its first line, however tall that line is.
#include "platform/ui/Controls.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>
#include <memory>

namespace
{

TEST(TextBoxOpeningTest, ATextSetBeforeTheFirstShowOpensAtItsFirstLine)
{
    // A centred title that wraps, then paragraphs enough to scroll.
    QString text = QString(24, QLatin1Char(' ')) + QStringLiteral("第二课 你叫什么名字");
    for (int k = 1; k <= 12; ++k)
        text += QStringLiteral("\r\n  张文：你好！我叫张文。你叫什么名字？");
    struct Case {
        double points;
        bool selectFirst; // the caret put at the start as well, before the show
    };
    const Case cases[] = { { 9.75, false }, { 14.25, false }, { 18, false }, { 24, false }, { 18, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        SCOPED_TRACE(c.selectFirst);
        QWidget window;
        window.resize(800, 260);
        auto* box = new TextBox(&window, "Text1");
        box->setMultiLine(true);
        box->setLocked(true);
        box->setScrollBars(2);
        box->setFont(QStringLiteral("serif"), c.points);
        box->Move(240, 600, 11070, 2700);
        box->setText(text);
        if (c.selectFirst)
            box->setSelStart(0);
        window.show();
        QApplication::processEvents();
        ASSERT_GT(box->verticalScrollBar()->maximum(), 0) << "the text does not scroll";
        EXPECT_EQ(box->verticalScrollBar()->value(), 0);
        const QTextCursor top = box->cursorForPosition(QPoint(4, 4));
        EXPECT_EQ(top.blockNumber(), 0);
        EXPECT_EQ(top.block().layout()->lineForTextPosition(top.positionInBlock()).lineNumber(), 0);
    }
}

} // namespace
