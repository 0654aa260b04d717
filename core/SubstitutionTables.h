#pragma once

// The four substitution tables of the course files. An enciphered record's code goes
// through the table of the file's tag; a code without an entry gives 0.

#include <QString>
#include <QtGlobal>
#include <span>

struct SubstitutionPair {
    qint16 key;
    qint16 result;
};

constexpr int SubstitutionEntryCount = 1588;

qint16 JIeMiText(qint16 code); // tags "RT" and "RQ"
qint16 JIeMiNewWords(qint16 code); // tag "RW"
qint16 JIeMiSpoken(qint16 code); // tag "SP"
qint16 JIeMiVocabulary(qint16 code); // tag "VO"

using SubstitutionTable = qint16 (*)(qint16 code);

// The table of one of the five tags, or nullptr for any other text.
SubstitutionTable TableForTag(const QString& tag);
bool IsFileTag(const QString& tag);

// The pairs of a tag's table, sorted by key (empty for an unknown tag).
std::span<const SubstitutionPair> SubstitutionPairs(const QString& tag);

// The key that the tag's table turns into result; false when no entry gives it.
bool SubstitutionKey(const QString& tag, qint16 result, qint16* key);
