#pragma once

class FormRegistry;

// Registers every topic window of the Mathematics chapter.
void registerMathsTopicWindows(FormRegistry& registry);
