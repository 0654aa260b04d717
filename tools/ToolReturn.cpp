#include "tools/ToolReturn.h"

#include "platform/Journal.h"

void LookUpInDictionary(const QString& word)
{
    Journal(QStringLiteral("LookUp ") + word);
}
