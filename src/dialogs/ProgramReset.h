#pragma once
// Everything a run holds back to a fresh start in one call: the records'
// state (ResetProgramState), the dialogs kept between openings and the
// answers put into the modal seam.

void ResetProgram();
