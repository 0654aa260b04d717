#pragma once

#include "platform/Form.h"

// The stroke samples of the writing tool, right of the drawing pad. For now only the
// window; the drawing pad's unload closes it.
class Samples : public Form
{
public:
    Samples();

private:
    void setupControls();
};
