#pragma once

#include "core/Arrays.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListView.h"

// The keys and results of task 4, below the blanks: each blank with its right character
// and the verdict on the learner's answer. A row shows its blank in the text and speaks
// the character.
class Result1 : public Form
{
public:
    Result1();

    ListView ListView1 { this };

    // Appends one row per blank and notes each right character's CharacterIndex entry.
    void Common01();
    void ListView1_Click();

    void Form_Unload(int& Cancel) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    // The CharacterIndex entry of row r (from 1), 0 for none.
    qint16 RowEntry(int r) const { return m_rowEntries(r); }

private:
    void setupControls();

    Array1<qint16> m_rowEntries;
};
