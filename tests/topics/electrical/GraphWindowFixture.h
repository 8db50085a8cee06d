#pragma once

#include "support/TopicWindowFixture.h"

#include "platform/Chart.h"
#include "platform/PictureBox.h"
#include "shell/LateBinding.h"
#include "shell/Plotform.h"

#include <algorithm>
#include <string>

// A topic window that fills the graph window: reads its chart and the texts
// of its strip as well.
template <class Window>
class GraphWindowFixture : public TopicWindowFixture<Window> {
protected:
    using TopicWindowFixture<Window>::TopicWindowFixture;
    using TopicWindowFixture<Window>::graphWindow;
    using TopicWindowFixture<Window>::strip;

    Chart* chart() const
    {
        Plotform* graph = graphWindow();
        return graph ? graph->MSChart1 : nullptr;
    }

    // Where the strip's texts start, in the order they were written.
    QList<double> stripPositions() const
    {
        QList<double> xs;
        if (Plotform* graph = graphWindow()) {
            for (const TextLogEntry& entry : graph->Picture1->textLog())
                xs << entry.x;
        }
        return xs;
    }

    // Pairs of strip texts on one line that run into each other, as
    // "first | second", and texts that reach beyond the part of the strip
    // the graph window shows.
    QStringList crowdedStripTexts() const
    {
        QStringList crowded;
        Plotform* graph = graphWindow();
        if (!graph)
            return crowded;
        const QList<TextLogEntry> log = graph->Picture1->textLog();
        const double shown = std::min<double>(graph->Picture1->scaleWidth(), graph->Picture2->width());
        for (const TextLogEntry& a : log) {
            if (!a.visible || a.x + a.width > shown)
                crowded << a.text;
            for (const TextLogEntry& b : log) {
                if (&a != &b && a.y == b.y && a.x < b.x && a.x + a.width > b.x)
                    crowded << a.text + QStringLiteral(" | ") + b.text;
            }
        }
        return crowded;
    }

    static std::string joined(const QStringList& texts) { return texts.join(QLatin1Char('|')).toStdString(); }
};
