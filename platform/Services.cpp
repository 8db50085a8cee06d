#include "platform/Services.h"

#include "platform/QtPrinter.h"
#include "platform/QtServices.h"
#include "platform/RandomSource.h"

namespace platform {

Services& services()
{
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
    return current;
}

} // namespace platform
