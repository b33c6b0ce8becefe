// Interactive add/subtract calculator with Swedish texts; runs until the choice 0.
#include <climits>
#include <cstdio>

char op = 1;
int a = 0;
int b = 0;

// Set once standard input has ended or failed inside a number entry, so that
// the menu stops instead of finishing a calculation it has no operands for.
static bool slut = false;

// Reads one integer the way "%d" does: skips white space, takes an optional
// sign and the digits after it, and leaves the first other character pending.
// Done by hand because scanf's "%d" has undefined behaviour for a number that
// does not fit an int; here such a number saturates at INT_MIN or INT_MAX and
// all of its digits are consumed. Returns 1 for a number, 0 when the next
// character cannot start one (a lone sign is consumed), EOF when input ends.
static int las_tal(int *p)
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
    if (c == EOF)
        return EOF;
    if (c < '0' || c > '9') {
        ungetc(c, stdin);
        return 0;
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
    return 1;
}

void inmatning()
{
    printf("Skriv in första talet och tryck ENTER: ");
    if (las_tal(&a) == EOF) {
        slut = true;
        return;
    }
    printf("Och andra talet: ");
    if (las_tal(&b) == EOF)
        slut = true;
}

// Sum and difference wrap modulo 2^32: done in unsigned arithmetic, where
// wrapping is defined, and converted back, which C++20 defines as modular.
void ADD(int x, int y)
{
    printf("Addition av dessa tal ger: %d", static_cast<int>(static_cast<unsigned>(x) + static_cast<unsigned>(y)));
}

void SUB(int x, int y)
{
    printf("Subrahering av dessa tal ger: %d", static_cast<int>(static_cast<unsigned>(x) - static_cast<unsigned>(y)));
}

int main()
{
    // Line-buffered on both sides: glibc then flushes standard output each
    // time it has to read more input, so every prompt is out before the
    // program waits, even on a pipe, while a script piped in is still read
    // a buffer at a time instead of paying a write per prompt.
    setvbuf(stdin, nullptr, _IOLBF, BUFSIZ);
    setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);

    while (op != '0') {
        printf("Vilken operation vill du utföra (+,-)? :");
        // The blank skips white space, so the line end left by a number
        // entry is never taken as a choice.
        if (scanf(" %c", &op) != 1)
            return ferror(stdin) ? 1 : 0;
        if (op == '0')
            break;
        if (op == '+') {
            puts("Du har valt att addera.");
            inmatning();
            if (slut)
                return 1;
            ADD(a, b);
        } else if (op == '-') {
            puts("Du har valt att subtrahera.");
            inmatning();
            if (slut)
                return 1;
            SUB(a, b);
        } else {
            puts("Mata in ett giltigt värde.");
        }
    }
    return 0;
}
