#pragma once

// The seven edit actions of the change menu. Each changes TheSchedule directly or through the
// services and returns to the menu; a cancel (Escape in a chooser or an entry, No to
// "Delete?") changes nothing. They run while Escape in an entry cancels without asking.

void RenameSubject();
void RecodeCourse();
void ChangeDayOrTime();
void AddSubject();
void AddCourse();
void DeleteSubject();
void DeleteCourse();
