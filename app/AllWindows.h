#pragma once

class FormRegistry;

// Registers every window of the program with the registry, folder by
// folder, as the program does at start: the gallery and the robustness test
// use it so that they see every window the program has.
void registerAllWindows(FormRegistry& registry);
