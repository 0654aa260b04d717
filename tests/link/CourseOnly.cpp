// The course and the platform's base make a program on Qt Core alone: this one is linked with every object of
// both libraries and nothing of the user interface, so a course file that reaches a window, a box or a sound
// device no longer links.

#include "core/CourseFile.h"
#include "core/Pinyin.h"

int main()
{
    return ReadCourseFile(QString(), QStringLiteral("RT"), 1).corrupted ? 0 : 0;
}
