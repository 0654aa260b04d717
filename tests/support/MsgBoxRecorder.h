#pragma once

#include "platform/ui/MsgBox.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

struct ShownBox {
    QString text;
    int style = 0;
    QString title;
};

// Answers every message box while it lives and records what was shown.
class MsgBoxRecorder
{
public:
    explicit MsgBoxRecorder(int answer = vbOK);
    ~MsgBoxRecorder();

    // Answers for the next boxes, in order; after them the default answer.
    void queueAnswers(const QList<int>& answers) { m_answers = answers; }

    QList<ShownBox> boxes;

private:
    int m_answer;
    QList<int> m_answers;
};

// Outside a recorder, a message box fails the test instead of blocking it.
class NoStrayMessageBoxes : public ::testing::Environment
{
public:
    void SetUp() override;
};
