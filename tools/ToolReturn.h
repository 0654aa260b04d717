#pragma once

// Steps a tool window takes when it closes, in the order each window needs them.

// The shared player of the backdrop gets "Close".
void CloseSharedPlayer();
// The dictionary above the tool is hidden.
void HideDictionary();
// The main menu and then the tools menu become visible again; the focus is not moved.
void ShowToolsMenu();
