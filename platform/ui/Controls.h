#pragma once

// Controls with the semantics the windows are written against: geometry in twips,
// colours as &HBBGGRR, events as plain callbacks named after the event, and the
// behaviours the windows rely on (a text box that counts a line break as CR LF,
// lists whose ListIndex set from code runs Click). Each control has its own header.

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/VScrollBar.h"
