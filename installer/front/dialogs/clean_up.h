#pragma once

// The last step of every run: closes the package, deletes a joined package file and removes the
// work folder when it is empty.
void ExitCleanUp();
