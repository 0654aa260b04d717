#include "tools/ToolReturn.h"

#include "platform/Windows.h"
#include "reading/Dictionary.h"

void LookUpInDictionary(const QString& word)
{
    Windows::Load<Dictionary>().Common01(word, 0);
}
