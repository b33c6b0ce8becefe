// Reads one character and tells whether its signed 8-bit code is below 10.
#include <climits>
#include <cstdio>

// The messages print the code as a signed byte (byte 195 is -61); the build
// makes char signed on every target and this keeps it that way.
static_assert(CHAR_MIN < 0, "char must be signed");

int main()
{
    int grans = 10;
    // End of input (-1) and the byte 255 both become -1 here.
    char c = static_cast<char>(getchar());
    if (c < grans)
        printf("%d is less than 10", c);
    else
        printf("%d is greater than or equal to 10", c);
    return 0;
}
