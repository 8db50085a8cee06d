#pragma once

#include "platform/QtPrinter.h"

namespace platform {

// A printer whose default printer is a PDF file (A4), for tests and for
// looking at a printout without paper.  A cancelled document leaves no file.
// A PDF file chosen in the print dialog still wins.
class PdfPrinter : public QtPrinter {
public:
    explicit PdfPrinter(const QString& fileName);
    ~PdfPrinter() override;

    QString fileName() const { return m_fileName; }

protected:
    std::unique_ptr<QPrinter> createDevice() override;

private:
    QString m_fileName;
};

} // namespace platform
