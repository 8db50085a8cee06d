/*
 * Drives the platform controls through their public calls and signals, without needing an event
 * loop. Each test builds controls on the stack or under a parent window, connects lambdas that
 * count or record signals, then compares the records with the state the control reports. Two rules
 * recur: a program's own changes raise the same signals as a user's, and a call that is refused
 * leaves the old state in place. Within a test the order of calls matters, because the counts add
 * up and the later checks build on earlier ones.
 */
#include "platform/CheckBox.h"
#include "platform/ChildPlacement.h"
#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/ControlArray.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/OptionButton.h"
#include "platform/PictureBox.h"
#include "platform/Panel.h"
#include "platform/ScrollBar.h"
#include "platform/Slider.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"
#include "platform/UpDown.h"

#include <QAccessible>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QSlider>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace {

// ---- Control arrays ----------------------------------------------------

class ControlArrayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Elements 0, 1 and 3: a window whose array has a gap and no 2.
        for (int i : {0, 1, 3})
            SelectButton.add(i, new CommandButton(QStringLiteral("Button %1").arg(i), &window));
    }

    // The window is the parent of the buttons and is declared before the array, so the array is
    // torn down first and the window then deletes whichever buttons are left.
    QWidget window;
    ControlArray<CommandButton> SelectButton{QStringLiteral("SelectButton")};
};

