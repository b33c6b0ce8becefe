// Prints the numeric code of a stored character, with no line end.
#include <cstdio>

char ch = 'C';
int x;

int main()
{
    x = ch;
    printf("%d", ch);
    return 0;
}
