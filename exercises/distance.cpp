// Prints a stored distance after its label.
#include <cstdio>

int distance = 12;

int main()
{
    printf("Distance: %i\n", distance);
    return 0;
}
