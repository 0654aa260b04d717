#pragma once

// The look-up of a selection when the mouse is released over a text box: one Chinese
// character opens the magnifier beside the mouse, and while the dictionary's
// "Automatically" box is ticked a selection of Chinese characters is searched in the
// dictionary by its first characters. A long selection is collapsed afterwards.

#include <QString>
#include <functional>

class Dictionary;
class Form;
class TextBox;

struct LookupBox {
    // The most characters looked up, and the selection length above which the selection
    // is collapsed to its end.
    int LookupLimit = 5;
    // The everyday-sentences window: with the "Automatically" box cleared, a character
    // shows its own reading in the sentence on show. SentenceShown says whether a
    // sentence is on show; ReadingAt gives the dotted reading of the character selected
    // at a position (from 1), or "" when it cannot be told.
    std::function<bool()> SentenceShown;
    std::function<QString(int position)> ReadingAt;
};

// Runs the look-up for box, a text box of host (for a control array, the one released);
// X and Y are the mouse position in twips relative to the box.
void SelectionLookup(Form& host, TextBox& box, float X, float Y, const LookupBox& config = {});

// The chat's variant: every selection goes to the clipboard; up to six Chinese
// characters are searched whole, without the magnifier.
void ChatSelectionLookup(TextBox& box);

// The dictionary's own details box: one character opens the magnifier, a Chinese
// selection goes into the search box unsearched, and Locate goes on behind the caret.
void LookUpDetailsSelection(Dictionary& dictionary, float X, float Y);
