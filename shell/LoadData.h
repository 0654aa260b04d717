#pragma once

// The loading window: shown once at start, modally over the main menu, it reads the
// lesson titles, the vocabulary, the example sentences and builds the character
// index, starts the welcome phrase and closes itself.

#include "core/CourseData.h"
#include "platform/Form.h"

#include <QMap>
#include <QString>
#include <functional>

class LoadData : public Form
{
public:
    LoadData();

    // The control array Label1 (indices 0, 2, 3 and 4).
    Label* Label1(int index) const { return m_label1.value(index); }
    ProgressBar* ProgressBar2 = nullptr;
    ProgressBar* ProgressBar3 = nullptr;
    ProgressBar* ProgressBar4 = nullptr;
    Timer* Timer1 = nullptr;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Timer1_Timer();

    void LoadTitles();
    void LoadVocabulary();
    void BuildCharacterIndex();

private:
    void setupControls();
    LoadingBars bars() const;

    QMap<int, Label*> m_label1;
};

// The main menu registers the step that the loading window's unload runs (switching
// its Timer2 on): a link that ends when the main menu unloads.
void SetLoadingFinishedHook(const Form& owner, std::function<void()> hook);
