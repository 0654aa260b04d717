#pragma once

// Controls with the semantics the windows are written against: geometry in twips,
// colours as &HBBGGRR, events as plain callbacks named after the event, and the
// behaviours the windows rely on (a text box that counts a line break as CR LF,
// lists whose ListIndex set from code runs Click). Each control has its own header.

#include "platform/CheckBox.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/OptionButton.h"
#include "platform/ProgressBar.h"
#include "platform/Shape.h"
#include "platform/TextBox.h"
#include "platform/VScrollBar.h"
