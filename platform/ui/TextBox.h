#pragma once

#include "platform/ui/VbControl.h"

#include <QPlainTextEdit>

// A text box whose Text, SelStart, SelLength and SelText count a line break as CR LF.
class TextBox : public VbControl<QPlainTextEdit>
{
public:
    explicit TextBox(QWidget* parent = nullptr, const char* name = nullptr);

    std::function<void()> Change;
    KeyCodeHandler KeyDown;
    KeyCodeHandler KeyUp;
    KeyAsciiHandler KeyPress;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

    QString Text() const;
    void setText(const QString& text);
    int SelStart() const;
    void setSelStart(int position);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString& text);

    // Single-line boxes take no line breaks from the keyboard.
    void setMultiLine(bool multiLine);
    bool MultiLine() const { return m_multiLine; }
    void setLocked(bool locked) { setReadOnly(locked); }
    bool Locked() const { return isReadOnly(); }
    // The most characters the learner can type or paste (0: no limit); text set from code is not cut.
    void setMaxLength(int length) { m_maxLength = qMax(0, length); }
    int MaxLength() const { return m_maxLength; }
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    void setScrollBars(int bars);

    // Position of a CR LF count in the widget's own text (line breaks one unit, written
    // '\n'). A position between CR and LF counts as the position before the CR.
    static int toInternal(const QString& plain, int vbPosition);
    static int toVb(const QString& plain, int internalPosition);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void takeSizeBeforeShow();
    // The document's text with its line breaks as '\n', nothing else changed.
    QString plain() const;
    // Room left under MaxLength for text replacing the current selection.
    int roomLeft() const;

    bool m_multiLine = false;
    int m_maxLength = 0;
};
