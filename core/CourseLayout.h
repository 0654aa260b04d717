#pragma once

// Where the course's files lie in the program folder, as the course maker writes them and the windows read
// them: paths relative to the program folder, with "/" between folders (the resolver finds a name whatever
// its case on disk).

#include <QList>
#include <QString>
#include <utility>

// The 140 lesson titles.
QString LessonTitlesFile();

// A lesson's folder of enciphered files, ending in "/".
QString LessonScriptFolder(int lesson);
// The file names in that folder: the text, its new words, its questions, and the sentence timings of a
// listening lesson.
QString LessonTextName();
QString LessonWordsName();
QString LessonQuestionsName();
QString LessonTimingsName();
QString LessonTextFile(int lesson);
QString LessonWordsFile(int lesson);
QString LessonQuestionsFile(int lesson);
QString LessonTimingsFile(int lesson);

// A text lesson's folder of line recordings, ending in "/", and the recording of its line k.
QString LessonRecordingsFolder(int lesson);
QString LessonLineRecording(int lesson, int line);
// The folder of the listening lessons' recordings, ending in "/", and a listening lesson's one recording.
QString ListeningRecordingsFolder();
QString ListeningRecording(int lesson);
// A listening lesson's folder of slideshow pictures, ending in "/", and its picture k.
QString ListeningPicturesFolder(int lesson);
QString ListeningPicture(int lesson, int picture);

// The additional vocabulary, files 1 to 20.
QString VocabularyFile(int file);

// Everyday sentences: the files of categories 1 to 20, the plain files 1, 2... outside the categories, the
// dialogues, and their recordings (named after the sentence's English).
QString SpokenCategoryFile(int category);
QString SpokenPlainFile(int file);
QString DialoguesName();
QString DialoguesFile();
QString DialogueRecording(const QString& name);
QString GoodbyeRecording();

// The drills' feedback sounds.
QString RightSound();
QString WrongSound();
QString CarefulSound();
QString CarryOnSound();

// The numbers tool's recordings, one per letter of its code, and the two lists it keeps beside them.
QString NumberRecording(const QString& code);
QString CardinalNumbersFile();
QString TelephoneNumbersFile();

// The writing tool's stroke files 1 to 200: the folder, ending in "/", and one file's name and path.
QString StrokeFolder();
QString StrokeFileName(int n);
QString StrokeFile(int n);

// The recording of one syllable, tone included ("ni3"), in the folder of its first letter in upper case.
QString SyllableRecording(const QString& syllable);
// The same in a given letter's folder (the pinyin chart's letter, a dictionary reading's letter).
QString SyllableRecording(const QString& letter, const QString& syllable);

// The same path with "\" between folders, as some windows name their recordings.
QString WithBackslashes(QString path);

// Every path above as a pattern, for the sample maker: each number or name is shown as "{lesson}", "{line}",
// "{picture}", "{file}", "{category}", "{name}", "{code}", "{n}", "{letter}" (upper case) or "{syllable}".
QList<std::pair<QString, QString>> CourseLayoutPatterns();
