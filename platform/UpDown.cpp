/*
 * Stacks two arrow buttons that share the widget's whole area and passes their clicks on as its
 * own signals, whether the user or the program presses them.
 */
#include "platform/UpDown.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* arrowButton(Qt::ArrowType arrow)
{
    auto* button = new QToolButton;
    button->setArrowType(arrow);
    // Holding an arrow down repeats clicked(), so one long press emits upClicked() or
    // downClicked() many times.
    button->setAutoRepeat(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

} // namespace

UpDown::UpDown(QWidget* parent)
    : QWidget(parent)
    , m_up(arrowButton(Qt::UpArrow))
    , m_down(arrowButton(Qt::DownArrow))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, &UpDown::upClicked);
    connect(m_down, &QToolButton::clicked, this, &UpDown::downClicked);
}

void UpDown::clickUp()
{
    m_up->click();
}

void UpDown::clickDown()
{
    m_down->click();
}
