#pragma once

#include <QStringList>

class FormRegistry;

// Registers every toolbox calculator window.
void registerToolboxWindows(FormRegistry& registry);

// The calculators registered by name that no menu opens, in the order a
// tour of the windows visits them.
const QStringList& calculatorsWithoutMenu();
