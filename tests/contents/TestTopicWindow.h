#pragma once

#include "shell/TopicForm.h"

#include <QString>
#include <QVector>

// A small topic window registered under a real topic window's name: it
// takes that window's form number and number of sub-topics, prints its name
// and sub-topic on its drawing area, and records what it was asked to do.
class TestTopicWindow : public TopicForm {
public:
    explicit TestTopicWindow(const QString& name);

    // The sub-topic each Proc_1 found selected, in order.
    QVector<int> setUps;
    int loads = 0;

    // How many sub-topics the named topic has in the contents.
    static int subTopicsOf(const QString& name);

protected:
    int subTopicCount() const override { return m_subTopics; }
    SubTopicSetup subTopicSetup(int subTopic) const override;
    void drawSubTopic(int subTopic) override;
    void onLoad() override;

public:
    void Proc_1() override;

private:
    int m_subTopics;
};
