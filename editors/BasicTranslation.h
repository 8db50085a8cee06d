#pragma once

#include <QString>

// The BASIC dialect of the programming window is the script language plus
// five keywords that a line-by-line text rewrite turns into script: START
// and FINISH open and close the main procedure, INPUT reads a value through
// an input box, PRINT shows a value in the run pane and LET assigns.  The
// rewrite matches text (capitals exactly, anywhere in a line); a program is
// valid exactly when its rewrite is valid script.
//
// Two refinements keep a program's own texts intact: a comment line (one
// that begins with REM or an apostrophe) is never rewritten into code, and
// the "+" of a quoted text, or of a sum that joins one, stays as written.

// Whether a program text is script already: it holds "Main()".
bool IsScriptProgram(const QString& text);

// The whole program text (lines separated by carriage return and line
// feed) into script text with the same number of lines.  A script program
// comes back unchanged.
QString TranslateProgram(const QString& text);

// "INPUT prompt, variable" into "variable = InputBox("prompt")"; a line
// without a comma after its first blank comes back unchanged.
QString TranslateInputLine(const QString& line);

// "PRINT expression" into "SHOW expression", with " + 0 +" for every "+"
// outside quoted texts, so that input texts add as numbers (the engine
// compiles the translation so that a text that is not a number passes the
// zero, and a sum of such texts joins them); a sum with a quoted text among
// its operands keeps its "+" as written.
QString TranslatePrintLine(const QString& line);

// "LET name = expression" into "name = expression", the plus signs as for
// PRINT.  The name is what stands between the first blank (after "LET")
// and the first "=", trimmed; without one the line keeps only its expression.
QString TranslateLetLine(const QString& line);
