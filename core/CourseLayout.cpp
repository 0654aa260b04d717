#include "core/CourseLayout.h"

namespace
{

// Each path is built from its variable parts as text, so that the patterns come from the same lines.
QString number(int n)
{
    return QString::number(n);
}

QString lessonScriptFolder(const QString& lesson)
{
    return QStringLiteral("Lessons/Script/Lesson_") + lesson + QLatin1Char('/');
}

QString lessonRecordingsFolder(const QString& lesson)
{
    return QStringLiteral("Lessons/Sound/Lesson_") + lesson + QLatin1Char('/');
}

QString listeningRecording(const QString& lesson)
{
    return ListeningRecordingsFolder() + lesson + QStringLiteral(".mp3");
}

QString listeningPicturesFolder(const QString& lesson)
{
    return QStringLiteral("Lessons/Picture/Lesson_") + lesson + QLatin1Char('/');
}

QString vocabularyFile(const QString& file)
{
    return QStringLiteral("Vocabulary/ci") + file + QStringLiteral(".zem");
}

QString spokenCategoryFile(const QString& category)
{
    return QStringLiteral("Spoken/Script_") + category + QStringLiteral(".zem");
}

QString spokenPlainFile(const QString& file)
{
    return QStringLiteral("Spoken/Script") + file + QStringLiteral(".zem");
}

QString strokeFileName(const QString& n)
{
    return n + QStringLiteral(".zem");
}

QString syllableRecording(const QString& letter, const QString& syllable)
{
    return QStringLiteral("Phonetic Symbols/") + letter + QLatin1Char('/') + syllable + QStringLiteral(".wav");
}

} // namespace

QString LessonTitlesFile()
{
    return QStringLiteral("Lessons/Title.zem");
}

QString LessonScriptFolder(int lesson)
{
    return lessonScriptFolder(number(lesson));
}

QString LessonTextName()
{
    return QStringLiteral("lifr.zem");
}

QString LessonWordsName()
{
    return QStringLiteral("icwp.zem");
}

QString LessonQuestionsName()
{
    return QStringLiteral("ogae.zem");
}

QString LessonTimingsName()
{
    return QStringLiteral("yeap.zem");
}

QString LessonTextFile(int lesson)
{
    return LessonScriptFolder(lesson) + LessonTextName();
}

QString LessonWordsFile(int lesson)
{
    return LessonScriptFolder(lesson) + LessonWordsName();
}

QString LessonQuestionsFile(int lesson)
{
    return LessonScriptFolder(lesson) + LessonQuestionsName();
}

QString LessonTimingsFile(int lesson)
{
    return LessonScriptFolder(lesson) + LessonTimingsName();
}

QString LessonRecordingsFolder(int lesson)
{
    return lessonRecordingsFolder(number(lesson));
}

QString LessonLineRecording(int lesson, int line)
{
    return LessonRecordingsFolder(lesson) + number(line) + QStringLiteral(".wav");
}

QString ListeningRecordingsFolder()
{
    return QStringLiteral("Lessons/Sound/");
}

QString ListeningRecording(int lesson)
{
    return listeningRecording(number(lesson));
}

QString ListeningPicturesFolder(int lesson)
{
    return listeningPicturesFolder(number(lesson));
}

QString ListeningPicture(int lesson, int picture)
{
    return ListeningPicturesFolder(lesson) + number(picture) + QStringLiteral(".jpg");
}

QString VocabularyFile(int file)
{
    return vocabularyFile(number(file));
}

QString SpokenCategoryFile(int category)
{
    return spokenCategoryFile(number(category));
}

QString SpokenPlainFile(int file)
{
    return spokenPlainFile(number(file));
}

QString DialoguesName()
{
    return QStringLiteral("Script.zem");
}

QString DialoguesFile()
{
    return QStringLiteral("Spoken/") + DialoguesName();
}

QString DialogueRecording(const QString& name)
{
    return QStringLiteral("Spoken/Sound/") + name;
}

QString GoodbyeRecording()
{
    return DialogueRecording(QStringLiteral("b.wav"));
}

QString RightSound()
{
    return QStringLiteral("Sound/right.WAV");
}

QString WrongSound()
{
    return QStringLiteral("Sound/wrong.WAV");
}

QString CarefulSound()
{
    return QStringLiteral("Sound/careful.WAV");
}

QString CarryOnSound()
{
    return QStringLiteral("Sound/carryon.WAV");
}

QString NumberRecording(const QString& code)
{
    return QStringLiteral("Numbers/") + code + QStringLiteral(".wav");
}

QString CardinalNumbersFile()
{
    return QStringLiteral("Numbers/cardinal.txt");
}

QString TelephoneNumbersFile()
{
    return QStringLiteral("Numbers/telephone.txt");
}

QString StrokeFolder()
{
    return QStringLiteral("Characters/");
}

QString StrokeFileName(int n)
{
    return strokeFileName(number(n));
}

QString StrokeFile(int n)
{
    return StrokeFolder() + StrokeFileName(n);
}

QString SyllableRecording(const QString& syllable)
{
    return syllableRecording(syllable.left(1).toUpper(), syllable);
}

QString SyllableRecording(const QString& letter, const QString& syllable)
{
    return syllableRecording(letter.toUpper(), syllable);
}

QString WithBackslashes(QString path)
{
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QList<std::pair<QString, QString>> CourseLayoutPatterns()
{
    const QString lesson = QStringLiteral("{lesson}");
    return {
        { QStringLiteral("lessonTitles"), LessonTitlesFile() },
        { QStringLiteral("lessonText"), lessonScriptFolder(lesson) + LessonTextName() },
        { QStringLiteral("lessonWords"), lessonScriptFolder(lesson) + LessonWordsName() },
        { QStringLiteral("lessonQuestions"), lessonScriptFolder(lesson) + LessonQuestionsName() },
        { QStringLiteral("lessonTimings"), lessonScriptFolder(lesson) + LessonTimingsName() },
        { QStringLiteral("lessonLineRecording"),
            lessonRecordingsFolder(lesson) + QStringLiteral("{line}") + QStringLiteral(".wav") },
        { QStringLiteral("listeningRecording"), listeningRecording(lesson) },
        { QStringLiteral("listeningPicture"),
            listeningPicturesFolder(lesson) + QStringLiteral("{picture}") + QStringLiteral(".jpg") },
        { QStringLiteral("vocabularyFile"), vocabularyFile(QStringLiteral("{file}")) },
        { QStringLiteral("spokenCategoryFile"), spokenCategoryFile(QStringLiteral("{category}")) },
        { QStringLiteral("spokenPlainFile"), spokenPlainFile(QStringLiteral("{file}")) },
        { QStringLiteral("dialoguesFile"), DialoguesFile() },
        { QStringLiteral("dialogueRecording"), DialogueRecording(QStringLiteral("{name}")) },
        { QStringLiteral("goodbyeRecording"), GoodbyeRecording() },
        { QStringLiteral("rightSound"), RightSound() },
        { QStringLiteral("wrongSound"), WrongSound() },
        { QStringLiteral("carefulSound"), CarefulSound() },
        { QStringLiteral("carryOnSound"), CarryOnSound() },
        { QStringLiteral("numberRecording"), NumberRecording(QStringLiteral("{code}")) },
        { QStringLiteral("strokeFile"), StrokeFolder() + strokeFileName(QStringLiteral("{n}")) },
        { QStringLiteral("syllableRecording"),
            syllableRecording(QStringLiteral("{letter}"), QStringLiteral("{syllable}")) },
    };
}
