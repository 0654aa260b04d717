#include "tools/ChatHistory.h"

#include "core/Module1.h"
#include "core/Pinyin.h"
#include "platform/base/Paths.h"
#include "platform/base/TextFile.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace
{

// Texts searched for runs of characters, each with the pinyin that gives its syllables.
class ScriptSource
{
public:
    void add(const QString& text, const QString& pinyin)
    {
        const int j = int(m_texts.size());
        m_texts.push_back(text);
        m_pinyin.push_back(pinyin);
        QSet<QChar> seen;
        for (qsizetype p = 0; p < text.size(); ++p) {
            const QChar c = text.at(p);
            if (!seen.contains(c)) {
                seen.insert(c);
                m_first[c].push_back({ j, p });
            }
            if (p > 0)
                m_pairs.insert(pair(text.at(p - 1), c));
        }
    }

    struct Match {
        int source = -1;
        qsizetype position = 0; // in the text, from 0
        int length = 0;
    };

    // The longest run of text starting at `from` that a text holds, in the first text (in
    // table order) that holds it, at its first place there. Pass by pass, as the run grows
    // by one character, the texts that held the shorter run are searched again from where
    // they held it; a text that lacks the run lacks every longer one, so the search goes on
    // from the text that matched last, and a pair of characters no text holds ends it.
    Match longestRun(const QString& text, qsizetype from) const
    {
        const auto found = m_first.constFind(text.at(from));
        if (found == m_first.constEnd())
            return {};
        const std::vector<Hit>& holders = found.value();
        std::size_t k = 0;
        Match best { holders.front().source, holders.front().position, 1 };
        for (qsizetype end = from + 1; end < text.size(); ++end) {
            if (!m_pairs.contains(pair(text.at(end - 1), text.at(end))))
                break;
            const QStringView run = QStringView(text).mid(from, end - from + 1);
            qsizetype p = -1;
            for (; k < holders.size(); ++k) {
                p = m_texts[std::size_t(holders[k].source)].indexOf(run, holders[k].position);
                if (p >= 0)
                    break;
            }
            if (p < 0)
                break;
            best = { holders[k].source, p, best.length + 1 };
        }
        return best;
    }

    // The syllable tokens of a text's pinyin.
    QStringList tokens(int source) const
    {
        SplitSyllables(StripPunct(m_pinyin[std::size_t(source)]));
        QStringList list;
        for (const QString& token : SyllableTokens)
            list.append(token);
        return list;
    }

private:
    struct Hit {
        int source;
        qsizetype position; // where the text holds the character first
    };

    static quint32 pair(QChar a, QChar b) { return (quint32(a.unicode()) << 16) | b.unicode(); }

    std::vector<QString> m_texts;
    std::vector<QString> m_pinyin;
    // The texts holding each character, in table order.
    QHash<QChar, std::vector<Hit>> m_first;
    QSet<quint32> m_pairs;
};

int sentenceCount()
{
    return qMin(int(SpokenCount), SpokenSentences.size());
}

QString singleCharacterScript(const QString& text)
{
    const int characters = qMin(int(CharacterCount), CharacterIndex.size());
    for (int i = 1; i <= characters; ++i) {
        const CharacterEntry& entry = CharacterIndex(i);
        if (entry.Char == text) {
            if (entry.Readings.isEmpty())
                break;
            return entry.Readings(1).Syllable + entry.Readings(1).SoundTone;
        }
    }
    // The character's place among the sentence's characters, punctuation left out, is
    // the place of its syllable.
    for (int j = 1; j <= sentenceCount(); ++j) {
        const SpokenSentence& sentence = SpokenSentences(j);
        const qsizetype p = KeepHanzi(sentence.Chinese).indexOf(text);
        if (p < 0)
            continue;
        SplitSyllables(StripPunct(sentence.Pinyin));
        return p < SyllableTokens.size() ? SyllableTokens(int(p) + 1) : QStringLiteral("0");
    }
    return QStringLiteral("0");
}

} // namespace

QString ChatHistoryPath()
{
    return AppFolder + QStringLiteral("Chat.txt");
}

QList<ChatEntry> ReadChatHistory(const QString& path)
{
    QList<ChatEntry> entries;
    if (!FileExists(path))
        return entries;
    for (const QString& line : ReadTextLines(path)) {
        if (line.size() < 2 || !IsDigitChar(line.at(0)))
            continue;
        entries.append({ line.at(0) != QLatin1Char('0'), line.mid(1), QString() });
    }
    if (entries.size() > MaxChatEntries)
        entries.remove(0, entries.size() - MaxChatEntries);
    return entries;
}

QString ChatHistoryText(const QList<ChatEntry>& entries)
{
    QString text;
    for (const ChatEntry& entry : entries)
        text += (entry.Received ? QStringLiteral("1") : QStringLiteral("0")) + entry.Text + QStringLiteral("\r\n");
    return text;
}

QString OneLineMessage(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString BuildScript(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("0");
    if (text.size() == 1)
        return singleCharacterScript(text);

    ScriptSource sentences;
    for (int j = 1; j <= sentenceCount(); ++j)
        sentences.add(KeepHanzi(SpokenSentences(j).Chinese), SpokenSentences(j).Pinyin);
    ScriptSource vocabulary;
    const int words = std::min({ int(VocabCount), VocabWords.entries(), VocabPinyin.size() });
    for (int i = 1; i <= words; ++i)
        vocabulary.add(StripPunct2(VocabWords(0, i)), VocabPinyin(i));

    QString script;
    qsizetype at = 0;
    while (at < text.size()) {
        const ScriptSource* source = &sentences;
        ScriptSource::Match match = sentences.longestRun(text, at);
        if (match.source < 0) {
            source = &vocabulary;
            match = vocabulary.longestRun(text, at);
        }
        if (match.source < 0) {
            ++at;
            continue;
        }
        // A run longer than its pinyin's syllables gives the syllables there are.
        const QStringList tokens = source->tokens(match.source);
        for (qsizetype t = match.position; t < match.position + match.length && t < tokens.size(); ++t)
            script += tokens.at(t);
        at += match.length;
    }
    return script.isEmpty() ? QStringLiteral("0") : script;
}
