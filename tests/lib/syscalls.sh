#!/bin/bash
# Counts the read and write system calls that a program makes on a long
# script, to show without a clock how its standard streams are buffered.
#
#   syscalls.sh STRACE [--row=PLACE] --count=N --in=BYTES [--head=BYTES] --out=BYTES -- COMMAND...
#
# Standard input is a file of N copies of --in. The whole standard output
# must be --head and then N copies of --out, with exit status 0. The program
# may then make at most one and a half writes to standard output per copy
# (the design is one: the line end of each copy flushes, and so does each
# refill of the input buffer), and at most one read of standard input per
# 512 bytes of input (glibc reads a buffer of 4096 bytes, the block size of
# the file, at a time). A write or a read per byte is far above either
# bound. BYTES use backslash escapes as in printf %b. PLACE
# ("FILE:LINE: NAME") starts the first line of a failure.
set -u
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
[ $# -gt 0 ] || usage
strace=$1
shift
row='' count='' input='' head='' unit=''
while [ $# -gt 0 ]; do
    case $1 in
        --row=*) row="${1#--row=}: " ;;
        --count=*) count=${1#--count=} ;;
        --in=*) input=${1#--in=} ;;
        --head=*) head=${1#--head=} ;;
        --out=*) unit=${1#--out=} ;;
        --) shift; break ;;
        *) unknown "$1" ;;
    esac
    shift
done
{ [ -n "$count" ] && [ $# -gt 0 ]; } || usage

work_folder
work=$WORK
printf -v input '%b' "$input"
printf -v unit '%b' "$unit"
printf '%b' "$head" > "$work/expected"
for ((n = 0; n < count; n++)); do
    printf '%s' "$input" >> "$work/in"
    printf '%s' "$unit" >> "$work/expected"
done

# No library preloaded into it (see transcript.sh): one makes calls of its own.
LD_PRELOAD='' "$strace" -f -qq -o "$work/trace" -e trace=read,write -e signal=none -- \
    "$@" < "$work/in" > "$work/out"
rc=$?
check "${row}input $count copies of \"$(printf '%s' "$input" | escape --inline)\": exit status" 0 "$rc"
differ "${row}standard output of $count copies" "$work/expected" "$work/out"

# With -f each line may start with the number of the thread.
writes=$(grep -cE '^([0-9]+ +)?write\(1,' "$work/trace")
reads=$(grep -cE '^([0-9]+ +)?read\(0,' "$work/trace")
max_writes=$((count * 3 / 2))
max_reads=$(($(wc -c < "$work/in") / 512 + 2))
echo "$count copies: $writes writes to standard output, $reads reads of standard input"
[ "$writes" -le "$max_writes" ] || { echo "${row}too many write calls: $writes, at most $max_writes"; failed=1; }
[ "$reads" -le "$max_reads" ] || { echo "${row}too many read calls: $reads, at most $max_reads"; failed=1; }
exit "$failed"
