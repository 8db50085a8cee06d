#pragma once

#include "platform/LiteralCaption.h"

#include <QGroupBox>

// A frame: a captioned border that groups the controls placed in it (option
// buttons in one frame form one group).
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    explicit Frame(const QString& caption, QWidget* parent = nullptr);

    // The caption as written and shown: an "&" in it is a plain character.
    QString caption() const { return platform::shownCaption(title()); }
    void setCaption(const QString& caption) { setTitle(platform::mnemonicFreeText(caption)); }
};
