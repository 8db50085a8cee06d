/*
 * Sets up a window in which a single slider drives every figure: it builds the slider and its
 * prompt label, lists five sub-topics and gives each one a slider range and start value. Rows and
 * Ranges are matched by position, and the drawing code switches on the same index, so an entry
 * added or moved in one must be followed in the others. Proc_1 loads the range first and then runs
 * the base set-up; after that, slider signals call results() to redraw.
 */
#include "topics/maths/AnglesParallel.h"

#include "contents/FormNumbers.h"
#include "platform/Label.h"
#include "platform/Slider.h"
#include "platform/Twips.h"

#include <QFont>
#include <QSignalBlocker>
#include <array>

namespace {

constexpr int16_t Number = formNumberOf("AnglesParallel");

// Print and copy only: the window writes no notes and no calculations.
constexpr int16_t Toolbar = toolbar::Print | toolbar::Copy;

const SubTopicRow<AnglesParallel> Rows[] = {
    {.title = "Angle Names.", .lastPair = -1, .toolbarMask = Toolbar},
    {.title = "Vertically Opposite Angles.", .lastPair = -1, .toolbarMask = Toolbar},
    {.title = "Alternate Angles.", .lastPair = -1, .toolbarMask = Toolbar},
    {.title = "Corresponding Angles.", .lastPair = -1, .toolbarMask = Toolbar},
    {.title = "Supplementary Angles.", .lastPair = -1, .toolbarMask = Toolbar},
};

// Each entry is minimum, maximum, start. Sub-topics 2 and 4 show the angle 180 less the slider, so
// a range of 10 to 90 here appears as 170 down to 90.
constexpr std::array<AnglesParallel::SliderRange, 5> Ranges = {{
    {0, 360, 45},
    {20, 75, 48},
    {10, 90, 50},
    {10, 90, 50},
    {10, 90, 50},
}};

QRect rectFromTwips(int left, int top, int width, int height)
{
    // A measure that cannot be converted becomes 0 pixels.
    const auto px = [](int twips) { return platform::pixelsFromTwips(twips).value_or(0); };
    return {px(left), px(top), px(width), px(height)};
}

} // namespace

AnglesParallel::AnglesParallel()
    : SubTopicTableForm(QStringLiteral("AnglesParallel"), Number, QStringLiteral("ANGLES AND PARALLELS"))
{
    Slider1 = new Slider(Panel3D1);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setGeometry(rectFromTwips(6840, 240, 3495, 255));
    Slider1->setSmallChange(1);
    Slider1->setLargeChange(5);
    // Dragging the pointer or clicking the track redraws with the new angle.
    runHandler(Slider1, &Slider::scrolled, [this] { results(); });
    runHandler(Slider1, &Slider::changed, [this] { results(); });

    Label1 = new Label(QStringLiteral("Label1"), Panel3D1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rectFromTwips(6840, 600, 3495, 255));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(QFont(QStringLiteral("Arial"), 9));
}

std::span<const SubTopicRow<AnglesParallel>> AnglesParallel::subTopicRows() const
{
    return Rows;
}

AnglesParallel::SliderRange AnglesParallel::sliderRange(int subTopic)
{
    return subTopic >= 0 && subTopic < static_cast<int>(Ranges.size()) ? Ranges[static_cast<std::size_t>(subTopic)]
                                                                      : SliderRange{0, 360, 45};
}

// Each set-up puts the slider back to the sub-topic's range and start
// angle; that is no move of the user's, so it draws once, in the frame's
// set-up.
void AnglesParallel::Proc_1()
{
    const int sub = subTopic();
    if (sub >= 0 && sub < static_cast<int>(Ranges.size())) {
        const SliderRange range = sliderRange(sub);
        // A signal from any of the three setters would call results() with the range half loaded.
        // The blocker ends with this block, so signals work again before the base set-up runs.
        const QSignalBlocker quiet(Slider1);
        Slider1->setMin(range.minimum);
        Slider1->setMax(range.maximum);
        Slider1->setValue(range.start);
    }
    SubTopicTableForm::Proc_1();
}
