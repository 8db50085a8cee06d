#pragma once

class FormRegistry;

// Registers every toolbox calculator window.
void registerToolboxWindows(FormRegistry& registry);
