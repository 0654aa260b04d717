#pragma once

#include "platform/Form.h"
#include "platform/MMControl.h"

// The magnifier popup: one character in a large font above its readings. Loaded
// hidden at start-up; the look-ups fill, place and show it.
class Zoom : public Form
{
public:
    Zoom();

    Label Label1 { this };
    // The template of the reading labels.
    Label Label2 { this };
    MMControl MMControl1;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};
