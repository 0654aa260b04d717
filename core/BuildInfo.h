#pragma once

#include <QString>

// Constants of the build, not of the settings file.
namespace BuildInfo
{

inline const QString Version = QStringLiteral("1.0.0.49");
inline const QString ProductName = QStringLiteral("Tessaly");
// The product's name in tone-numbered pinyin, spoken at the end of the welcome phrase.
inline const QString ProductNamePinyin = QStringLiteral("tai4 sha1 li4");
inline const QString WebSiteAddress = QStringLiteral("https://www.example.org/tessaly");
inline const QString SupportMailboxes = QStringLiteral("support@example.org");
// Where the everyday-sentences tool's "Ask us" writes: the makers' two mailboxes, as the mail link joins them.
inline const QString SentenceMailboxes = QStringLiteral("sentences@example.org;support@example.org");
inline const QString AuthorCredit = QStringLiteral("Written by the Tessaly developers");
inline const QString RightsNotice
    = QStringLiteral("Copyright (C) 2006-2026 the Tessaly developers. All rights reserved.");
inline const QString EditionName = QStringLiteral("Learner's edition");

} // namespace BuildInfo
