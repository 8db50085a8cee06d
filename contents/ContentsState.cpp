/*
 * Holds the run-wide contents position, its bounds, the search texts and the table that maps a
 * position to its topic. All of it starts at zero or empty, so FillRangeTable must run before
 * topicOfPosition is used.
 */
#include "contents/ContentsState.h"

int16_t ContentsPosition = 0;
int16_t ContentsFirstPosition = 0;
int16_t ContentsLastPosition = 0;
std::array<int16_t, RangeTableSize> TopicHeadingPosition{};
std::array<int16_t, RangeTableSize> TopicFirstPosition{};
std::array<int16_t, RangeTableSize> TopicLastPosition{};
std::array<QString, SearchTextSize> SearchText;
int16_t IndexFileRead = 0;

void SetContentsBounds()
{
    ContentsFirstPosition = 5;
    ContentsLastPosition = EndMarkPosition;
}

void FillRangeTable()
{
    // Runs one past the last topic because the end mark closes topic 76 in the loop below.
    for (int k = 1; k <= TopicCount + 1; ++k)
        TopicHeadingPosition[k] = HeadingPositions[k - 1];
    for (int k = 1; k <= TopicCount; ++k) {
        // Headings 4 and 9 give topic 1 the positions 5 to 8.
        TopicFirstPosition[k] = static_cast<int16_t>(TopicHeadingPosition[k] + 1);
        TopicLastPosition[k] = static_cast<int16_t>(TopicHeadingPosition[k + 1] - 1);
    }
}

int topicOfPosition(int position)
{
    for (int k = 1; k <= TopicCount; ++k) {
        if (TopicFirstPosition[k] <= position && position <= TopicLastPosition[k])
            return k;
    }
    return 0;
}

void resetContentsState()
{
    ContentsPosition = 0;
    ContentsFirstPosition = 0;
    ContentsLastPosition = 0;
    TopicHeadingPosition.fill(0);
    TopicFirstPosition.fill(0);
    TopicLastPosition.fill(0);
    for (QString& text : SearchText)
        text.clear();
    IndexFileRead = 0;
}
