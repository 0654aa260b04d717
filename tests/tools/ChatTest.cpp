// The chat takes datagrams only from the tutor of the settings, acknowledges and speaks what arrives, shows an own
// message once it is acknowledged, and keeps its history in "Chat.txt" one message a line.
#include "ToolFixture.h"

#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "platform/base/FileFault.h"
#include "platform/base/Gbk.h"
#include "tools/Chat.h"
#include "tools/ChatHistory.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace
{

// The tutor's address, as settingsBytes({ 127, 0, 0, 2 }, ...) stores it; a datagram handed to
// Receive with this sender is one the chat takes.
const QHostAddress Tutor(QStringLiteral("127.0.0.2"));
// The port the settings hold: the chat's socket binds it, and the chat sends to the tutor on it.
constexpr quint16 Port = 5123;

} // namespace

// Works on fake datagram sockets, so Receive hands a datagram straight to the chat and sent
// records what it sends; socket() reaches the newest one in fakeSockets, the one the latest
// opening uses.
class ChatTest : public ToolFixture
{
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        // One spoken sentence, so that a message of 你好吗 (with or without a question mark) scripts
        // as ni3hao3ma0.
        SpokenSentences.append(
            { QStringLiteral("n.i3 h.ao3 m.a0"), QStringLiteral("你好吗"), QStringLiteral("How are you?"), 1 });
        SpokenCount = 1;
        SpokenLoaded = true;
        writeFile(QStringLiteral("Setting.zem"), settingsBytes({ 127, 0, 0, 2 }, qint16(Port)));
    }

    // Opening clears the player's commands, so spokenFiles() and isPlaying() in a test show only
    // what happens after the window is open.
    Chat& open()
    {
        tools().Command5.click();
        player.clearCommands();
        return chat();
    }

    static Chat& chat() { return *Windows::Loaded<Chat>(); }
    FakeDatagramSocket& socket() const { return *fakeSockets->last(); }

    // The text is encoded as GBK and arrives from the tutor's own address and port, as a real
    // reply would.
    void fromTutor(const QString& text) { socket().Receive(ToGbk(text), Tutor, Port); }

    // Goes through the input box and the Send button, the same way as the learner.
    void send(const QString& text)
    {
        chat().Combo1.setText(text);
        chat().Command1.click();
    }

    // Each row's text, "" for an empty one.
    static QStringList rows()
    {
        QStringList out;
        for (int i = 0; i < 12; ++i)
            out.append(chat().Text1(i).Text());
        return out;
    }

    QStringList sentTexts() const
    {
        QStringList out;
        for (const auto& s : socket().sent)
            out.append(FromGbk(s.data));
        return out;
    }

    // Text typed through the input method, as Chinese is.
    static void commit(QWidget* input, const QString& text)
    {
        // A committed string reaches the line edit whole, as a composed word does; keyClicks is
        // used only for plain letters.
        QInputMethodEvent typed;
        typed.setCommitString(text);
        QApplication::sendEvent(input, &typed);
    }
};

