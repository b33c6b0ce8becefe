// Prints the characters of codes 1 to 127, each after the number one below it.
#include <cstdio>

int main()
{
    // Every code goes out as its raw byte: code 10 is a line end of its own,
    // so the line numbered 9 is followed by an empty one.
    for (int i = 0; i <= 126; i++) {
        char ch = static_cast<char>(i + 1);
        printf("%i: %c\n", i, ch);
    }
    return 0;
}
