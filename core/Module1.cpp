#include "core/Module1.h"

void ResetProgramState()
{
    programState = ProgramState {};
}
