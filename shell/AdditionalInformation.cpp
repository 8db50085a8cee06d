/*
 * Holds the fixed help texts as two constant tables, one a list of entries and one a single entry,
 * each built on the first call of its function and then shared by every caller. Callers get const
 * references, so nothing is copied and no caller can alter the texts for another. An entry carries
 * its own menu number, which is separate from its position in the list, along with two captions
 * and between one and four paragraphs.
 */
#include "shell/AdditionalInformation.h"

// The menu numbers run from 2 to 8 and then from 11 to 13, so a number is not a position: the
// entry numbered 4 stands at position 2, and the one numbered 11 at position 7. Look an entry up
// by comparing its index field, not by subscripting with the menu number.
const QVector<InformationItem>& additionalInformationItems()
{
    static const QVector<InformationItem> items = {
        {2, QStringLiteral("Selecting Topics"), QStringLiteral("SELECTING TOPICS"),
         {QStringLiteral("Use main dropdown menus or the Contents Window."),
          QStringLiteral("This can be activated from the main menu under the Window item.")}},
        {3, QStringLiteral("Open Window List"), QStringLiteral("OPEN WINDOW LIST"),
         {QStringLiteral("A list of open Windows is maintained at the bottom of the 'Window' main menu selection."),
          QStringLiteral("Thereby making your return to a previous open topic quick and easy, especially where "
                         "its been obscured or hidden by another Window.")}},
        {4, QStringLiteral("Changing Values"), QStringLiteral("CHANGING VALUES"),
         {QStringLiteral("Begin each topic with its default values before you change them. Poor circuit design "
                         "gives strange effects here, just as it does in reality. Results are formatted in SI "
                         "units such as \u00B5F, kOhms and MHz."),
          QStringLiteral("When inputting circuit parameters, zero values are not usually accepted i.e. 0V will be "
                         "adjusted to 1V and 0 Ohms will be replaced with 1 Ohm. "
                         "A zero in a denominator can overflow a calculation or spoil the graphics, so where you "
                         "want next to nothing use a very small value such as 0.0001 instead of zero."),
          QStringLiteral("Wherever possible the same values are used for the individual topics. This enables you "
                         "to see the effect of the same resistor; capacitor or inductor values for example, in all "
                         "related situations. "
                         "If you find yourself in difficulty, close the selected topic by clicking on the CLOSE "
                         "button of the open Window and re-select from the menu. This will reload using the "
                         "default values."),
          QStringLiteral("Any additional information (if available) will be brought to your attention "
                         "automatically when the mouse pointer is moved over a picture area.")}},
        {5, QStringLiteral("Output Results"), QStringLiteral("OUTPUT RESULTS"),
         {QStringLiteral("Results are rounded to two decimal places so that they are easy to read. That is not "
                         "always easy, because electronics works in thousandths and millionths of a unit (mA, "
                         "\u00B5A) as well as in thousands."),
          QStringLiteral("Try rounding small currents to a fixed two decimal places on a calculator and see how "
                         "much is lost. This package chooses the number format for each result automatically."),
          QStringLiteral("Many packages show their results in scientific notation because of this. This package "
                         "avoids it wherever possible, or gives both forms.")}},
        {6, QStringLiteral("Toolbox Calculations"), QStringLiteral("TOOLBOX CALCULATION RESULTS"),
         {QStringLiteral("Select output in SI units or up to fifteen decimal places with small button at the top "
                         "right of the results box.")}},
        {7, QStringLiteral("Closing Windows"), QStringLiteral("CLOSING WINDOWS"),
         {QStringLiteral("Click over the PICTURE AREA to clear the calculations, graph and theory Windows."),
          QStringLiteral("From the keyboard: Escape closes the calculations, graph, theory and text Windows; "
                         "Ctrl+W or Ctrl+F4 closes the Window in front and brings back the one used before it."),
          QStringLiteral("F1, F2 and F3 show the theory, calculations and graph Windows; Ctrl+Tab goes to the "
                         "Window used before, and with Ctrl held down each further Tab goes one Window further "
                         "back (Ctrl+Shift+Tab the other way); Ctrl+- and Ctrl++ scale the topic down and up (a "
                         "maximised topic goes on filling the main Window and shows the new scale when it is "
                         "restored); Ctrl+F10 maximises and Ctrl+F5 restores it.")}},
        {8, QStringLiteral("Printing"), QStringLiteral("PRINTING"),
         {QStringLiteral("Select the Printing toolbar button. Graphics and text for a selected topic appear into "
                         "one single document using your default printer driver settings."),
          QStringLiteral("If your printed page is not set out correctly, you should clear any existing documents "
                         "and reset the defaults by turning off your computer, restarting is not enough."),
          QStringLiteral("We recommend the toolbar's copy button instead: paste the window's graphics, text, "
                         "graphs or calculations into your word-processor or presentation document as a picture."),
          QStringLiteral("This enables printed pages to be customised with additional text, questions etc, for "
                         "student handouts and presentations.")}},
        {11, QStringLiteral("Display and Whiteboard Settings"), QStringLiteral("DISPLAY SETTINGS"),
         {QStringLiteral("For best screen presentation your Windows Display Settings should be set to 1024 \u00D7 "
                         "768 or greater."),
          QStringLiteral("Choose the highest colour depth available (at least 16-bit colour) so that the pictures "
                         "show correctly; it is set in the display settings of your system's control panel."),
          QStringLiteral("For correct positioning if graphics the Computer's theme should be set to 'Windows "
                         "Classic style'.")}},
        {12, QStringLiteral("Overseas Users"), QStringLiteral("OVERSEAS USERS"),
         {QStringLiteral("In the very unlikely event that values are not presented correctly please check the "
                         "keyboard and/or regional settings in the Windows Control Panel."),
          QStringLiteral("Set these to English (British) or English (American).")}},
        {13, QStringLiteral("Disclaimer"), QStringLiteral("DISCLAIMER"),
         {QStringLiteral("These programs are supplied on the understanding that their maker accepts no "
                         "responsibility or liability for any errors or omissions in them, or for the use that "
                         "users make of the program content.")}},
    };
    // The list lives until the program ends, so callers may keep the reference or pointers to its
    // entries.
    return items;
}

// Its number 11 also occurs in the list above, so a number identifies an entry only together with
// the function it came from. Code that handles both menus must keep them apart.
const InformationItem& acknowledgementItem()
{
    // Like the list, this is initialised once even if several threads make the first call
    // together. The second paragraph is the signature, kept separate so that it can stand on its
    // own line.
    static const InformationItem item = {
        11, QStringLiteral("Acknowledgement"), QStringLiteral("Acknowledgement."),
        {QStringLiteral("Grateful thanks to Margaret Corvith, who helped and advised throughout the development "
                        "of this package."),
         QStringLiteral("Daniel Corvith.")}};
    // Only two paragraphs are present, so a reader that fills four texts must check the size or
    // use QStringList::value(), which gives an empty string past the end; subscripting with 2 or 3
    // would be out of range. The same holds for the shorter entries of the list, two of which have
    // a single paragraph.
    return item;
}
