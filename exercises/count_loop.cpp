// Counts from 0 to 4, one number per line.
#include <cstdio>

int main()
{
    for (int i = 0; i <= 4; i++)
        printf("%i\n", i);
    return 0;
}
