// The chat's history file keeps one message a line and cannot be forged by what a message holds; a row's Chinese is
// spoken by the longest runs the spoken sentences (then the vocabulary) hold, one character by its first reading.
#include "support/ProgramFixture.h"
#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "platform/base/TextFile.h"
#include "tools/ChatHistory.h"

namespace
{

void addSentence(const QString& chinese, const QString& pinyin)
{
    SpokenSentences.append({ pinyin, chinese, QStringLiteral("English"), 1 });
    SpokenCount = qint16(SpokenSentences.size());
}

void addWord(const QString& chinese, const QString& pinyin)
{
    VocabWords.appendEntry({ chinese, QStringLiteral(" word ") });
    VocabPinyin.append(pinyin);
    VocabCount = qint16(VocabPinyin.size());
}

void addCharacter(const QString& character, const QString& syllable, const QString& soundTone)
{
    CharacterEntry entry;
    entry.Char = character;
    CharReading reading;
    reading.Syllable = syllable;
    reading.SoundTone = soundTone;
    entry.Readings.append(reading);
    entry.ReadingCount = 1;
    CharacterIndex.append(entry);
    CharacterCount = qint16(CharacterIndex.size());
}

QStringList texts(const QList<ChatEntry>& entries)
{
    QStringList out;
    for (const ChatEntry& e : entries)
        out.append((e.Received ? QStringLiteral("in:") : QStringLiteral("out:")) + e.Text);
    return out;
}

} // namespace

class ChatHistoryTest : public ProgramFixture
{
};

TEST_F(ChatHistoryTest, ReadingSkipsLinesWithoutADigitAndText)
{
    writeFile(
        QStringLiteral("Chat.txt"), QStringLiteral("1你好\r\n0我很好\r\nx\r\n7你好\r\nabc\r\n1\r\n\r\n").toUtf8());
    EXPECT_EQ(texts(ReadChatHistory(ChatHistoryPath())),
        (QStringList { QStringLiteral("in:你好"), QStringLiteral("out:我很好"), QStringLiteral("in:你好") }));
    for (const ChatEntry& e : ReadChatHistory(ChatHistoryPath()))
        EXPECT_TRUE(e.Script.isEmpty());
}

TEST_F(ChatHistoryTest, AMissingFileIsAnEmptyHistoryAndStaysMissing)
{
    EXPECT_TRUE(ReadChatHistory(ChatHistoryPath()).isEmpty());
    EXPECT_FALSE(exists(QStringLiteral("Chat.txt")));
}

TEST_F(ChatHistoryTest, EveryEntryIsOneLineEndedByCrLf)
{
    const QList<ChatEntry> entries { { true, QStringLiteral("你好"), QStringLiteral("ni3hao3") },
        { false, QStringLiteral("我很好"), QString() } };
    EXPECT_EQ(ChatHistoryText(entries), QStringLiteral("1你好\r\n0我很好\r\n"));
    EXPECT_EQ(ChatHistoryText({}), QString());
}

TEST_F(ChatHistoryTest, ALineBreakInAMessageNeitherSplitsNorForgesAnEntry)
{
    const QStringList messages { QStringLiteral("hi\r\n0I never said this"), QStringLiteral("a\rb\nc"),
        QStringLiteral("\n"), QStringLiteral("plain") };
    QList<ChatEntry> entries;
    for (const QString& m : messages)
        entries.append({ true, OneLineMessage(m), QString() });
    ASSERT_TRUE(WriteTextFile(ChatHistoryPath(), ChatHistoryText(entries)));
    EXPECT_EQ(texts(ReadChatHistory(ChatHistoryPath())),
        (QStringList { QStringLiteral("in:hi  0I never said this"), QStringLiteral("in:a b c"), QStringLiteral("in: "),
            QStringLiteral("in:plain") }));
}

TEST_F(ChatHistoryTest, ScriptsComeFromTheIndexTheSentencesAndTheVocabulary)
{
    addSentence(QStringLiteral("你好吗？"), QStringLiteral("n.i3 h.ao3 m.a0？"));
    addSentence(QStringLiteral("老人"), QStringLiteral("l.ao3 r.en2"));
    addSentence(QStringLiteral("喂，我是老师。"), QStringLiteral("w.ei4， w.o3 sh.i4 l.ao3 sh.i1。"));
    // Sentences whose pinyin has fewer syllables than characters.
    addSentence(QStringLiteral("谢谢你"), QStringLiteral("x.ie4"));
    addSentence(QStringLiteral("再见了"), QStringLiteral("z.ai4"));
    addWord(QStringLiteral("你"), QStringLiteral("n.i3"));
    addWord(QStringLiteral("我们"), QStringLiteral("w.o3 m.en0"));
    addWord(QStringLiteral("(猫)"), QStringLiteral("(m.ao1)"));
    // The index reads 好 otherwise than the sentence does.
    addCharacter(QStringLiteral("好"), QStringLiteral("hao"), QStringLiteral("4"));

    const struct {
        const char* text;
        const char* script;
    } rows[] = {
        // One character: the index first, whatever a sentence says.
        { "好", "hao4" },
        // Else its place among the sentence's characters, punctuation before it not counted.
        { "我", "wo3" },
        { "师", "shi1" },
        // A place past the sentence's syllables speaks nothing.
        { "了", "0" },
        // Found nowhere (vocabulary is not searched for one character).
        { "猫", "0" },
        { "狗", "0" },
        // The longest run wins over the vocabulary's single word.
        { "你好", "ni3hao3" },
        { "你好吗", "ni3hao3ma0" },
        // The pass that matches last decides the sentence, though an earlier sentence held the first character.
        { "老师", "lao3shi1" },
        { "老人", "lao3ren2" },
        // The vocabulary where the sentences lack the character.
        { "你们", "ni3men0" },
        { "我们", "wo3men0" },
        { "猫们", "mao1men0" },
        // Characters found nowhere are left out.
        { "你狗好", "ni3hao3" },
        { "狗狗", "0" },
        // A run longer than its sentence's syllables gives the syllables there are.
        { "谢谢", "xie4" },
        { "谢谢你", "xie4" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(BuildScript(QString::fromUtf8(row.text)), QString::fromUtf8(row.script));
    }
}

TEST_F(ChatHistoryTest, ALongMessageIsScriptedInOnePass)
{
    for (int i = 0; i < 2000; ++i)
        addSentence(QStringLiteral("你好吗我是老师") + QChar(0x4E00 + i),
            QStringLiteral("n.i3 h.ao3 m.a0 w.o3 sh.i4 l.ao3 sh.i1 y.i1"));
    QString text;
    for (int i = 0; i < 30000; ++i)
        text += QStringLiteral("你好");
    const QString script = BuildScript(text);
    EXPECT_EQ(script.size(), 30000 * 7);
    EXPECT_TRUE(script.startsWith(QStringLiteral("ni3hao3ni3hao3")));
}
