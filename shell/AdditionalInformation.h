#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The help texts of the Window menu: the "Additional Information" items and
// the acknowledgement, each shown in the notes window.
struct InformationItem {
    int index = 0;            // index of the item in its menu array
    QString menuCaption;
    QString notesCaption;     // caption of the notes window
    QStringList paragraphs;   // TheoryText1 to TheoryText4; missing ones are empty
};

// The ten items of the "Additional Information" submenu, in menu order.
const QVector<InformationItem>& additionalInformationItems();

// The acknowledgement shown by the Window menu's "Acknowledgement" item.
const InformationItem& acknowledgementItem();
