// Prints a character, an integer and a single-precision number, one per line.
#include <cstdio>

char ch = 'A';
int x = 68;
// Single precision holds 69.9899 as 69.989898681640625, so "%f" shows 69.989899.
float y = 69.9899f;

int main()
{
    printf("%c\n", ch);
    printf("%i\n", x);
    printf("%f\n", static_cast<double>(y));
    return 0;
}
