// Reads one integer and prints it back on a line of its own.
#include <climits>
#include <cstdio>

// Reads one integer the way "%d" does: skips white space, takes an optional
// sign and the digits after it, and leaves the first other character unread.
// Done by hand because scanf's "%d" has undefined behaviour for a number that
// does not fit an int; here such a number saturates at INT_MIN or INT_MAX.
// Returns false, and leaves *p alone, when no number can be read.
static bool las_tal(int *p)
{
    int c;
    do
        c = getchar();
    while (c == ' ' || (c >= '\t' && c <= '\r'));

    bool minus = false;
    if (c == '+' || c == '-') {
        minus = c == '-';
        c = getchar();
    }
    if (c < '0' || c > '9') {
        if (c != EOF)
            ungetc(c, stdin);
        return false;
    }
    long long v = 0;
    for (; c >= '0' && c <= '9'; c = getchar())
        if (v <= INT_MAX + 1LL)
            v = v * 10 + (c - '0');
    if (c != EOF)
        ungetc(c, stdin);
    if (minus)
        v = -v;
    *p = v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v);
    return true;
}

int main()
{
    int tal;
    // Without a number there is nothing to echo: print nothing rather than
    // an unset value, and say so in the exit status.
    if (!las_tal(&tal))
        return 1;
    printf("%d\n", tal);
    return 0;
}
