/*
 * Keeps an unowned pointer to the port, with a do-nothing one when null.
 */
#include "records/MainWindowPort.h"

namespace {
MainWindowPort nowhere;
MainWindowPort* current = nullptr;
} // namespace

MainWindowPort& MainWindow()
{
    return current ? *current : nowhere;
}

void SetMainWindow(MainWindowPort* port)
{
    current = port;
}
