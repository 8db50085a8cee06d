/*
 * Computes a loaded voltage divider of two to six series resistors, with a scroll bar that chooses
 * the tapping point. Combo1 sets the number of resistors, and the scroll value is translated into
 * a tap by bands that depend on that number. From the tap follow the two expressions printed in
 * the figure and LowerChainResistance, the sum below the tap. computeResults relies on that stored
 * sum, so it must be renewed whenever the count, the tap or a resistor changes. VScroll1_Change
 * and takeValue do this.
 */
#include "toolbox/TB_VoltsDiv.h"

#include "library/DrawingState.h"
#include "library/Formulas.h"
#include "library/Rounding.h"
#include "library/TextPrinting.h"
#include "library/UnitFormat.h"
#include "platform/Colors.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "shell/ValueEntry.h"
#include "toolbox/CalculatorLayout.h"
#include "toolbox/ResistorCount.h"

#include <QFont>
#include <array>
#include <cmath>

namespace {

constexpr int VoltageIndex = 0;
constexpr int LoadIndex = 1;
// Resistor Rk sits at index k + 1, so the last one in use is at ResistorCount + 1. The same index
// serves buttons, labels and ResistorValues.
constexpr int FirstResistorIndex = 2; // R1; R6 is 7
// So large that it barely alters the chain in parallel with it: 10k beside it still comes to
// practically 10k.
constexpr double OpenCircuit = 1e12;  // ohms, a load not entered
constexpr int ContentBottom = 5295 + 120; // twips: the lowest control and a margin

const QString& seriesExpression()
{
    static const QString text = QStringLiteral("Equivalent value of series resistors");
    return text;
}

// For each count n (2 to 6), the highest scroll value of tapping positions
// 1 to n - 1; the bands are not of equal width.
const std::array<QList<int>, 5>& tapBands()
{
    // With three resistors, scroll values up to 19977 mean the tap below R1 and higher ones the
    // tap below R2. Each list ends at 32767, the scroll bar's maximum, so every position on the
    // bar finds a band.
    static const std::array<QList<int>, 5> bands{{
        {32767},
        {19977, 32767},
        {12970, 24575, 32767},
        {9984, 18175, 24575, 32767},
        {7577, 14336, 21094, 23647, 32767},
    }};
    return bands;
}

// Puts `first` ahead of every other tab stop of the window.
void putFirstInTabOrder(QWidget& window, QWidget& first)
{
    // The stops are collected before any are relinked, because setTabOrder changes the very chain
    // this loop walks. The chain is circular, so the walk ends on returning to the window or on
    // meeting a listed stop again.
    QList<QWidget*> stops;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        if (stops.contains(w))
            break;
        if (w != &first && window.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            stops << w;
    }
    QWidget* previous = &first;
    for (QWidget* stop : stops) {
        QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

// The figure's text: black, size code 6, not bold.
void printFigureText(int x, int y, const QString& text)
{
    PrintText(x, y, text, 0, 6, int16_t(0), 0);
}

QString sumOfResistors(int from, int to)
{
    QStringList names;
    for (int k = from; k <= to; ++k)
        names << QStringLiteral("R%1").arg(k);
    return names.join(QStringLiteral(" + "));
}

} // namespace

TB_VoltsDiv::TB_VoltsDiv()
    : ToolboxForm(QStringLiteral("TB_VoltsDiv"), QStringLiteral("Voltage Divider."), 0)
{
    createControls();
}

void TB_VoltsDiv::createControls()
{
    using calculator::place;
    QFont bold(QStringLiteral("Arial"), 9);
    bold.setBold(true);
    setFont(bold);
    // This window goes without the panel, and the pointer is cleared so that it does not dangle.
    delete Panel3D3;
    Panel3D3 = nullptr;

    place(Frame3D1, {120, 0, 5295, 2055});
    calculator::placePicture(Picture1, {120, 240, 5055, 1695}); // 337 x 113 pixels
    place(Panel3D2, {120, 2160, 5295, 735});
    place(TestInputBox, {120, 120, 4215, 495});
    QFont comic(QStringLiteral("Comic Sans MS"));
    comic.setPointSizeF(8.25);
    comic.setBold(true);
    TestInputBox->setFont(comic);
    place(TestInput, {4440, 240, 735, 375});

    place(Panel3D1, {120, 3000, 3495, 2295});
    for (int row = 1; row <= 2; ++row)
        calculator::addResultRow(*this, row, {120, 120 + 720 * row, 3135, 255}, {120, 360 + 720 * row, 3255, 375});

    place(Frame3D2, {3720, 3000, 1695, 975});
    Frame3D2->setCaption(QStringLiteral("No. Resistors."));
    Combo1 = new ComboBox(Frame3D2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    place(Combo1, {360, 480, 975, 300});
    connect(Combo1, &ComboBox::clicked, this, &TB_VoltsDiv::Combo1_Click);

    InputValues = new Frame(QStringLiteral("Input Values"), this);
    InputValues->setObjectName(QStringLiteral("InputValues"));
    place(InputValues, {5520, 0, 2415, 3975});
    // Slots 2 to 7 carry the captions R1 to R6. All six rows are created once, and Combo1_Click
    // later decides which are visible.
    for (int i = FirstResistorIndex; i <= FirstResistorIndex + 5; ++i) {
        const int top = 360 + 480 * (i - FirstResistorIndex);
        calculator::addValueRow(*this, InputValues, i, {120, top, 495, 375}, {720, top, 1335, 375});
        SelectButton(i)->setCaption(QStringLiteral("R%1").arg(i - 1));
    }
    VScroll1 = new ScrollBar(InputValues);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setMin(0);
    VScroll1->setMax(32767);
    VScroll1->setValue(0);
    VScroll1->setSmallChange(1024);
    VScroll1->setLargeChange(4096);
    place(VScroll1, {2160, 240, 135, 3135});
    // Connected only after the range and start value are set, so those steps do not start a
    // calculation on a half-built window.
    connect(VScroll1, &ScrollBar::changed, this, &TB_VoltsDiv::VScroll1_Change);

    // The frame's value pair: applied voltage and load.
    place(Frame3D3, {3720, 3960, 4215, 1335});
    for (int index = VoltageIndex; index <= LoadIndex; ++index) {
        place(SelectButton(index), {120, 360 + 480 * index, 1815, 375});
        place(InputLabel(index), {2280, 360 + 480 * index, 1815, 375});
    }
    SelectButton(VoltageIndex)->setCaption(QStringLiteral("Applied Voltage"));
    SelectButton(LoadIndex)->setCaption(QStringLiteral("Load value Ohms"));
}

// The load sets up no option: the figure, the example and the count list.
void TB_VoltsDiv::onLoad()
{
    InputSuppressed = -1;
    useFixedFrame();
    setWidthTwips(8010);
    setHeightTwips(5595);
    showForm();
    calculator::growClientHeight(*this, ContentBottom);
    ActiveTopicForm = this;
    ResistorValues.fill(0);
    LoadResistance = 0;
    // Both expressions need a text before VoltageDivider prints them. This one stands until a
    // count and a tap are known.
    ChainExpression = seriesExpression();
    TapExpression = seriesExpression();
    VoltageDivider();
    ExampleText = QStringLiteral("R1 = 5kOhms : R2 = 12kOhms : R3 = 5.6kOhms  V = 100V : Load = 8.2kOhms");
    ActiveInputLabel = TestInputBox;
    CurrentPicture = Picture1;
    resistorcount::fillCountList(*Combo1);
    // The voltage and load wait for the first resistor value.
    SelectButton.forEach([](int, CommandButton* button) { button->setEnabled(false); });
    // Must come after the buttons are disabled, because Combo1_Click enables those of the shown
    // resistors again. It also needs the filled list, from which the count is read.
    Combo1->setListIndex(0); // two resistors, through Combo1_Click
}

void TB_VoltsDiv::VoltageDivider()
{
    CurrentPicture = Picture1;
    // The figure is drawn at the base text size whatever the zoom step.
    const double saved = static_cast<double>(roundHalfEven(TextSizeIncrease));
    // Shared drawing state, so each path out of this method has to restore it; otherwise later
    // text would lose the zoom step.
    TextSizeIncrease = 0;
    Frame3D1->setCaption(QStringLiteral("Voltage Tap for Resistors Connected in Series."));
    setWidthTwips(8070);
    putFirstInTabOrder(*this, *TestInput);
    // Covers the whole 337 by 113 pixel picture, so that the previous expressions do not show
    // through the new ones.
    Picture1->filledBox(QPointF(0, 0), QPointF(337, 113), platform::buttonFace());

    printFigureText(10, 20, QStringLiteral("Total Resistance = ") + ChainExpression);
    printFigureText(10, 47, QStringLiteral("|| shorthand for parallel connection."));
    PrintFraction(10, 70, 6, QStringLiteral("Total Current (I)"), 0, -1, QStringLiteral("Applied Voltage"),
                  QStringLiteral("Total Resistance"), int16_t(0));
    printFigureText(10, 90, QStringLiteral("Voltage at tapping point = ") + TapExpression + QStringLiteral(" \u00D7 I"));
    // The zoom step returns as a whole number, rounded half to even.
    TextSizeIncrease = saved;
}

// Gives the number of resistors above the tap, or 0 if the count is unsupported or the scroll
// value exceeds the last band. For example, three resistors and a scroll value of 20000 give 2.
int TB_VoltsDiv::tapPosition(int resistorCount, int scrollValue)
{
    if (resistorCount < resistorcount::MinResistors || resistorCount > resistorcount::MaxResistors)
        return 0;
    const QList<int>& bands = tapBands()[static_cast<size_t>(resistorCount - resistorcount::MinResistors)];
    for (int a = 1; a <= bands.size(); ++a) {
        if (scrollValue <= bands[a - 1])
            return a;
    }
    return 0;
}

void TB_VoltsDiv::setExpressions(int a)
{
    const int n = ResistorCount;
    // Without a valid tap the previous texts stay. At least one resistor must lie on each side of
    // the tap.
    if (a < 1 || a >= n)
        return;
    // One resistor below the tapping point stands alone beside the load.
    const QString lower = a + 1 == n ? QStringLiteral("R%1").arg(n)
                                     : QStringLiteral("(") + sumOfResistors(a + 1, n) + QStringLiteral(")");
    // For n = 3 and a = 1 this gives "((R2 + R3) || Rload)", and the whole chain becomes "R1 +
    // ((R2 + R3) || Rload)".
    TapExpression = QStringLiteral("(") + lower + QStringLiteral(" || Rload)");
    ChainExpression = sumOfResistors(1, a) + QStringLiteral(" + ") + TapExpression;
}

double TB_VoltsDiv::lowerChainForScroll() const
{
    const int a = tapPosition(ResistorCount, VScroll1->value());
    double sum = 0;
    // The first resistor below tap a is R(a + 1), in slot a + 2. With a = 0 the sum covers the
    // entire chain.
    for (int slot = a + FirstResistorIndex; slot <= ResistorCount + 1 && slot < static_cast<int>(ResistorValues.size());
         ++slot)
        sum += ResistorValues[static_cast<size_t>(slot)];
    return sum;
}

void TB_VoltsDiv::VScroll1_Change()
{
    // The order matters: the expressions must be new before the figure is drawn, and the lower
    // chain before Proc_1 computes with it.
    setExpressions(tapPosition(ResistorCount, VScroll1->value()));
    LowerChainResistance = lowerChainForScroll();
    VoltageDivider();
    Proc_1();
}

void TB_VoltsDiv::Combo1_Click()
{
    ResistorCount = resistorcount::countFromList(*Combo1);
    // The count must be stored first, since the same scroll value can mean another tap: 15000 is
    // tap 1 with three resistors but tap 2 with four.
    VScroll1_Change();
    // Hidden resistors keep their values for when they show again.
    for (int i = FirstResistorIndex; i <= FirstResistorIndex + 5; ++i) {
        const bool shown = i <= ResistorCount + 1;
        SelectButton.ifPresent(i, [&](CommandButton* button) {
            button->setVisible(shown);
            if (shown)
                button->setEnabled(true);
        });
        InputLabel.ifPresent(i, [&](Label* label) { label->setVisible(shown); });
    }
    // The bar grows by one row height of 480 twips for each resistor, from 1215 for two to 3135
    // for six.
    calculator::place(VScroll1, {2160, 240, 135, 480 * ResistorCount + 255});
    Proc_1();
}

void TB_VoltsDiv::beforeValueEntry(int /*index*/)
{
    // Brings the figure, the lower chain and the results into line with the scroll bar before a
    // value is entered.
    VScroll1_Change();
}

QString TB_VoltsDiv::valueKind(int index) const
{
    return index == VoltageIndex ? QStringLiteral("Positive Voltage.") : QStringLiteral("Resistance.");
}

void TB_VoltsDiv::afterValueButton(int /*index*/)
{
    Proc_1();
}

QString TB_VoltsDiv::takeValue(int index, double value)
{
    QString text;
    if (index == VoltageIndex) {
        AppliedVoltage = value;
        text = calculator::valueLabelText(*this, index, value, FormatVoltage);
    } else if (index == LoadIndex) {
        LoadResistance = value;
        text = calculator::valueLabelText(*this, index, value, FormatResistance);
    } else if (index >= FirstResistorIndex && index < static_cast<int>(ResistorValues.size())) {
        ResistorValues[static_cast<size_t>(index)] = value;
        text = calculator::valueLabelText(*this, index, value, FormatResistance);
        // Any resistor value unlocks these two buttons, which onLoad disabled.
        SelectButton(VoltageIndex)->setEnabled(true);
        SelectButton(LoadIndex)->setEnabled(true);
    }
    // The lower chain follows the new value; the figure stays as it is.
    LowerChainResistance = lowerChainForScroll();
    return text;
}

QList<ToolboxResult> TB_VoltsDiv::computeResults()
{
    double total = 0;
    for (int slot = FirstResistorIndex; slot <= ResistorCount + 1; ++slot)
        total += ResistorValues[static_cast<size_t>(slot)];
    // The substitute is stored in the member, so later calculations keep using it until a load is
    // entered or the window loads again.
    if (LoadResistance == 0)
        LoadResistance = OpenCircuit;
    // A step that fails (an overflow, a zero chain) leaves its working value at 0.
    auto finiteOrZero = [](double value) { return std::isfinite(value) ? value : 0.0; };
    const double lower = LowerChainResistance;
    const double parallel = finiteOrZero(LoadResistance * lower / (LoadResistance + lower));
    // Swaps the bare lower part for its parallel value with the load. For R1 = 5k, R2 = 12k, R3 =
    // 5.6k, a load of 8.2k and tap 1, the lower 17.6k becomes about 5.59k and the chain 10.59k. At
    // 100 V that gives 9.44 mA and about 52.8 V at the tap.
    const double chain = finiteOrZero(total - lower + parallel);
    const double current = chain != 0 ? finiteOrZero(AppliedVoltage / chain) : 0.0;
    const double tapVoltage = finiteOrZero(parallel * current);

    // A value that does not fit a single leaves its label as it was.
    auto shown = [this](int row, double value, calculator::UnitFormatter formatter) {
        const Label* label = Resultvalue(row);
        return calculator::formatted(value, formatter).value_or(label ? label->caption() : QString());
    };
    return {{QStringLiteral("Total chain resistance"), shown(0, chain, FormatResistance)},
            {QStringLiteral("Total Current "), shown(1, current, FormatCurrent)},
            {QStringLiteral("Voltage at tapping point "), shown(2, tapVoltage, FormatVoltage)}};
}

ToolboxResult TB_VoltsDiv::computeResult()
{
    // Returns just the first of the three rows; Proc_1 takes the full list from computeResults.
    return computeResults().value(0);
}

void TB_VoltsDiv::Proc_1()
{
    // Lifted only while the results are shown, then set back to -1, the state onLoad establishes.
    // This override shows all three rows itself and does not call the base class version.
    InputSuppressed = 0;
    calculator::showResults(*this, computeResults());
    ActiveTopicForm = this;
    InputSuppressed = -1;
}
