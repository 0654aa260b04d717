#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class CommandButton;
class TextBox;
class Timer;

// Task 6's read-aloud walk through the text of a reading window: from the start, each word
// the lesson knows is highlighted in the text, listed with its related expressions and
// spoken syllable by syllable; the window's pacing timer brings the next word. Once the
// text is passed the window's own sentence walk follows (wordsPassed).
class ReadAloudWalk
{
public:
    // The window's text, its "Start" button (captioned "Stop" while the walk runs) and
    // the one-shot timer whose tick asks for the next word.
    ReadAloudWalk(TextBox& text, CommandButton& start, Timer& pacing, std::function<void()> wordsPassed);

    // The read-aloud set-up: the walk can be started.
    void Prepare();
    // "Start" was clicked: the walk begins at the first character.
    void Start();
    // One step: the next known word is shown and spoken, or the words are passed.
    void ReadAloudNextWord();
    // The syllables of a word were spoken: the pause before the next word begins.
    void SyllablesSpoken();
    // The text window's sentence walk counts its lines on from where the words left off.
    qint16 NextLine();

    // 0 before the set-up, 1 for the words, 2 once they are passed.
    qint16 WalkPhase() const { return m_walkPhase; }
    // Where the next word is looked for (from 1); the line of the text window's sentence walk.
    qint16 ScanPos() const { return m_scanPos; }

private:
    void ShowWord(const QString& word, int index, bool source, bool search);
    void endWordWalk();

    TextBox& m_text;
    CommandButton& m_start;
    Timer& m_pacing;
    std::function<void()> m_wordsPassed;

    qint16 m_walkPhase = 0;
    qint16 m_scanPos = 0;
    qint16 m_textLength = 0;
    qint16 m_searchFrom = 0;
};
