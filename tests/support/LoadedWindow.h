#pragma once

#include <QString>

class Form;

// The loaded window of that name (its Name(), e.g. "Text"), or nullptr when none is loaded. A window
// already unloaded but not yet destroyed is not found.
Form* LoadedWindow(const QString& name);