TEST_F(ChatTest, TheSocketBindsTheTutorsPortAndSendsToTheTutor)
{
    const struct {
        const char* name;
        qint16 port;
        quint16 expected;
    } rows[] = { { "set port", qint16(Port), Port }, { "port 0 means 1980", 0, 1980 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile(QStringLiteral("Setting.zem"), settingsBytes({ 127, 0, 0, 2 }, row.port));
        open();
        EXPECT_TRUE(socket().IsBound());
        EXPECT_EQ(socket().boundAddress, QHostAddress(QHostAddress::LocalHost));
        EXPECT_EQ(socket().boundPort, row.expected);
        EXPECT_TRUE(chat().Command1.isEnabled());
        EXPECT_TRUE(chat().Label3.isVisible());
        send(QStringLiteral("你好"));
        ASSERT_EQ(socket().sent.size(), 1);
        // Compared as raw bytes, not through ToGbk, so the wire form is checked on its own.
        EXPECT_EQ(socket().sent[0].data, QByteArray("$\xC4\xE3\xBA\xC3"));
        EXPECT_EQ(socket().sent[0].address, Tutor);
        EXPECT_EQ(socket().sent[0].port, row.expected);
        // Closing may delete the socket; a QPointer that went null counts the same as a socket
        // that is no longer bound.
        const QPointer<FakeDatagramSocket> closed = &socket();
        chat().Command3.click();
        EXPECT_TRUE(!closed || !closed->IsBound());
    }
}

TEST_F(ChatTest, ReadingTheSettingsCreatesNoFile)
{
    // With no settings file at all, opening must not create one while reading it, and the port
    // falls back to 1980.
    QFile::remove(path(QStringLiteral("Setting.zem")));
    open();
    EXPECT_FALSE(exists(QStringLiteral("Setting.zem")));
    EXPECT_EQ(socket().boundPort, 1980);
}

TEST_F(ChatTest, ASendingWaitsForItsAcknowledgementAndSendIsBackAfterTwoSeconds)
{
    open();
    // Leading blanks are sent as they are; PendingMessage keeps the text so that a later
    // acknowledgement can be matched against it.
    send(QStringLiteral("  hi"));
    EXPECT_EQ(sentTexts(), QStringList { QStringLiteral("$  hi") });
    EXPECT_FALSE(chat().Command1.isEnabled());
    EXPECT_EQ(chat().PendingMessage, QStringLiteral("  hi"));
    // Not shown until acknowledged; the input keeps its text.
    EXPECT_EQ(rows(), QStringList(12, QString()));
    EXPECT_EQ(chat().Combo1.Text(), QStringLiteral("  hi"));
    // Send is off: Enter and the button send nothing more.
    chat().Command1_Click();
    EXPECT_EQ(socket().sent.size(), 1);
    EXPECT_EQ(chat().Timer3.Interval(), 2000);
    // Timer3 gives Send back after 2000 ms when no acknowledgement comes, and then stops.
    EXPECT_TRUE(FireTimer(chat().Timer3));
    EXPECT_TRUE(chat().Command1.isEnabled());
    EXPECT_FALSE(chat().Timer3.Enabled());

    // Blanks only: nothing is sent and the input is emptied.
    send(QStringLiteral("   "));
    EXPECT_EQ(socket().sent.size(), 1);
    EXPECT_EQ(chat().Combo1.Text(), QString());
    EXPECT_TRUE(chat().Command1.isEnabled());
}

TEST_F(ChatTest, AMessageWithCharactersGbkLacksIsNamedAndNotSent)
{
    open();
    chat().Show();
    chat().Combo1.setFocus();
    // Letters by key, the rest through the input method.
    QLineEdit* input = chat().Combo1.lineEdit();
    QTest::keyClicks(input, QStringLiteral("ma"));
    commit(input, QStringLiteral("ñ"));
    QTest::keyClicks(input, QStringLiteral("ana "));
    commit(input, QStringLiteral("🎉 你好"));
    {
        MsgBoxRecorder boxes;
        QTest::mouseClick(&chat().Command1, Qt::LeftButton);
        ASSERT_EQ(boxes.boxes.size(), 1);
        // Only the characters GBK lacks are named, in the order they were typed and split by a
        // blank; 你好 is not among them, and the text stays in the box.
        EXPECT_EQ(boxes.boxes[0].text,
            QStringLiteral(
                "The message holds characters that the tutor's side cannot receive: ñ 🎉. Nothing was sent."));
        EXPECT_EQ(boxes.boxes[0].style, vbExclamation);
        EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Warning"));
    }
    EXPECT_TRUE(socket().sent.isEmpty());
    EXPECT_TRUE(chat().Command1.isEnabled());
    EXPECT_TRUE(chat().PendingMessage.isEmpty());
    EXPECT_EQ(chat().Combo1.Text(), QStringLiteral("mañana 🎉 你好"));

    // Without them the message goes out.
    input->selectAll();
    QTest::keyClicks(input, QStringLiteral("manana "));
    commit(input, QStringLiteral("你好"));
    QTest::mouseClick(&chat().Command1, Qt::LeftButton);
    EXPECT_EQ(sentTexts(), QStringList { QStringLiteral("$manana 你好") });
}

TEST_F(ChatTest, EnterPressedAnywhereInTheWindowSends)
{
    open();
    chat().Combo1.setText(QStringLiteral("hello"));
    chat().Show();
    chat().Combo1.setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // The key event goes to the combo's line edit and not to the button, yet one message is sent.
    QApplication::sendEvent(chat().Combo1.lineEdit(), &press);
    EXPECT_EQ(sentTexts(), QStringList { QStringLiteral("$hello") });
}

TEST_F(ChatTest, AnUnusableAddressOrPortOrAFailedSendingIsReported)
{
    const struct {
        const char* name;
        // Octets and port are qint16, which is how 999, -1 and -5 can reach the settings file at
        // all.
        std::array<qint16, 4> octets;
        qint16 port;
        bool sendFails;
    } rows[] = {
        { "no address set", { 0, 0, 0, 0 }, qint16(Port), false },
        { "octet above 255", { 999, 1, 1, 1 }, qint16(Port), false },
        { "negative octet", { 127, -1, 0, 2 }, qint16(Port), false },
        { "negative port", { 127, 0, 0, 2 }, -5, false },
        { "the socket fails", { 127, 0, 0, 2 }, qint16(Port), true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile(QStringLiteral("Setting.zem"), settingsBytes(row.octets, row.port));
        open();
        // In the last row the settings are usable but the send itself fails; it is reported with
        // the same caption.
        socket().setSendFails(row.sendFails);
        send(QStringLiteral("hi"));
        EXPECT_TRUE(socket().sent.isEmpty());
        EXPECT_EQ(chat().Label3.Caption(), QStringLiteral("The IP or port is not correct."));
        EXPECT_TRUE(chat().Command1.isEnabled());
        EXPECT_FALSE(chat().Timer3.Enabled());
        // After any of these failures nothing waits for an acknowledgement: Send stays on and
        // Timer3 stays off.
        EXPECT_TRUE(chat().PendingMessage.isEmpty());
        // Nothing is taken from anyone while there is no tutor.
        socket().Receive(ToGbk(QStringLiteral("$hi")), QHostAddress(QStringLiteral("0.0.0.0")), Port);
        EXPECT_EQ(chat().History.size(), 0);
        chat().Command3.click();
    }
}

TEST_F(ChatTest, AnAcknowledgementThatBeginsThePendingMessageShowsIt)
{
    open();
    send(QStringLiteral("你好吗"));
    const struct {
        const char* ack;
        bool confirms;
    } rows[] = { { "#你好", true }, { "#你", true }, { "#", true }, { "#你们", false }, { "#你好吗？", false },
        { "#你好吗", true } };
    int own = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ack);
        // Both are set to other values first, so the test sees a confirmation empty them and a
        // refusal leave them.
        chat().Label3.setCaption(QStringLiteral("before"));
        chat().Combo1.setText(QStringLiteral("typed"));
        fromTutor(QString::fromUtf8(row.ack));
        if (row.confirms) {
            ++own;
            EXPECT_EQ(chat().Label3.Caption(), QString());
            EXPECT_EQ(chat().Combo1.Text(), QString());
            // Timer1 is the autosave; a new entry starts it.
            EXPECT_TRUE(chat().Timer1.Enabled());
        } else {
            EXPECT_EQ(chat().Label3.Caption(), QStringLiteral("The message was not delivered successfully."));
            EXPECT_EQ(chat().Combo1.Text(), QStringLiteral("typed"));
        }
        ASSERT_EQ(chat().History.size(), own);
        EXPECT_EQ(ChatMessageCount, own);
    }
    EXPECT_EQ(chat().Text1(11).Text(), QStringLiteral("你好吗"));
    // Own messages keep the white back colour; received ones take 0xFFFFC0.
    EXPECT_EQ(chat().Text1(11).BackColor(), 0xFFFFFFu);
    EXPECT_FALSE(chat().History.last().Received);
    // Acknowledgements are never answered.
    EXPECT_EQ(sentTexts(), QStringList { QStringLiteral("$你好吗") });
}

