#include "support/MsgBoxRecorder.h"

namespace
{

int strayBox(const QString& text, int style, const QString& title)
{
    ADD_FAILURE() << "unexpected message box \"" << title.toStdString() << "\": " << text.toStdString();
    return vbOK;
}

} // namespace

MsgBoxRecorder::MsgBoxRecorder(int answer)
    : m_answer(answer)
{
    SetMsgBoxResponder([this](const QString& text, int style, const QString& title) {
        boxes.append({ text, style, title });
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        return m_answer;
    });
}

MsgBoxRecorder::~MsgBoxRecorder()
{
    SetMsgBoxResponder(strayBox);
}

void NoStrayMessageBoxes::SetUp()
{
    SetMsgBoxResponder(strayBox);
}
