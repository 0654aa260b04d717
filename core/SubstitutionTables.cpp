#include "core/SubstitutionTables.h"

#include "core/SubstitutionTableData.h"

#include <algorithm>

namespace
{

// The generated pairs must be sorted, distinct and non-zero: checked when compiling.
template <std::size_t N>
constexpr bool wellFormed(const SubstitutionPair (&byKey)[N], const SubstitutionPair (&byResult)[N])
{
    if (N != SubstitutionEntryCount)
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (byKey[i].result == 0 || byResult[i].result == 0)
            return false;
        if (i > 0 && (byKey[i - 1].key >= byKey[i].key || byResult[i - 1].result >= byResult[i].result))
            return false;
    }
    return true;
}

using namespace SubstitutionData;
static_assert(wellFormed(JIeMiTextByKey, JIeMiTextByResult));
static_assert(wellFormed(JIeMiNewWordsByKey, JIeMiNewWordsByResult));
static_assert(wellFormed(JIeMiSpokenByKey, JIeMiSpokenByResult));
static_assert(wellFormed(JIeMiVocabularyByKey, JIeMiVocabularyByResult));

struct TagTables {
    std::span<const SubstitutionPair> byKey;
    std::span<const SubstitutionPair> byResult;
};

qint16 lookUp(std::span<const SubstitutionPair> byKey, qint16 code)
{
    const auto it = std::lower_bound(
        byKey.begin(), byKey.end(), code, [](const SubstitutionPair& pair, qint16 value) { return pair.key < value; });
    return it != byKey.end() && it->key == code ? it->result : qint16(0);
}

// "RT" and "RQ" share the text table.
bool tablesFor(const QString& tag, TagTables* tables)
{
    if (tag == QLatin1String("RT") || tag == QLatin1String("RQ"))
        *tables = { JIeMiTextByKey, JIeMiTextByResult };
    else if (tag == QLatin1String("RW"))
        *tables = { JIeMiNewWordsByKey, JIeMiNewWordsByResult };
    else if (tag == QLatin1String("SP"))
        *tables = { JIeMiSpokenByKey, JIeMiSpokenByResult };
    else if (tag == QLatin1String("VO"))
        *tables = { JIeMiVocabularyByKey, JIeMiVocabularyByResult };
    else
        return false;
    return true;
}

} // namespace

qint16 JIeMiText(qint16 code)
{
    return lookUp(SubstitutionData::JIeMiTextByKey, code);
}

qint16 JIeMiNewWords(qint16 code)
{
    return lookUp(SubstitutionData::JIeMiNewWordsByKey, code);
}

qint16 JIeMiSpoken(qint16 code)
{
    return lookUp(SubstitutionData::JIeMiSpokenByKey, code);
}

qint16 JIeMiVocabulary(qint16 code)
{
    return lookUp(SubstitutionData::JIeMiVocabularyByKey, code);
}

SubstitutionTable TableForTag(const QString& tag)
{
    if (tag == QLatin1String("RT") || tag == QLatin1String("RQ"))
        return JIeMiText;
    if (tag == QLatin1String("RW"))
        return JIeMiNewWords;
    if (tag == QLatin1String("SP"))
        return JIeMiSpoken;
    if (tag == QLatin1String("VO"))
        return JIeMiVocabulary;
    return nullptr;
}

bool IsFileTag(const QString& tag)
{
    return TableForTag(tag) != nullptr;
}

std::span<const SubstitutionPair> SubstitutionPairs(const QString& tag)
{
    TagTables tables;
    return tablesFor(tag, &tables) ? tables.byKey : std::span<const SubstitutionPair>();
}

bool SubstitutionKey(const QString& tag, qint16 result, qint16* key)
{
    TagTables tables;
    if (result == 0 || !tablesFor(tag, &tables))
        return false;
    const auto it = std::lower_bound(tables.byResult.begin(), tables.byResult.end(), result,
        [](const SubstitutionPair& pair, qint16 value) { return pair.result < value; });
    if (it == tables.byResult.end() || it->result != result)
        return false;
    if (key)
        *key = it->key;
    return true;
}