TEST_F(ChatTest, AnAcknowledgementBeforeAnySendingAddsNothing)
{
    open();
    // Even "#", which begins any text, adds nothing while no message is pending.
    for (const char* ack : { "#", "#你好" }) {
        SCOPED_TRACE(ack);
        fromTutor(QString::fromUtf8(ack));
        EXPECT_EQ(chat().History.size(), 0);
        EXPECT_EQ(chat().Label3.Caption(), QStringLiteral("The message was not delivered successfully."));
        EXPECT_FALSE(chat().Timer1.Enabled());
    }
    EXPECT_EQ(rows(), QStringList(12, QString()));
}

TEST_F(ChatTest, AMessageFromTheTutorIsAcknowledgedShownAsPlainTextAndSpoken)
{
    open();
    const struct {
        const char* name;
        QByteArray datagram;
        QString shown;
        QString ack;
    } rows[] = {
        { "Chinese", ToGbk(QStringLiteral("$你好吗")), QStringLiteral("你好吗"), QStringLiteral("#你好") },
        { "first character dropped whatever it is", "xHello", QStringLiteral("Hello"), QStringLiteral("#He") },
        { "one character", "x", QString(), QStringLiteral("#") },
        { "markup stays text", "$<b>bold</b><img src=x>", QStringLiteral("<b>bold</b><img src=x>"),
            QStringLiteral("#<b") },
        { "bytes that are not GBK", "$a\xFF\xC4", QStringLiteral("a\uFFFD\uFFFD"), QStringLiteral("#a?") },
        { "a line break cannot start another entry", "$hi\r\n0forged", QStringLiteral("hi  0forged"),
            QStringLiteral("#hi") },
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for each row, so each row sees exactly its own acknowledgement.
        socket().sent.clear();
        socket().Receive(row.datagram, Tutor, Port);
        ++n;
        ASSERT_EQ(chat().History.size(), n);
        EXPECT_TRUE(chat().History.last().Received);
        EXPECT_EQ(chat().Text1(11).Text(), row.shown);
        EXPECT_EQ(chat().Text1(11).BackColor(), 0xFFFFC0u);
        ASSERT_EQ(socket().sent.size(), 1);
        EXPECT_EQ(FromGbk(socket().sent[0].data), row.ack);
        EXPECT_EQ(socket().sent[0].address, Tutor);
        EXPECT_EQ(socket().sent[0].port, Port);
        EXPECT_TRUE(chat().Timer1.Enabled());
    }
    // The rows are plain text boxes: nothing is rendered as markup.
    EXPECT_EQ(chat().Text1(9).toPlainText(), QStringLiteral("<b>bold</b><img src=x>"));
}

