#include "platform/Label.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(Label, EveryCaptionWriteNotifiesAlsoTheSameText)
{
    Label label;
    int changes = 0;
    QObject::connect(&label, &Label::changed, [&] { ++changes; });

    label.setCaption(QStringLiteral("4.7kOhms"));
    label.setCaption(QStringLiteral("4.7kOhms"));
    label.setText(QStringLiteral("4.7kOhms")); // the plain setter too
    label.setCaption(QString());

    EXPECT_EQ(changes, 4);
    EXPECT_EQ(label.caption(), QString());
}

TEST(Label, HandlerThatRewritesItsOwnLabelIsNotifiedAgain)
{
    // An owner's change handler corrects an out-of-range value by writing
    // the label again; the nested write notifies too and sees the new text.
    Label label;
    QStringList seen;
    bool correcting = false;
    QObject::connect(&label, &Label::changed, [&] {
        seen << label.caption();
        if (!correcting && label.caption() == QLatin1String("500")) {
            correcting = true;
            label.setCaption(QStringLiteral("100"));
            correcting = false;
        }
    });

    label.setCaption(QStringLiteral("500"));

    EXPECT_EQ(seen, (QStringList{QStringLiteral("500"), QStringLiteral("100")}));
    EXPECT_EQ(label.caption(), QStringLiteral("100"));
}

TEST(Label, HandlerThatAlwaysRewritesItsLabelStopsInsteadOfOverflowing)
{
    Label label;
    int changes = 0;
    QObject::connect(&label, &Label::changed, [&] {
        ++changes;
        label.setCaption(QString::number(changes));
    });

    label.setCaption(QStringLiteral("start"));

    EXPECT_EQ(changes, NotificationDepth::MaxDepth);
    // The label still takes every write, and a later write notifies again.
    EXPECT_EQ(label.caption(), QString::number(NotificationDepth::MaxDepth));
    changes = 0;
    label.setCaption(QStringLiteral("again"));
    EXPECT_EQ(changes, NotificationDepth::MaxDepth);
}

TEST(Label, CaptionIsPlainText)
{
    Label label;
    label.setCaption(QStringLiteral("<b>R1 < R2</b>"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.caption(), QStringLiteral("<b>R1 < R2</b>"));
}

} // namespace