// A gap, a negative index and an index past the last element all give nullptr instead of failing.
// ifPresent returns whether it ran its callable, so a caller can treat a missing element as
// nothing to do. count() is the number of elements, not the highest index plus one: indexes 0, 1
// and 3 give 3, not 4.
TEST_F(ControlArrayTest, MissingElementIsASkippedStep)
{
    EXPECT_EQ(SelectButton(2), nullptr);
    EXPECT_EQ(SelectButton.at(-1), nullptr);
    EXPECT_EQ(SelectButton(7), nullptr);
    bool ran = false;
    EXPECT_FALSE(SelectButton.ifPresent(2, [&](CommandButton*) { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(SelectButton.ifPresent(3, [](CommandButton* b) { b->setCaption(QStringLiteral("Three")); }));
    EXPECT_EQ(SelectButton(3)->caption(), QStringLiteral("Three"));
    EXPECT_EQ(SelectButton.count(), 3);
}

TEST_F(ControlArrayTest, DestroyedElementCountsAsMissing)
{
    // The button is deleted behind the array's back, with no call to remove it. The array has to
    // notice by itself: lookup gives nullptr, the count drops from 3 to 2, and forEach goes from 0
    // straight to 3.
    delete SelectButton(1);
    EXPECT_EQ(SelectButton(1), nullptr);
    EXPECT_FALSE(SelectButton.contains(1));
    EXPECT_EQ(SelectButton.count(), 2);
    QList<int> seen;
    SelectButton.forEach([&](int index, CommandButton*) { seen << index; });
    EXPECT_EQ(seen, (QList<int>{0, 3}));
}

TEST_F(ControlArrayTest, OneHandlerReceivesTheIndexOfTheElement)
{
    QList<int> clicked;
    // The handler gets the index given to add(), not the position among the existing elements: the
    // button at index 3 is the third one, yet it reports 3. The clicks are made in the order 3, 0
    // so that the recorded list also proves the order of delivery.
    SelectButton.connectEach(&CommandButton::clicked, &window, [&](int index) { clicked << index; });
    SelectButton(3)->click();
    SelectButton(0)->click();
    EXPECT_EQ(clicked, (QList<int>{3, 0}));
}

TEST_F(ControlArrayTest, ElementIsFoundByNameFromItsWindow)
{
    // The lookup has only the window and the array's name to go on, not the array object. The four
    // calls cover a hit, a gap in the array, a name no array has, and a null window; the last
    // three give nullptr.
    EXPECT_EQ(findArrayElement<CommandButton>(&window, QStringLiteral("SelectButton"), 3), SelectButton(3));
    EXPECT_EQ(findArrayElement<CommandButton>(&window, QStringLiteral("SelectButton"), 2), nullptr);
    EXPECT_EQ(findArrayElement<CommandButton>(&window, QStringLiteral("InputLabel"), 0), nullptr);
    EXPECT_EQ(findArrayElement<CommandButton>(nullptr, QStringLiteral("SelectButton"), 0), nullptr);
}

// ---- Sliders and scroll bars -------------------------------------------

struct RangeCounts {
    int changed = 0;
    int scrolled = 0;
    int pressed = 0;
};

// Signals sent before this call are not counted, so a test can set up its control first and start
// from zero. The lambdas hold counts by reference, so the caller's struct must still exist
// whenever the control signals.
void count(RangeControl& control, RangeCounts& counts)
{
    QObject::connect(&control, &RangeControl::changed, [&counts] { ++counts.changed; });
    QObject::connect(&control, &RangeControl::scrolled, [&counts] { ++counts.scrolled; });
    QObject::connect(&control, &RangeControl::pressed, [&counts] { ++counts.pressed; });
}

TEST(SliderTest, ProgramSettingTheValueRaisesChange)
{
    Slider slider;
    RangeCounts counts;
    count(slider, counts);
    // The counters are already connected here, and the total is still 1 after setValue, so setting
    // the maximum without moving the value reports no change.
    slider.setMax(47);
    slider.setValue(23);
    EXPECT_EQ(slider.value(), 23);
    EXPECT_EQ(counts.changed, 1);
    slider.setValue(23); // no move, no change
    EXPECT_EQ(counts.changed, 1);
    EXPECT_EQ(counts.scrolled, 0);
    EXPECT_EQ(counts.pressed, 0);
}

TEST(SliderTest, SmallerRangeBringsTheValueInAndReportsTheChange)
{
    Slider slider;
    slider.setMax(16000);
    slider.setTickFrequency(1600);
    // The value is set before the counters are connected, so only the change forced by the smaller
    // range is counted.
    slider.setValue(8000);
    RangeCounts counts;
    count(slider, counts);
    // The old value 8000 lies above the new maximum, so it is pulled down to 4700 and that move is
    // reported once. The tick frequency belongs to neither the value nor the range and stays at
    // 1600.
    slider.setMax(4700);
    EXPECT_EQ(slider.value(), 4700);
    EXPECT_EQ(counts.changed, 1);
    EXPECT_EQ(slider.tickFrequency(), 1600);
    // Values outside the range are clamped, not refused: -5 becomes the minimum, 0.
    slider.setValue(-5);
    EXPECT_EQ(slider.value(), 0);
}

TEST(SliderTest, DragScrollsAndChangesOnceWhenLetGo)
{
    Slider slider;
    slider.setMax(100);
    RangeCounts counts;
    count(slider, counts);
    // The drag is played on the QSlider inside the control, since that is where Qt handles the
    // thumb. The ASSERT stops the test before a null pointer would be used.
    QSlider* inner = slider.findChild<QSlider*>();
    ASSERT_NE(inner, nullptr);

    // While the slider is down, each new position counts as one scroll, and the change is held
    // back until release. The positions 30 and 60 therefore give two scrolls and no change, then
    // one change when the thumb is let go.
    inner->setSliderDown(true);
    inner->setSliderPosition(30);
    inner->setSliderPosition(60);
    EXPECT_EQ(counts.scrolled, 2);
    EXPECT_EQ(counts.changed, 0);
    EXPECT_EQ(slider.value(), 60); // the scroll handler reads where the thumb is
    inner->setSliderDown(false);
    EXPECT_EQ(counts.changed, 1);
    EXPECT_EQ(slider.value(), 60);
}

TEST(ScrollBarTest, StartsOverTheFullRangeAndReportsProgramChanges)
{
    ScrollBar bar;
    EXPECT_EQ(bar.min(), 0);
    EXPECT_EQ(bar.max(), 32767);
    RangeCounts counts;
    count(bar, counts);
    // 20000 fits the default range of 0 to 32767, so it is taken without setting a maximum first.
    bar.setValue(20000);
    EXPECT_EQ(counts.changed, 1);
    EXPECT_EQ(bar.value(), 20000);
}

// ---- Lists ---------------------------------------------------------------

TEST(ComboBoxTest, ProgrammaticSelectionRaisesClick)
{
    ComboBox combo;
    int clicks = 0;
    QObject::connect(&combo, &ComboBox::clicked, [&] { ++clicks; });
    for (const char* entry : {"2", "3", "4", "5", "6"})
        combo.addItem(QString::fromLatin1(entry));
    EXPECT_EQ(combo.listIndex(), -1); // filling selects nothing
    EXPECT_EQ(clicks, 0);

    // Unlike a slider set to its present value, selecting the entry that is already selected
    // raises the click again, so the count goes from 1 to 2.
    EXPECT_TRUE(combo.setListIndex(0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo.text(), QStringLiteral("2"));
    EXPECT_TRUE(combo.setListIndex(0)); // the entry already selected
    EXPECT_EQ(clicks, 2);

    // Five entries have the indexes 0 to 4, so 5 is one past the end, and -2 lies below the -1
    // that means no selection. Both are refused, and index 0 stays selected without a click.
    EXPECT_FALSE(combo.setListIndex(5));
    EXPECT_FALSE(combo.setListIndex(-2));
    EXPECT_EQ(combo.listIndex(), 0);
    // -1 is a valid index that clears the selection. It succeeds but raises no click, and the
    // entries themselves stay.
    EXPECT_TRUE(combo.setListIndex(-1));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(combo.listCount(), 5);
}

TEST(ComboBoxTest, ClickHandlerSeesTheNewSelection)
{
    ComboBox combo;
    combo.addItems({QStringLiteral("Brown"), QStringLiteral("Red"), QStringLiteral("Gold")});
    QStringList seen;
    // The handler reads text() while the signal is being delivered, so the selection must be
    // updated before the click is raised. Otherwise the list would lag one entry behind; indexes 2
    // and 1 must give Gold, then Red.
    QObject::connect(&combo, &ComboBox::clicked, [&] { seen << combo.text(); });
    combo.setListIndex(2);
    combo.setListIndex(1);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Gold"), QStringLiteral("Red")}));
}

TEST(ListBoxTest, SortedListKeepsAlphabeticalOrderWithItemData)
{
    ListBox list;
    // Sorting is switched on while the list is empty, so each entry goes to its place as it is
    // added.
    list.setSorted(true);
    int clicks = 0;
    QObject::connect(&list, &ListBox::clicked, [&] { ++clicks; });
    list.addEntry(QStringLiteral("Ohm's Law"), 40);
    list.addEntry(QStringLiteral("capacitors"), 12);
    list.addEntry(QStringLiteral("AC Theory"), 81);
    list.addEntry(QStringLiteral("Capacitors"), 13);

    ASSERT_EQ(list.listCount(), 4);
    // The order ignores case, and an equal entry goes after the one already there: "capacitors"
    // was added before "Capacitors" and stays ahead of it.
    EXPECT_EQ(list.list(0), QStringLiteral("AC Theory"));
    EXPECT_EQ(list.list(1), QStringLiteral("capacitors"));
    EXPECT_EQ(list.list(2), QStringLiteral("Capacitors"));
    EXPECT_EQ(list.list(3), QStringLiteral("Ohm's Law"));
    // The number travels with its text: 81 was added third but is found at index 0. An index
    // without an entry, such as 9, gives 0, so a result of 0 alone does not prove that the entry
    // exists.
    EXPECT_EQ(list.itemData(0), 81);
    EXPECT_EQ(list.itemData(3), 40);
    EXPECT_EQ(list.itemData(9), 0);
    EXPECT_EQ(clicks, 0);

    EXPECT_TRUE(list.setListIndex(2));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.itemData(list.listIndex()), 13);
    // This removes the selected entry. Three entries remain, with indexes 0 to 2, so selecting 3
    // is refused afterwards.
    list.removeEntry(2);
    EXPECT_EQ(clicks, 1); // removing entries is no choice
    EXPECT_FALSE(list.setListIndex(3));
}

TEST(ListBoxTest, UnsortedListKeepsTheOrderAdded)
{
    ListBox list;
    // Without setSorted the list keeps the order of insertion, and the data argument may be left
    // out.
    list.addEntry(QStringLiteral("b"));
    list.addEntry(QStringLiteral("a"));
    EXPECT_EQ(list.list(0), QStringLiteral("b"));
    EXPECT_EQ(list.list(1), QStringLiteral("a"));
}

// ---- Buttons -----------------------------------------------------------

TEST(OptionButtonTest, ProgramChoosingAnOptionRaisesClickAndClearsTheOthers)
{
    // The shared parent is what makes the two buttons one group. It is declared first so that it
    // is destroyed last; otherwise it would try to delete children that live on the stack.
    QWidget frame;
    OptionButton first(QStringLiteral("Current."), &frame);
    OptionButton second(QStringLiteral("Voltage."), &frame);
    QList<int> clicked;
    QObject::connect(&first, &OptionButton::clicked, [&] { clicked << 0; });
    QObject::connect(&second, &OptionButton::clicked, [&] { clicked << 1; });

    first.setValue(true);
    // Choosing the second option clears the first, but the first raises no click for being
    // cleared. The record is therefore 0, 1 with nothing in between.
    second.setValue(true);
    second.setValue(true); // already chosen: no click
    EXPECT_EQ(clicked, (QList<int>{0, 1}));
    EXPECT_FALSE(first.value());
    EXPECT_TRUE(second.value());
}

TEST(CheckBoxTest, ProgramChangingTheValueRaisesClick)
{
    CheckBox box(QStringLiteral("Format y"));
    int clicks = 0;
    QObject::connect(&box, &CheckBox::clicked, [&] { ++clicks; });
    // Only a real change clicks: 0 to 1 counts, 1 to 1 does not, 1 to 0 counts, which makes two.
    // Clearing a check box clicks as well, unlike an option button that loses its choice.
    box.setValue(1);
    box.setValue(1);
    box.setValue(0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(box.value(), 0);
}

TEST(UpDownTest, EachArrowHasItsOwnClick)
{
    UpDown upDown;
    int up = 0, down = 0;
    QObject::connect(&upDown, &UpDown::upClicked, [&] { ++up; });
    QObject::connect(&upDown, &UpDown::downClicked, [&] { ++down; });
    upDown.clickUp();
    upDown.clickUp();
    upDown.clickDown();
    EXPECT_EQ(up, 2);
    EXPECT_EQ(down, 1);
    // A disabled control ignores clicks made by the program too, so the third clickUp leaves the
    // count at 2.
    upDown.setEnabled(false);
    upDown.clickUp();
    EXPECT_EQ(up, 2);
}

// ---- Text boxes --------------------------------------------------------

TEST(TextBoxTest, KeyHandlerDiscardsOrReplacesTypedCharacters)
{
    TextBox box;
    QList<int> keys;
    int enters = 0;
    // The key is passed by reference, and the box uses whatever value the handler leaves in it.
    // The key is recorded before it is altered, so keys holds what was typed and not what was
    // inserted.
    QObject::connect(&box, &TextBox::keyPress, [&](int& key) {
        keys << key;
        if (key == TextBox::KeyEnter)
            ++enters;
        else if (key == 'x')
            key = 0;                 // discarded
        else if (key == 'e')
            key = 'E';               // converted
    });
    // Traced through: 1 is inserted, e becomes E, x is dropped, 5 is added and then removed by the
    // backspace, 6 is added, and Enter inserts nothing. The result is "1E6".
    const QList<int> typed{'1', 'e', 'x', '5', TextBox::KeyBackspace, '6', TextBox::KeyEnter};
    for (int key : typed)
        box.typeKey(key);

    EXPECT_EQ(box.text(), QStringLiteral("1E6"));
    EXPECT_EQ(keys, typed);
    EXPECT_EQ(enters, 1);
}

TEST(TextBoxTest, ChangeComesForTypedAndProgramText)
{
    TextBox box;
    int changes = 0;
    QObject::connect(&box, &TextBox::changed, [&] { ++changes; });
    // Typing 4 is the first change and replacing it with 47 is the second. Setting 47 again alters
    // nothing and is not reported.
    box.typeKey('4');
    box.setText(QStringLiteral("47"));
    box.setText(QStringLiteral("47"));
    EXPECT_EQ(changes, 2);
}

// ---- Timers --------------------------------------------------------------

TEST(TimerTest, TicksOnlyWhileEnabledWithAnInterval)
{
    Timer timer;
    int ticks = 0;
    QObject::connect(&timer, &Timer::tick, [&] { ++ticks; });
    // A new timer is enabled but has an interval of 0, so both conditions must hold before it
    // ticks. fire() raises the tick at once and returns whether it did, so the test never waits
    // for real time.
    EXPECT_TRUE(timer.enabled());
    EXPECT_FALSE(timer.fire()); // interval 0: no ticks
    timer.setInterval(200);
    EXPECT_TRUE(timer.fire());
    timer.setEnabled(false);
    EXPECT_FALSE(timer.fire());
    EXPECT_EQ(ticks, 1);
    // A negative interval is stored as 0, which means no ticks.
    timer.setInterval(-5);
    EXPECT_EQ(timer.interval(), 0);
}

TEST(TimerTest, TickHandlerMayStopItsTimer)
{
    Timer timer;
    timer.setInterval(5000);
    int ticks = 0;
    QObject::connect(&timer, &Timer::tick, [&] {
        ++ticks;
        // The timer is stopped from inside its own tick. That fire() still returns true because
        // its tick took place; only the next one is refused.
        timer.setEnabled(false);
    });
    EXPECT_TRUE(timer.fire());
    EXPECT_FALSE(timer.isRunning());
    EXPECT_FALSE(timer.fire());
    EXPECT_EQ(ticks, 1);
}

// ---- Panels --------------------------------------------------------------

TEST(PanelTest, CaptionIsDrawnOnThePanel)
{
    Panel panel(QStringLiteral("XXXXXXXXXXXX"));
    panel.resize(200, 40);
    // The empty panel has the same size as the captioned one, so a difference between the two
    // images can only come from the caption and not from the dimensions.
    const QImage blank = [] {
        Panel empty;
        empty.resize(200, 40);
        return empty.grab().toImage();
    }();
    EXPECT_NE(panel.grab().toImage(), blank);
    EXPECT_EQ(panel.caption(), QStringLiteral("XXXXXXXXXXXX"));
}

// A caption strip narrowed below its words keeps every word whole: the font
// shrinks until each word fits, and a wide strip keeps its own font.
TEST(PanelTest, NarrowPanelKeepsItsCaptionsWordsWhole)
{
    const QString caption = QStringLiteral("VOLTAGE REGULATION:   Fixed Voltage Regulator.");
    Panel panel(caption);
    panel.setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    panel.resize(400, 70);
    EXPECT_EQ(panel.captionFont().pointSizeF(), 9.0);
    // Both widths are too small for the longest word at 9 points, so the font has to shrink. The
    // metrics are taken after each resize, since the caption font depends on the present width.
    for (const int width : {90, 70}) {
        SCOPED_TRACE(width);
        panel.resize(width, 70);
        const QFontMetricsF metrics(panel.captionFont());
        EXPECT_LT(panel.captionFont().pointSizeF(), 9.0);
        for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            EXPECT_LE(metrics.horizontalAdvance(word), panel.captionRect().width()) << word.toStdString();
    }
}

// ---- Controls inside a drawing area -------------------------------------

TEST(ChildPlacementTest, ControlsArePlacedInTheDrawingsUnits)
{
    // The area becomes the parent of the controls placed in it. It is declared before them so that
    // they are destroyed first and detach themselves, instead of being deleted by their parent.
    PictureBox area;
    area.setPixelSize(1402, 810); // twice the logical size
    area.setScale(0, 0, 701, 405);
    Label pointer;
    // 1402 pixels over 701 units make 2 pixels per unit, and so do 810 over 405. The point (350,
    // 200) thus lands on pixel (700, 400), and logicalPosition turns it back.
    ASSERT_TRUE(placeInPicture(area, pointer, QPointF(350, 200)));
    EXPECT_EQ(pointer.parentWidget(), &area);
    EXPECT_EQ(pointer.pos(), QPoint(700, 400));
    EXPECT_EQ(logicalPosition(area, pointer), QPointF(350, 200));

    Slider slider;
    // With a rectangle the size is scaled like the position: 100, 300, 200 and 20 units become
    // 200, 600, 400 and 40 pixels.
    ASSERT_TRUE(placeInPicture(area, slider, QRectF(100, 300, 200, 20)));
    EXPECT_EQ(slider.geometry(), QRect(200, 600, 400, 40));

    // NaN and 1e300 have no whole pixel position, so the call returns false and the label stays
    // where it was.
    EXPECT_FALSE(placeInPicture(area, pointer, QPointF(std::nan(""), 0)));
    EXPECT_FALSE(placeInPicture(area, pointer, QPointF(1e300, 0)));
    EXPECT_EQ(pointer.pos(), QPoint(700, 400));
}

} // namespace

// A caption with "&" shows as written on every kind of captioned control:
// the "&" is a plain character, not the mark of an access key that would
// vanish and underline the next letter.  What a control shows is read as
// the accessible name, the text Qt draws with its access-key marks taken out.
TEST(CaptionTest, AnAmpersandInACaptionShowsAsWritten)
{
    QWidget parent;
    Frame frame(&parent);
    CommandButton button(&parent);
    OptionButton option(&parent);
    CheckBox check(&parent);
    Label label(&parent);
    // Without an accessible interface this gives an empty string, which matches none of the
    // captions, so the check fails instead of passing unnoticed.
    const auto shown = [](QWidget& control) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    // The captions cover an "&" between spaces, one right before a letter, a double one, which Qt
    // would otherwise draw as a single "&", and one standing alone.
    for (const QString& caption : {QStringLiteral("Impedance Z of R & C."), QStringLiteral("R&L"),
                                   QStringLiteral("&&"), QStringLiteral("&")}) {
        SCOPED_TRACE(caption.toStdString());
        frame.setCaption(caption);
        button.setCaption(caption);
        option.setCaption(caption);
        check.setCaption(caption);
        label.setCaption(caption);
        for (QWidget* control : std::initializer_list<QWidget*>{&frame, &button, &option, &check, &label})
            EXPECT_EQ(shown(*control), caption) << control->metaObject()->className();
        // caption() must return the text exactly as it was set, without any marks added for
        // display.
        EXPECT_EQ(frame.caption(), caption);
        EXPECT_EQ(button.caption(), caption);
        EXPECT_EQ(option.caption(), caption);
        EXPECT_EQ(check.caption(), caption);
        EXPECT_EQ(label.caption(), caption);
    }
    // A caption given when the control is made shows as written too.
    CommandButton made(QStringLiteral("R & C"), &parent);
    EXPECT_EQ(shown(made), QStringLiteral("R & C"));
    Frame framed(QStringLiteral("R & L"), &parent);
    EXPECT_EQ(shown(framed), QStringLiteral("R & L"));
}
