#pragma once

#include <gtest/gtest.h>

class QWidget;

// Clicks a control as the learner's mouse does: a left press and release at its centre sent
// through its top-level window, so that whatever lies at that point takes the click, with the
// focus a click brings. Fails, clicking nothing, when the window is not shown and exposed or is
// blocked by a modal window, when the control is hidden or disabled, or when another widget or
// window lies over its centre:
//
//     ASSERT_TRUE(LearnerClick(chooser.Command1(2)));
::testing::AssertionResult LearnerClick(QWidget& control);
