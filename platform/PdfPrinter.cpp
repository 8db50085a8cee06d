#include "platform/PdfPrinter.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>

namespace platform {

PdfPrinter::PdfPrinter(const QString& fileName)
    : m_fileName(fileName)
{
}

PdfPrinter::~PdfPrinter()
{
    cancelDocument(); // while discardOutput() still is this class's
}

std::unique_ptr<QPrinter> PdfPrinter::createDevice()
{
    auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    device->setOutputFormat(QPrinter::PdfFormat);
    device->setOutputFileName(m_fileName);
    device->setPageSize(QPageSize(QPageSize::A4));
    return device;
}

void PdfPrinter::discardOutput()
{
    QFile::remove(m_fileName);
}

} // namespace platform
