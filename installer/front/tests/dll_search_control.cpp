// The control for the planted DLL: a program that does not restrict its DLL search and asks
// for the system DLL by name, as system code does. It must find the planted one, or the stub's
// test proves nothing.
#include <windows.h>

int main() { return LoadLibraryA("uxtheme.dll") != nullptr ? 0 : 1; }
