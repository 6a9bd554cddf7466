#pragma once

// Control ids of the three dialog templates; read by windres and by the dialog procedures.

#define IDC_STATUS_TEXT 3002
#define IDC_LICENCE_TEXT 2002
#define IDC_LICENCE_INSTRUCTION 2004
#define IDC_PASSWORD 101
