#pragma once

#include <QGroupBox>

// A frame: a captioned border that groups the controls placed in it (option
// buttons in one frame form one group).
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    explicit Frame(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
};
