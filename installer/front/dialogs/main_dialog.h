#pragma once

// The installer's main dialog: it drives the licence, the extraction, the hand-over to the
// system's INF installer and the deletion of the extracted files.

#include <windows.h>

// Runs DLG_MAIN as a modal dialog without an owner; returns when the run has ended.
void RunMainDialog(HINSTANCE instance);