TEST_F(ChatTest, TheNewestMessageIsSpokenAndAnEnglishOneSilencesItsSpeaker)
{
    open();
    // The full-width question mark adds no syllable; at this point spokenFiles holds only the
    // first syllable's recording.
    fromTutor(QStringLiteral("$你好吗？"));
    EXPECT_EQ(chat().History.last().Script, QStringLiteral("ni3hao3ma0"));
    EXPECT_EQ(spokenFiles(), QStringList { QStringLiteral("Phonetic Symbols/N/ni3.wav") });
    EXPECT_TRUE(chat().Command4(11).isEnabled());

    player.clearCommands();
    fromTutor(QStringLiteral("$Hello"));
    // A script of "0" means there is nothing to speak, so the newest row's speaker goes off and
    // nothing plays.
    EXPECT_EQ(chat().History.last().Script, QStringLiteral("0"));
    EXPECT_FALSE(chat().Command4(11).isEnabled());
    EXPECT_TRUE(spokenFiles().isEmpty());
    // The row above, scrolled up, keeps its speaker and speaks its message again.
    EXPECT_TRUE(chat().Command4(10).isEnabled());
    chat().Command4(10).click();
    EXPECT_EQ(spokenFiles(), QStringList { QStringLiteral("Phonetic Symbols/N/ni3.wav") });
    // Empty rows' speakers only switch themselves off.
    player.clearCommands();
    chat().Command4(0).click();
    EXPECT_FALSE(chat().Command4(0).isEnabled());
    EXPECT_TRUE(spokenFiles().isEmpty());
}

TEST_F(ChatTest, ClosingWhileAMessageIsReadAloudStopsItsSyllables)
{
    for (const bool fromTitleBar : { false, true }) {
        SCOPED_TRACE(fromTitleBar);
        open();
        // Twelve syllables, so several are still waiting in the play queue when the window closes.
        fromTutor(QStringLiteral("$你好吗你好吗你好吗你好吗"));
        ASSERT_TRUE(player.isPlaying(shared()));
        ASSERT_GT(PlayQueueCount, PlayQueuePos);
        player.clearCommands();
        if (fromTitleBar)
            chat().close();
        else
            chat().Command3.click();
        EXPECT_EQ(Windows::Loaded<Chat>(), nullptr);
        EXPECT_FALSE(player.isPlaying(shared()));
        EXPECT_EQ(PlayQueueCount, 0);
        // No syllable follows.
        player.deliver();
        EXPECT_EQ(spokenFiles(), QStringList());
    }
}

