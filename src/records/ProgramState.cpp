/*
 * Calls each part's own reset in turn; a null port sends later window requests nowhere.
 */
#include "records/ProgramState.h"

#include "records/AppFolder.h"
#include "records/Clock.h"
#include "records/Logs.h"
#include "records/MainWindowPort.h"
#include "records/Variables.h"
#include "records/WholeFile.h"

void ResetProgramState()
{
    ResetVariables();
    ResetLogs();
    ResetWholeFiles();
    Clock::Reset();
    SetProgramFolder(QString());
    SetMainWindow(nullptr);
}
