// Walks ten rounds of seven match results and prints the running totals of
// home, away and other results after each round.
#include <cstdio>

// Rows are lists of characters: a seven-letter string literal needs an eighth
// byte for its terminator, and the table has none.
char resultat_arr[10][7] = {
    {'1', 'x', '2', '1', 'x', '2', '2'},
    {'1', 'x', '2', '1', 'x', '2', '2'},
    {'1', 'x', '2', '1', 'x', '2', '2'},
    {'1', 'x', '2', '1', 'x', '2', '2'},
    {'1', 'x', '2', '1', 'x', '2', '2'},
    {'2', 'x', '1', '2', '1', 'x', 'x'},
    {'2', 'x', '1', '2', '1', 'x', 'x'},
    {'2', 'x', '1', '2', '1', 'x', 'x'},
    {'2', 'x', '1', '2', '1', 'x', 'x'},
    {'2', 'x', '1', '2', '1', 'x', 'x'},
};
char hemma = '1';
char borta = '2';
int i = 0;
int j = 0;

void matcher(char (*omg)[7])
{
    int h = 0;
    int b = 0;
    int o = 0;
    for (i = 0; i < 10; i++) {
        for (j = 0; j < 7; j++) {
            if (omg[i][j] == hemma)
                h++;
            else if (omg[i][j] == borta)
                b++;
            else
                o++;
        }
        // The a-ring is the one ISO 8859-1 byte 0xE5, written in octal so the
        // escape cannot swallow the letters after it.
        printf("Omg\345ng %i: %i %i %i\n", i + 1, h, b, o);
    }
}

int main()
{
    matcher(resultat_arr);
    return 0;
}
