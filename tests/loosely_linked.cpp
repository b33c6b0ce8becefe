// Linked without the programs' hardening and with a library they must not
// need, for the linkage check to reject.
int main()
{
    return 0;
}
