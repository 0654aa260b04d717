#pragma once

#include "core/DialogFile.h"

// Reads AppFolder & "Spoken\Script.zem". A missing file gives the "Warning" box "Fail to
// find file 'Script.zem'." and no dialogues; each dialogue without answers gives its own
// box, and skipped lines one box with their number.
DialogScript LoadDialogScript();
