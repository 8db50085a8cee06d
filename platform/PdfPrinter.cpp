/*
 * Makes a PDF file the default device of a printer and cancels the document on destruction.
 */
#include "platform/PdfPrinter.h"

#include <QPrinter>

namespace platform {

PdfPrinter::PdfPrinter(const QString& fileName)
    : m_fileName(fileName)
{
}

PdfPrinter::~PdfPrinter()
{
    cancelDocument();
}

std::unique_ptr<QPrinter> PdfPrinter::createDevice()
{
    return pdfDevice(m_fileName);
}

} // namespace platform
