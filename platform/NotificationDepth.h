#pragma once

// Counts how deeply a control's notification runs inside its own handlers.
// A handler may write its own control again (and so raise the notification
// again, as a label's change handler does when it corrects its value); the
// count stops a handler that always does so from recursing without end.
class NotificationDepth {
public:
    static constexpr int MaxDepth = 16;

    // Runs the notification unless it is already nested MaxDepth deep;
    // returns whether it ran.
    template <typename Notify>
    bool run(Notify&& notify)
    {
        if (m_depth >= MaxDepth)
            return false;
        ++m_depth;
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{m_depth};
        notify();
        return true;
    }

    int depth() const { return m_depth; }

private:
    int m_depth = 0;
};
