/*
 * Ends the dialog only for IDOK or IDCANCEL, with that id as its result.
 */
#include "dialog_answer.h"

namespace zendrix {

INT_PTR AnswerDialog(HWND dialog, WPARAM command) {
  const int id = LOWORD(command);
  if (id != IDOK && id != IDCANCEL) return FALSE;
  EndDialog(dialog, id);
  return id == IDCANCEL;
}

}  // namespace zendrix
