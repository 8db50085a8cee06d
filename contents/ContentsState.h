#pragma once

#include <QString>
#include <array>
#include <cstdint>

// What the contents window keeps for the whole run, whether or not it is
// open: the position last handed to the dispatch, the bounds that the search
// and the paging visit, the range table that maps positions to topics and
// the search texts of the contents index file.

// The last position handed to Contents with show set, headings included; 0
// at start.
extern int16_t ContentsPosition;
// The first and last positions the search and the paging visit (5 and 557),
// set each time the contents window loads.
extern int16_t ContentsFirstPosition;
extern int16_t ContentsLastPosition;

// Range table, indexes 0 to 80: for topic k (1 to 76) the position of its
// heading node and of its first and last sub-topic; heading 77 is the end
// mark 557.
constexpr int RangeTableSize = 81;
constexpr int TopicCount = 76;
extern std::array<int16_t, RangeTableSize> TopicHeadingPosition;
extern std::array<int16_t, RangeTableSize> TopicFirstPosition;
extern std::array<int16_t, RangeTableSize> TopicLastPosition;

// The heading positions of topics 1 to 76 and the end mark.
inline constexpr std::array<int16_t, TopicCount + 1> HeadingPositions = {
    4,   9,   19,  21,  27,  33,  38,  43,  46,  51,  58,  66,  73,  81,  89,  94,  102, 106, 112, 116,
    124, 133, 142, 148, 156, 162, 171, 175, 186, 192, 197, 205, 210, 219, 225, 231, 243, 254, 261, 267,
    274, 280, 282, 291, 298, 305, 311, 318, 328, 339, 358, 369, 384, 390, 397, 401, 407, 416, 425, 435,
    438, 447, 450, 464, 470, 472, 478, 483, 490, 496, 503, 511, 522, 529, 536, 543, 557};
inline constexpr int16_t EndMarkPosition = 557;

// The topic (1 to 76) whose sub-topics hold a position by the fixed heading
// positions, whether or not the range table is filled; 0 for none.
constexpr int fixedTopicOfPosition(int position)
{
    for (int k = 1; k <= TopicCount; ++k) {
        if (HeadingPositions[k - 1] < position && position < HeadingPositions[k])
            return k;
    }
    return 0;
}
// The 0-based sub-topic index of a sub-topic position; -1 for none.
constexpr int fixedSubTopicOfPosition(int position)
{
    const int k = fixedTopicOfPosition(position);
    return k == 0 ? -1 : position - HeadingPositions[k - 1] - 1;
}

// Search texts of positions 0 to 600; 5 to 557 come from the index file.
constexpr int SearchTextSize = 601;
extern std::array<QString, SearchTextSize> SearchText;
// Set once the first load of the contents window has tried to read the
// index file.
extern int16_t IndexFileRead;

// Sets the bounds and fills the range table (the first steps of the contents
// window's load).
void SetContentsBounds();
void FillRangeTable();

// The topic (1 to 76) whose sub-topics hold a position in the range table;
// 0 for a chapter, a heading, the end mark or any other position.
int topicOfPosition(int position);

// Back to the state at program start (tests start from it).
void resetContentsState();
