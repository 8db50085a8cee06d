#pragma once

class FormRegistry;

// Registers the shell's own windows (the splash and about window and the
// shared windows) with the registry.
void registerShellWindows(FormRegistry& registry);
