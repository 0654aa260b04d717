#pragma once

#include "platform/Form.h"
#include "platform/MMControl.h"

// The magnifier popup: one character in a large font above its readings. Loaded
// hidden at start-up; the look-ups fill, place and show it.
class Zoom : public Form
{
public:
    Zoom();

    Label Label1 { this, "Label1" };
    // The template of the reading labels.
    Label Label2 { this, "Label2" };
    MMControl MMControl1 { this, "MMControl1" };

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void setupControls();
};
