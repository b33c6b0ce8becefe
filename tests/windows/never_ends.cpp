// Waits for ever: a Windows console program that cannot end by itself, so
// that a Wine run of it in a fresh prefix always runs out of time, however
// fast or busy the machine.
#include <windows.h>

int main()
{
    for (;;)
        Sleep(INFINITE);
}
