#pragma once

// The tutor chat's history: its entries, the file "Chat.txt" that keeps them between
// sessions, and the syllable script that speaks the Chinese of a message.

#include <QList>
#include <QString>

struct ChatEntry {
    bool Received = false;
    QString Text;
    // "" not built yet, "0" nothing to speak, otherwise tone-numbered syllables ("ni3hao3").
    QString Script;
};

QString ChatHistoryPath();

// The most messages the history holds (the range of its 16-bit count): past it, the oldest
// message goes for each new one, so a long or flooded chat cannot grow without bound.
constexpr int MaxChatEntries = 32767;

// The usable lines of the history file: a digit (0 own, any other received) followed
// by the text; shorter lines and lines without the digit are skipped. Of more than
// MaxChatEntries, the newest are kept. A missing or unreadable file gives no entries;
// nothing is created.
QList<ChatEntry> ReadChatHistory(const QString& path);

// The file's text: one line an entry, each ended by CR LF.
QString ChatHistoryText(const QList<ChatEntry>& entries);

// A message as the history keeps it: a CR or LF inside it becomes a blank, so that one
// message stays one line of the file and cannot pass for another entry.
QString OneLineMessage(QString text);

// The syllables of a row's Chinese characters (never empty): one character by its first
// reading in the character index, else by its place in the first spoken sentence that
// holds it; several characters by the longest runs found in the spoken sentences, or in
// the vocabulary where the sentences lack a character, left to right. Characters found
// nowhere are left out; "0" when nothing is found.
QString BuildScript(const QString& text);
