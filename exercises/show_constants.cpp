// Prints a number of students and the largest signed 32-bit integer.
#include <climits>
#include <cstdio>

int main()
{
    int studenter = 1234;
    printf("Nr of students: %d\n", studenter);
    printf("max in value: %d\n", INT_MAX);
    return 0;
}
