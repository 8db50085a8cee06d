#pragma once

#include "shell/TopicForm.h"

#include <QVector>
#include <functional>
#include <utility>

// A small topic window for testing the frame.  Its three sub-topics differ
// in toolbar mask, value pairs and action buttons; it records what the
// frame made it do and the shared state at each step.
class FrameTestTopic : public TopicForm {
public:
    static constexpr int16_t Number = 137;

    // The shared state as the drawing procedure saw it.
    struct Redraw {
        int subTopic = 0;
        double zoom = 0;
        int widthTwips = 0;
        int heightTwips = 0;
        int16_t inputSuppressed = 0;
        int16_t offsetX = 0;
        double scaleY = 0;
        bool busy = false;
        bool onPicture1 = false;
        int32_t storedMask = 0;
        int16_t inputPairCount = 0;
        double pictureScaleHeight = 0;
    };

    explicit FrameTestTopic(const QString& name = QStringLiteral("FrameTest"), int pairs = 4, int triggers = 3,
                            int16_t formNumber = Number);

    QVector<SubTopicSetup> table;
    QStringList kinds = {QStringLiteral("Resistance."), QStringLiteral("Voltage."), QStringLiteral("Current."),
                         QStringLiteral("Power.")};
    int16_t offset = 60;
    int16_t resting = 0;
    bool graph = false;
    QString message; // shown in a message box by every drawing when set

    QStringList calls;                       // "defaults 0", "labels 0", "draw 0", "trigger 1"
    bool activeAtTrigger = false;            // ActiveTopicForm was this window in triggerPressed
    double zoomAtTrigger = -1;                // TextSizeIncrease in triggerPressed
    double zoomAtEntry = -1;                  // TextSizeIncrease in valueEntered
    QVector<Redraw> redraws;
    QVector<std::pair<int, double>> entered; // value button, value
    int loads = 0;
    // Runs inside setValueLabels, to look at the state at that point.
    std::function<void()> atValueLabels;

protected:
    int subTopicCount() const override { return static_cast<int>(table.size()); }
    SubTopicSetup subTopicSetup(int subTopic) const override { return table.value(subTopic); }
    void setDefaults(int subTopic) override;
    void setValueLabels(int subTopic) override;
    void drawSubTopic(int subTopic) override;
    QString valueKind(int index) const override { return kinds.value(index); }
    void valueEntered(int index, double value) override;
    void triggerPressed(int index) override;
    QStringList notes(int subTopic) const override;
    int16_t drawingOffset(int) const override { return offset; }
    int16_t restingOffset() const override { return resting; }
    bool fillsGraphWindow() const override { return graph; }
    void onLoad() override;
};
