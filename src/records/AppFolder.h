#pragma once
// The program's folder, with a trailing separator. Tests point it elsewhere.

#include <QString>

QString ProgramFolder();
void SetProgramFolder(const QString& folder);  // empty = the executable's folder
