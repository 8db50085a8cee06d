#include "platform/Timer.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

// The offscreen platform reports window operations it cannot do (raise,
// size hints); they are expected headless and only clutter the test log.
void quietMessageHandler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("does not support")))
        return;
    fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

// Every test executable runs headless with one application object.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Properties over random values run from a fixed seed unless told
    // another (TUTOR_PROPERTY_SEED), so that a run is repeatable.
    if (qEnvironmentVariableIsEmpty("RC_PARAMS")) {
        const QByteArray seed = qEnvironmentVariableIsEmpty("TUTOR_PROPERTY_SEED") ? QByteArray("20261215")
                                                                                  : qgetenv("TUTOR_PROPERTY_SEED");
        qputenv("RC_PARAMS", "seed=" + seed);
    }
    qInstallMessageHandler(quietMessageHandler);
    // Tests step timers with fire() alone: a clock tick arriving late on a
    // busy machine would step a window between two checks.
    Timer::holdClock(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
