#pragma once

#include <QString>

// The characters that the open lesson's new words bring for the first time: each
// character once, in order of first appearance, minus those met in the words of an
// earlier lesson. Empty when there are none.
QString NewCharactersOfLesson();
