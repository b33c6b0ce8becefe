# Sourced by the check scripts: check WHAT EXPECTED ACTUAL reports a mismatch
# and sets failed, so that a script reports every mismatch before it exits.
failed=0
check() {
    if [ "$2" != "$3" ]; then
        printf '%s: expected [%s], got [%s]\n' "$1" "$2" "$3"
        failed=1
    fi
}
