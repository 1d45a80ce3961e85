/*
 * Changes the panel list in V directly. Add, Insert and Remove share one order: check the limit,
 * trim the records to the panels, change the list, set OutputCount from its new size, and mark the
 * change. Indexes are clamped or checked first, so a stale one from the editor does no harm. The
 * Choose and Store functions mark a change only when the value differs.
 */
#include "dialogs/PanelList.h"

#include "records/Constants.h"

namespace {

OutputRecord* Panel(int panel)
{
    // The pointer leads into V.Outputs, so it must not be kept across an insert, removal or
    // resize.
    return panel >= 0 && panel < PanelCount() ? &V.Outputs[panel] : nullptr;
}

void Changed()
{
    V.PanelsChanged = FlagTrue;
}

// The list cut to its panels, so records past OutputCount do not come back.
void TrimToPanels()
{
    V.Outputs.resize(PanelCount());
}

} // namespace

OutputRecord NewPanel()
{
    OutputRecord o;
    o.Dest = UndefinedChannel;
    o.AlarmState = AlarmStateNormal;
    o.DisplayOptions = DisplayDestinationLabel;
    o.Label = QStringLiteral("None");
    o.Events = { EventRecord {} };
    o.EventCount = 0;
    o.Active = FlagFalse;
    o.NextEvent = 0;
    o.EventHold = 0;
    return o;
}

int PanelCount()
{
    // Either number may be the larger: a count of 5 with 3 records gives 3, and a negative count
    // gives 0.
    return qBound(0, int(V.OutputCount), int(V.Outputs.size()));
}

int ClampPanel(int panel)
{
    // The inner qMax keeps the upper bound from being -1 for an empty list. With 5 panels, 9
    // becomes 4.
    return qBound(0, panel, qMax(PanelCount() - 1, 0));
}

bool CanAddPanel()
{
    return PanelCount() < PanelLimit;
}

bool CanRemovePanel()
{
    // The last remaining panel cannot be removed.
    return PanelCount() > 1;
}

int AddPanel()
{
    if (!CanAddPanel())
        return ClampPanel(PanelCount() - 1);
    // Without this, a count of 3 with 5 records would put the new panel at index 5, behind two
    // leftover records, instead of at 3.
    TrimToPanels();
    V.Outputs.append(NewPanel());
    V.OutputCount = qint16(V.Outputs.size());
    Changed();
    return PanelCount() - 1;
}

int InsertPanel(int panel)
{
    if (!CanAddPanel())
        return ClampPanel(panel);
    TrimToPanels();
    panel = ClampPanel(panel);
    // The new panel takes this index and the given panel moves one place up.
    V.Outputs.insert(panel, NewPanel());
    V.OutputCount = qint16(V.Outputs.size());
    Changed();
    return panel;
}

int RemovePanel(int panel)
{
    if (!CanRemovePanel())
        return ClampPanel(panel);
    TrimToPanels();
    V.Outputs.remove(ClampPanel(panel));
    V.OutputCount = qint16(V.Outputs.size());
    Changed();
    // Clamped again with the new count: removing index 4 of 5 gives 3, while removing index 1
    // gives 1, the panel that followed.
    return ClampPanel(panel);
}

int StepPanel(PanelStep step, int panel)
{
    const int last = qMax(PanelCount() - 1, 0);
    panel = ClampPanel(panel);
    switch (step) {
    case PanelStep::Start: return 0;
    case PanelStep::Back: return qMax(panel - 1, 0);
    case PanelStep::Forward: return qMin(panel + 1, last);
    case PanelStep::End: return last;
    }
    return panel;
}

int OutputEntryOf(qint16 dest, int entries)
{
    // entries includes "Undefined" at 0, so with 9 entries 8 is the highest output that can be
    // shown.
    return dest >= 1 && dest < entries ? dest : 0;
}

void ChooseOutput(int panel, int entry)
{
    OutputRecord* o = Panel(panel);
    if (!o)
        return;
    // Entry 0, -1 for no selection, and numbers from UndefinedChannel up all become
    // UndefinedChannel, which also keeps the cast within range.
    const qint16 dest = entry >= 1 && entry < UndefinedChannel ? qint16(entry) : UndefinedChannel;
    // Compared before the store below, so choosing the same output again marks nothing.
    if (o->Dest != dest)
        Changed();
    o->Dest = dest;
    if (dest != UndefinedChannel)
        o->Active = FlagTrue;
}

void ChooseDisplayOption(int panel, int option)
{
    OutputRecord* o = Panel(panel);
    if (!o || option < DisplayDestinationLabel || option > DisplayCustomLabel)
        return;
    if (o->DisplayOptions != option)
        Changed();
    o->DisplayOptions = qint16(option);
}

void StoreLabel(int panel, const QString& label)
{
    OutputRecord* o = Panel(panel);
    if (!o)
        return;
    if (o->Label != label)
        Changed();
    o->Label = label;
}
