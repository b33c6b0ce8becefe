// Prints a fixed number.
#include <cstdio>

int main()
{
    int tal = 95;
    printf("%d\n", tal);
    return 0;
}