TEST_F(ChatTest, DatagramsFromAnyoneButTheTutorAreDropped)
{
    open();
    const struct {
        const char* name;
        QHostAddress sender;
        QByteArray datagram;
        bool taken;
    } rows[] = {
        { "stranger", QHostAddress(QStringLiteral("127.0.0.3")), "$hi", false },
        { "this computer", QHostAddress(QStringLiteral("127.0.0.1")), "$hi", false },
        { "IPv6 loopback", QHostAddress(QStringLiteral("::1")), "$hi", false },
        { "empty datagram from the tutor", Tutor, "", false },
        { "tutor, another port", Tutor, "$hi", true },
        { "tutor as a mapped IPv6 address", QHostAddress(QStringLiteral("::ffff:127.0.0.2")), "$hi", true },
    };
    int taken = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        socket().sent.clear();
        // Dropped rows come from the tutor's own port and taken rows from port 40000, so the
        // sender's address decides and the port does not.
        socket().Receive(row.datagram, row.sender, row.taken ? 40000 : Port);
        taken += row.taken ? 1 : 0;
        EXPECT_EQ(chat().History.size(), taken);
        EXPECT_EQ(socket().sent.size(), row.taken ? 1 : 0);
    }
}

TEST_F(ChatTest, TheRowsShowTheLastTwelveMessagesAndTheBarTheOlderOnes)
{
    open();
    for (int i = 1; i <= 3; ++i)
        fromTutor(QStringLiteral("$m%1").arg(i));
    // Three messages fill the bottom three rows. Row r shows entry r - 12 + count + 1, counted
    // from 1: with count 3, row 9 shows entry 1 and row 0 shows -8, which is nothing.
    EXPECT_EQ(rows(), QStringList(9, QString()) + QStringList({ "m1", "m2", "m3" }));
    EXPECT_FALSE(chat().VScroll1.isEnabled());
    EXPECT_EQ(chat().RowEntry(9), 1);
    EXPECT_EQ(chat().RowEntry(0), -8);

    for (int i = 4; i <= 13; ++i)
        fromTutor(QStringLiteral("$m%1").arg(i));
    EXPECT_TRUE(chat().VScroll1.isEnabled());
    // The bar's maximum is the count less the twelve rows (13 - 12 = 1), and a new message moves
    // it to that maximum so the newest is shown.
    EXPECT_EQ(chat().VScroll1.Max(), 1);
    EXPECT_EQ(chat().VScroll1.Value(), 1);
    EXPECT_EQ(chat().Text1(0).Text(), QStringLiteral("m2"));
    EXPECT_EQ(chat().Text1(11).Text(), QStringLiteral("m13"));
    chat().VScroll1.setValue(0);
    EXPECT_EQ(chat().Text1(0).Text(), QStringLiteral("m1"));
    EXPECT_EQ(chat().Text1(11).Text(), QStringLiteral("m12"));
    EXPECT_EQ(chat().RowEntry(0), 1);
}

TEST_F(ChatTest, TheHistoryIsReadAtLoadAndSavedOnTheFifthTickOfTheAutosave)
{
    // "x" and "abc" lack a digit and text and are skipped; "7你好" is read as received, as any digit
    // but 0 is.
    writeFile(QStringLiteral("Chat.txt"), QStringLiteral("1你好\r\n0我很好\r\nx\r\n7你好\r\nabc\r\n").toUtf8());
    open();
    EXPECT_EQ(rows().mid(9), (QStringList { "你好", "我很好", "你好" }));
    EXPECT_EQ(chat().Text1(10).BackColor(), 0xFFFFFFu);
    EXPECT_EQ(chat().Text1(11).BackColor(), 0xFFFFC0u);
    // Nothing read at load is unsaved, so the autosave waits for a new message.
    EXPECT_FALSE(chat().Timer1.Enabled());

    fromTutor(QStringLiteral("$再见\nbye"));
    EXPECT_EQ(chat().Timer1.Interval(), 60000);
    // Ticks one to four leave the file as it was.
    for (int tick = 1; tick <= 4; ++tick)
        ASSERT_TRUE(FireTimer(chat().Timer1));
    EXPECT_EQ(
        readFile(QStringLiteral("Chat.txt")), QStringLiteral("1你好\r\n0我很好\r\nx\r\n7你好\r\nabc\r\n").toUtf8());
    // The fifth tick saves and stops the timer: skipped lines are gone, "7" is written as "1", and
    // "\n" is a blank.
    ASSERT_TRUE(FireTimer(chat().Timer1));
    EXPECT_FALSE(chat().Timer1.Enabled());
    EXPECT_EQ(
        readFile(QStringLiteral("Chat.txt")), QStringLiteral("1你好\r\n0我很好\r\n1你好\r\n1再见 bye\r\n").toUtf8());
}

