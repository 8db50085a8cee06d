/*
 * Stands in for a real topic window and keeps a record of how the frame drives it. The constructor
 * builds the controls and a table of three sub-topics; each overridden step then appends a line to
 * calls or copies shared globals such as TextSizeIncrease into fields that tests read later.
 * Drawing and value entry also act on the window, printing text and rewriting captions, so tests
 * can check results as well as order.
 */
#include "FrameTestTopic.h"

#include "library/DrawingState.h"
#include "platform/Services.h"
#include "shell/ShellState.h"

FrameTestTopic::FrameTestTopic(const QString& name, int pairs, int triggers, int16_t formNumber)
    : TopicForm(name, formNumber, QStringLiteral("FRAME TEST"))
{
    createValuePairs(pairs);
    createTriggers(triggers);
    // A row's position is its sub-topic number, since subTopicSetup looks rows up by index. The
    // middle row has a zero mask and empty lists, the case with nothing to offer.
    table = {
        {QStringLiteral("All Buttons."), 31, 2,
         {QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("V"), QStringLiteral("I")},
         {QStringLiteral("Step")}},
        {QStringLiteral("Nothing Offered."), 0, -1, {}, {}},
        {QStringLiteral("Calculations Only."), 40, 0, {QStringLiteral("R")},
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}},
    };
}

void FrameTestTopic::onLoad()
{
    ++loads;
    TopicForm::onLoad();
}

void FrameTestTopic::setDefaults(int subTopic)
{
    calls << QStringLiteral("defaults %1").arg(subTopic);
}

void FrameTestTopic::setValueLabels(int subTopic)
{
    calls << QStringLiteral("labels %1").arg(subTopic);
    InputLabel.forEach([&](int index, Label* label) { label->setCaption(QStringLiteral("value %1").arg(index)); });
    if (atValueLabels)
        atValueLabels();
}

void FrameTestTopic::drawSubTopic(int subTopic)
{
    calls << QStringLiteral("draw %1").arg(subTopic);
    // The snapshot is complete before the message box and the calculations page, so neither can
    // alter what it records.
    Redraw seen;
    seen.subTopic = subTopic;
    seen.zoom = TextSizeIncrease;
    seen.widthTwips = widthTwips();
    seen.heightTwips = heightTwips();
    seen.inputSuppressed = InputSuppressed;
    seen.offsetX = TextOffsetX;
    seen.scaleY = TextScaleY;
    seen.busy = Form::busyPointer();
    seen.onPicture1 = CurrentPicture == Picture1;
    seen.storedMask = ToolbarStateByForm[static_cast<size_t>(formNumber())];
    seen.inputPairCount = InputPairCount;
    seen.pictureScaleHeight = Picture1->scaleHeight();
    redraws << seen;
    if (!message.isEmpty())
        platform::services().messageBoxes->show(message, QStringLiteral("Test."));

    Picture1->setCurrentPoint({10, 10});
    Picture1->print(QStringLiteral("drawing %1").arg(subTopic));
    // The page object lives to the end of the function, so the print through CurrentPicture runs
    // while it exists.
    CalculationsPage page(*this, 120);
    CurrentPicture->print(QStringLiteral("calculation %1").arg(subTopic));
}

void FrameTestTopic::valueEntered(int index, double value)
{
    entered.append({index, value});
    zoomAtEntry = TextSizeIncrease;
    // A window rewrites its own label with the value it took.
    InputLabel.ifPresent(index, [&](Label* label) { label->setCaption(QString::number(value)); });
    // Called last, after the entry is recorded and the label rewritten.
    results();
}

void FrameTestTopic::triggerPressed(int index)
{
    calls << QStringLiteral("trigger %1").arg(index);
    activeAtTrigger = ActiveTopicForm == this;
    zoomAtTrigger = TextSizeIncrease;
}

QStringList FrameTestTopic::notes(int subTopic) const
{
    return {QStringLiteral("First note of %1.").arg(subTopic), QStringLiteral("Second note."), QString(),
            QStringLiteral("Fourth note.")};
}
