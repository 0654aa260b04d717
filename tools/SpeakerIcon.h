#pragma once

#include <QIcon>

// The picture of the speaker buttons that read a row aloud: a loudspeaker and two sound
// waves, 18 x 18 pixels, drawn grey on a button that is off.
QIcon SpeakerIcon();