TEST_F(ChatTest, ClosingSavesAnUnsavedHistoryThatTheNextOpeningShows)
{
    open();
    chat().Command3.click();
    // Closing with no history writes no file, and closing always puts ChatMessageCount back to 0.
    EXPECT_FALSE(exists(QStringLiteral("Chat.txt")));
    EXPECT_EQ(ChatMessageCount, 0);

    open();
    fromTutor(QStringLiteral("$你好"));
    send(QStringLiteral("我很好"));
    fromTutor(QStringLiteral("#我很"));
    chat().Command3.click();
    EXPECT_EQ(readFile(QStringLiteral("Chat.txt")), QStringLiteral("1你好\r\n0我很好\r\n").toUtf8());
    EXPECT_EQ(ChatMessageCount, 0);

    open();
    EXPECT_EQ(rows().mid(10), (QStringList { "你好", "我很好" }));
    EXPECT_EQ(ChatMessageCount, 2);
}

TEST_F(ChatTest, AHistoryThatCannotBeWrittenIsNamedInAWarning)
{
    MsgBoxRecorder boxes;
    open();
    fromTutor(QStringLiteral("$你好"));
    // Only writes to Chat.txt fail, so the reads and everything else go on as usual.
    SetFileFault([](const QString& p, FileAccess access) {
        return access == FileAccess::Write && p.endsWith(QLatin1String("Chat.txt"));
    });
    chat().Command3.click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(
        boxes.boxes[0].text, QStringLiteral("The file ") + AppFolder + QStringLiteral("Chat.txt could not be saved!"));
    EXPECT_EQ(boxes.boxes[0].style, vbExclamation);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(Windows::Loaded<Chat>(), nullptr);
}

TEST_F(ChatTest, ClearingTheHistoryAnsweredYesClearsItForGood)
{
    writeFile(QStringLiteral("Chat.txt"), QStringLiteral("1你好\r\n0我很好\r\n").toUtf8());
    // Every box is answered No unless an answer is queued.
    MsgBoxRecorder boxes(vbNo);
    open();
    fromTutor(QStringLiteral("$再见"));
    chat().Command2.click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Do you really want to clear your training history?"));
    EXPECT_EQ(boxes.boxes[0].style, vbYesNo + vbInformation + vbDefaultButton2);
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("Attention"));
    // Two messages from the file plus the new one; a No changes nothing, and the autosave keeps
    // running.
    EXPECT_EQ(chat().History.size(), 3);
    EXPECT_TRUE(chat().Timer1.Enabled());

    boxes.queueAnswers({ vbYes });
    chat().Command2.click();
    EXPECT_EQ(rows(), QStringList(12, QString()));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(chat().Text1(i).BackColor(), 0xFFFFFFu);
    EXPECT_EQ(ChatMessageCount, 0);
    EXPECT_FALSE(chat().Timer1.Enabled());
    EXPECT_FALSE(chat().VScroll1.isEnabled());
    chat().Command3.click();

    // Reopening shows nothing, so the file was emptied too and not just the rows.
    open();
    EXPECT_EQ(rows(), QStringList(12, QString()));
    EXPECT_EQ(ChatMessageCount, 0);
}

