#pragma once

// The loading window: shown once at start, modally over the main menu, it reads the
// lesson titles, the vocabulary, the example sentences and builds the character
// index, starts the welcome phrase and closes itself.

#include "core/ui/CourseData.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

#include <QString>
#include <functional>
#include <memory>

class LoadData : public Form
{
public:
    LoadData();

    ControlArray<Label> Label1 { this, "Label1", { 0, 2, 3, 4 } };
    ProgressBar ProgressBar2 { this, "ProgressBar2" };
    ProgressBar ProgressBar3 { this, "ProgressBar3" };
    ProgressBar ProgressBar4 { this, "ProgressBar4" };
    Timer Timer1 { this, "Timer1", 200, false };

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    void Timer1_Timer();

    void LoadTitles();
    void LoadVocabulary();
    void BuildCharacterIndex();

private:
    void setupControls();
    LoadingBars bars();

    bool m_loaded = false; // the timer's loading has run
    // The loading, done ahead while the timer runs.
    std::unique_ptr<CourseLoadAhead> m_ahead;
};

// The main menu registers the step that the loading window's unload runs (switching
// its Timer2 on): a link that ends when the main menu unloads.
void SetLoadingFinishedHook(const Form& owner, std::function<void()> hook);
