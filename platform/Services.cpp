/*
 * Keeps the one table of services in force, and has the print dialog's answer set the printer's
 * target.
 */
#include "platform/Services.h"

#include "platform/QtPrinter.h"
#include "platform/QtServices.h"
#include "platform/RandomSource.h"

namespace platform {

Services& services()
{
    // These are built on the first call, before the table that takes their addresses.
    static QtMessageBoxes messageBoxes;
    static QtInputBoxes inputBoxes;
    static QtFileDialogs fileDialogs;
    static QtPrintDialogs printDialogs;
    static QtPrinter printer;
    static SystemClipboard clipboard;
    static RandomSource random;
    static SystemClock clock;
    static Services current{&messageBoxes, &inputBoxes, &fileDialogs, &printDialogs,
                            &printer, &clipboard, &random, &clock};
    // A reference, so pointers replaced through it hold for later callers too.
    return current;
}

std::optional<int> choosePrintTarget()
{
    PrintDialogs* dialogs = services().printDialogs;
    PrintChoice choice;
    if (dialogs) {
        const std::optional<PrintChoice> chosen = dialogs->choose();
        if (!chosen)
            return std::nullopt;
        choice = *chosen;
    }
    // Without a dialog the choice has empty names, which clears an earlier target.
    if (Printer* printer = services().printer)
        printer->setTarget(choice.target);
    return qMax(1, choice.copies);
}

} // namespace platform
