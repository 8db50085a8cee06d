#pragma once

// Copies what ClipboardKind selects from the active window to the clipboard
// and sets ClipboardKind back to 0.
void CopyToClipboard();