TEST_F(ChatTest, ADamagedHistoryFileOpensAsItsUsableLinesAndIsLeftAsItWas)
{
    // Arbitrary but fixed bytes, the same on every run.
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(char((i * 37 + 11) % 256));
    QByteArray huge;
    for (int i = 1; i <= 40000; ++i)
        huge += "1" + QByteArray(200, 'a') + QByteArray::number(i) + "\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        QString newest; // what the newest row shows
    } rows[] = {
        // No longer UTF-8 as a whole: read as GBK, as any such text file.
        { "cut short inside a character", QByteArray("1\xE4\xBD\xA0\xE5\xA5\xBD\r\n0\xE6\x88", 12),
            QStringLiteral("鎴") },
        { "no line end at its end", "1ni hao\r\n0wo hen hao", QStringLiteral("wo hen hao") },
        { "binary", binary, QString() },
        { "only line ends", "\r\n\r\n\n\r", QString() },
        { "huge", huge, QString(QByteArray(200, 'a') + "40000") },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile(QStringLiteral("Chat.txt"), row.bytes);
        open();
        // The window counts exactly what ReadChatHistory returns from the same file.
        EXPECT_EQ(ChatMessageCount, ReadChatHistory(ChatHistoryPath()).size());
        EXPECT_LE(ChatMessageCount, MaxChatEntries);
        if (!row.newest.isNull()) {
            EXPECT_EQ(chat().Text1(11).Text(), row.newest);
        }
        EXPECT_TRUE(chat().Command1.isEnabled());
        // Closing with nothing new leaves the file as it was.
        chat().Command3.click();
        // No new message means no save, so even lines the reading skipped stay in the file byte
        // for byte.
        EXPECT_EQ(readFile(QStringLiteral("Chat.txt")), row.bytes);
    }
}

TEST_F(ChatTest, ALongHistoryNeverWrapsTheCount)
{
    // The history holds the 32,767 newest messages that its count can number: the file's oldest line is left out,
    // and each new message pushes the oldest out.
    QByteArray lines;
    // 32,768 lines, one more than ChatMessageCount can reach, so m1 is left out at load.
    for (int i = 1; i <= 32768; ++i)
        lines += "1m" + QByteArray::number(i) + "\r\n";
    writeFile(QStringLiteral("Chat.txt"), lines);
    open();
    EXPECT_EQ(ChatMessageCount, 32767);
    // The new message pushes m2 out, so after it the oldest entry is m3 and the count stays 32767.
    fromTutor(QStringLiteral("$last"));
    EXPECT_EQ(ChatMessageCount, 32767);
    EXPECT_EQ(chat().History.size(), 32767);
    // 32767 - 12 = 32755.
    EXPECT_EQ(chat().VScroll1.Max(), 32755);
    EXPECT_EQ(chat().Text1(10).Text(), QStringLiteral("m32768"));
    EXPECT_EQ(chat().Text1(11).Text(), QStringLiteral("last"));
    chat().VScroll1.setValue(0);
    EXPECT_EQ(chat().Text1(0).Text(), QStringLiteral("m3"));
    chat().Command3.click();
    const QByteArray saved = readFile(QStringLiteral("Chat.txt"));
    EXPECT_TRUE(saved.startsWith("1m3\r\n1m4\r\n"));
    EXPECT_TRUE(saved.endsWith("1m32768\r\n1last\r\n"));
    EXPECT_EQ(saved.count("\r\n"), 32767);
}

TEST_F(ChatTest, ASelectionGoesToTheClipboardAndUpToSixCharactersToTheDictionary)
{
    QString copied;
    Platform().setClipboardText = [&](const QString& text) { copied = text; };
    open();
    // The first character, '$', is dropped, so the row reads " 我们是好朋友们吗 hello": the blank at index
    // 0, 我 at 1, and the blank before hello at 9.
    fromTutor(QStringLiteral("$ 我们是好朋友们吗 hello"));
    TextBox& row = chat().Text1(11);
    const struct {
        int start;
        int length;
        const char* copied;
        bool lookedUp;
    } rows[] = {
        { 0, 3, "我们", true },
        { 1, 6, "我们是好朋友", true },
        { 1, 7, "我们是好朋友们", false },
        { 9, 6, "hello", false },
        { 0, 1, "", false },
    };
    Dictionary& dictionary = *Windows::Loaded<Dictionary>();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.copied);
        copied = QStringLiteral("untouched");
        dictionary.Combo1.setText(QStringLiteral("untouched"));
        row.setSelStart(r.start);
        row.setSelLength(r.length);
        // The row's mouse-up handler is called directly for row 11, after the selection is set
        // through the text box.
        chat().Text1_MouseUp(11, 1, 0, 0, 0);
        EXPECT_EQ(copied, *r.copied ? QString::fromUtf8(r.copied) : QStringLiteral("untouched"));
        // A search writes its word, or its failure, into the dictionary's box.
        EXPECT_EQ(dictionary.Combo1.Text() != QLatin1String("untouched"), r.lookedUp);
    }
}
