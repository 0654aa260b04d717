#pragma once

// The everyday sentences, read on first use by the everyday-sentences tool or the chat
// into SpokenSentences, with the loading shown on that window's fill bar.

#include <QtGlobal>

class FillBar;
class Form;

// Reads "Spoken/Script_1..20.zem" (categories 1 to 20) and the plain files
// "Spoken/Script1.zem", "Spoken/Script2.zem"... (category 0), then sets SpokenLoaded.
void LoadSpokenScripts();

// The everyday-sentences tool (activity 13) and the chat (activity 16) register their
// bar: a link that ends when the window unloads. The loader uses the tool's bar while
// CurrentTask is 13 and the chat's otherwise; a missing bar is skipped.
void SetSpokenBar(const Form& owner, qint16 activity, FillBar* bar);
FillBar* SpokenBar(qint16 activity);
