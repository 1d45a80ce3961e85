/*
 * Clears dialogs and modal answers first, then the records' state.
 */
#include "dialogs/ProgramReset.h"

#include "dialogs/Dialogs.h"
#include "dialogs/Modal.h"
#include "records/ProgramState.h"

void ResetProgram()
{
    Dialogs::Reset();
    Modal::Reset();
    ResetProgramState();
}
