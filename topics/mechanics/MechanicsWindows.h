#pragma once

class FormRegistry;

// Registers every topic window of the Mechanics chapter.
void registerMechanicsTopicWindows(FormRegistry& registry);
