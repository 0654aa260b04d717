// "Chat.txt" of any bytes: it reads as messages of one line each, never more than its lines,
// and once saved by the chat it reads back as the same messages.
#include "core/Module1.h"
#include "platform/base/TextFile.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/ChatHistory.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetUpFuzzing();
    SetUpFuzzingBoxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = PlaceInput(QStringLiteral("Chat.txt"), data, size);
    const QList<ChatEntry> entries = ReadChatHistory(path);
    if (FileBytes(path).size() != qsizetype(size))
        FuzzFailure("reading changed the file");
    if (entries.size() > ReadTextLines(path).size())
        FuzzFailure("more messages than lines");
    for (const ChatEntry& entry : entries) {
        if (entry.Text.isEmpty() || !entry.Script.isEmpty())
            FuzzFailure("an empty message or a script read from the file");
        if (entry.Text.contains(QLatin1Char('\r')) || entry.Text.contains(QLatin1Char('\n')))
            FuzzFailure("a line end inside a message");
    }

    if (!WriteTextFile(path, ChatHistoryText(entries)))
        FuzzFailure("the history could not be written");
    const QList<ChatEntry> back = ReadChatHistory(path);
    if (back.size() != entries.size())
        FuzzFailure("the history read back with another count");
    for (qsizetype i = 0; i < back.size(); ++i)
        if (back[i].Received != entries[i].Received || back[i].Text != entries[i].Text)
            FuzzFailure("the history read back as other messages");
    return 0;
}
