#pragma once
// The panel editor's edits of the list of monitored outputs, made in place
// on Outputs and OutputCount. Each edit that changes the list or a panel's
// output, option or label sets PanelsChanged.

#include "records/Variables.h"

#include <QString>

// Panels the small view can show; Add and Insert stop there.
inline constexpr int PanelLimit = 128;

// A new panel: no output, label "None", one empty event entry.
OutputRecord NewPanel();

// The panels there are: OutputCount, within the records of Outputs.
int PanelCount();
// A panel index within the panels (0 when there are none).
int ClampPanel(int panel);
bool CanAddPanel();
bool CanRemovePanel();

// Each returns the panel to show next.
int AddPanel();
int InsertPanel(int panel);
int RemovePanel(int panel);

enum class PanelStep { Start, Back, Forward, End };
int StepPanel(PanelStep step, int panel);

// The output list's entry showing dest: dest itself, or 0 ("Undefined")
// for 16383 and outputs beyond the list.
int OutputEntryOf(qint16 dest, int entries);

// The operator's choices for a panel. Choosing an output switches its
// monitoring on; choosing "Undefined" (entry 0, or none) leaves it as it was.
void ChooseOutput(int panel, int entry);
void ChooseDisplayOption(int panel, int option);
void StoreLabel(int panel, const QString& label);
