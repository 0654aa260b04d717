#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"
#include "reading/RelatedRows.h"

#include <functional>

// The list of related expressions, below the task window in task 2, task 6 and the new
// words. Each caller fills it with its own rule; a click on a row speaks the word.
class Expressions_Related : public Form
{
public:
    Expressions_Related();

    ListView ListView1 { this, "ListView1" };

    // The rows of the last filling; 0 when the list is empty or no longer in use.
    qint16 Word_Number = 0;

    // A new word of the lesson (the new-words viewer).
    void Common02(const QString& word, const QString& english);
    // The character being typed (task 2).
    void Common03(const QString& word, bool withPinyin);
    // The word reached by the read-aloud walk (task 6).
    void Common04(const QString& word, bool withPinyin, int index, bool source, bool search);
    // Empties the list (the end of the walk).
    void ClearRows();

    const QList<RelatedRow>& Rows() const { return m_rows; }

    // A click on row Index (from 0).
    void ListView1_Click(int Index);
    void Form_Load() override;
    void Form_Click() override;

private:
    void setupControls();
    void fill(const QList<RelatedRow>& rows);

    QList<RelatedRow> m_rows;
};

// The typing task, while it is loaded: told when a row was spoken on the shared player
// (its character's sound is no longer there), and given the focus back after a click.
void RegisterTypingCompanion(const Form& typing, std::function<void()> soundReloaded, std::function<void()> focus);
