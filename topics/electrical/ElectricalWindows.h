#pragma once

class FormRegistry;

// Registers every topic window of the Electrical chapter.
void registerElectricalTopicWindows(FormRegistry& registry);
