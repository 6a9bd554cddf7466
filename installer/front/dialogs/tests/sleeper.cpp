// A stand-in for a slow installation step: sleeps for the milliseconds given.
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv) {
  Sleep(argc > 1 ? static_cast<DWORD>(std::atol(argv[1])) : 5000);
  return 0;
}
