#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The value-entry services every owner window calls.

// Opens the value-entry window for value button `buttonIndex` of
// ActiveTopicForm, showing the value kind.  The frame takes the caption of
// that window's SelectButton element of the index (left as it was when the
// window has none).  Returns at once; the value comes back later through
// ActiveInputLabel.
void OpenValueInput(const QString& kind, int16_t buttonIndex);

// Range check of a value an owner has just stored, by mode:
//   -1, 1  in range when |value| <= |limit|; beyond it the value becomes
//          limit or -limit by its sign ("... has been restricted to ").
//   0      in range when |value| >= |limit|; below it 0 and positive values
//          become limit, negative ones -limit ("... must be greater than ").
//   2      in range when |value| >= |limit|; a value below the limit becomes
//          the limit ("... must be greater than or equal to ").
//   3, 4   in range when value >= limit; a negative value below -limit
//          becomes -limit, others stay; 3 tells the user, 4 does not.
// In range nothing happens.  Out of range InputSuppressed becomes -1, the
// replacement is written into the caller's variable, formatted by the kind in
// the value-entry window's heading, shown in a message box titled "Input
// range limited." (modes -1 to 3) and written into ActiveInputLabel.  A value
// that is not a number, or a mode outside -1 to 4, is left alone.
void CheckInputValue(double& value, double limit, int16_t mode);
void CheckInputValue(double& value, double limit, int16_t mode);
void CheckInputValue(int16_t& value, double limit, int16_t mode);
void CheckInputValue(int32_t& value, double limit, int16_t mode);
// A value held as a text: the text must read as one number (a number beyond
// the double range counts as infinite); a replaced text becomes the short
// text of the new value.  A text that is not a number is left alone.
void CheckInputValue(QString& value, double limit, int16_t mode);

// Tells the user, in a message box titled "Input range limited.", that the
// value just entered is beyond what the window can hold and was not taken:
// the value stays as it was.
void ReportValueNotTaken();

// The most significant figures a value holds exactly as typed (a double's).
inline constexpr int HeldFigures = 15;

// Whether the number is held with all its figures: it has at most fifteen
// significant figures (123456789 and 3.104999 do; 1.23456789012345678 does
// not).
bool holdsFigures(double value);

// Tells the user, in a message box titled "Too many figures.", that the
// number typed (`typed`, as the user wrote it) has more figures than the
// window holds, and the number it would be held as: the value
// stays as it was.
void ReportTooManyFigures(const QString& typed, double value);

// Refuses an entered number that cannot be held with all its figures
// (holdsFigures): tells the user with ReportTooManyFigures, naming the
// text typed in the value-entry window, and returns true; the caller keeps
// its value and shows it.  A number beyond the single range is no such
// number: it is left to the caller's range rules.
bool refusedForFigures(double value);

// An entered whole number as the 16-bit count or gain a window keeps: the
// nearest whole number, halves to even.  One beyond the 16-bit range cannot
// be kept: the user is told (ReportValueNotTaken) and there is no result.
std::optional<int16_t> enteredWholeNumber(double value);

// How many figures a value label shows of a value in use after an entry,
// beside its own format's (the value kind of the label says which):
//   All    every figure typed, as the window works with them all, in the
//          label's own format (a typed 2.655 in a label of two decimals
//          reads "2.655", a typed 1.2 "1.20", 1234567.89 ohms "1.23456789M",
//          a pay rate of £2.655 an hour "£2.655");
//   Shown  the format's own: the window works with the value as its label
//          shows it (money in whole pennies).
enum class TypedFigures : int8_t { All, Shown };

// Whether a value label's value is the number the student typed or one the
// window kept:
//   Entered  the value in use after an entry: every figure typed where it is
//            the number typed in the value-entry window (its size, or the
//            same figures in another power of ten, as microfarads held in
//            farads); a value the window put in its place (a count
//            rounded, a value worked from the one typed) shows its format's
//            own figures;
//   Kept     a value the window kept, the entry refused, or a range limit
//            put in its place: every figure it holds.
enum class LabelValue : int8_t { Entered, Kept };

// The text of a value label for the value in use after an entry: the
// label's own format (`format`, as at the defaults), with the figures
// `figures` says.  A format whose unit the typed decimal does not go into
// evenly (seconds shown as minutes) keeps its own figures
// (worked::typedText).
QString enteredLabelText(double value, void (*format)(double, QString&), TypedFigures figures,
                         LabelValue shown = LabelValue::Entered);

// The text of the value-entry window's text box; empty when it is not loaded.
QString InputValueText();
