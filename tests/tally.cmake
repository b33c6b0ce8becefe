# round_tally on Linux: the same module as the Windows deliverable.
# Ten lines of running totals over all rounds so far (round 6: 12 17 13, not
# that round's own 2 2 3); the a-ring is the one byte 0xE5.
set(TALLY_LINES
    [=[Omg\xe5ng 1: 2 3 2\n]=] [=[Omg\xe5ng 2: 4 6 4\n]=] [=[Omg\xe5ng 3: 6 9 6\n]=]
    [=[Omg\xe5ng 4: 8 12 8\n]=] [=[Omg\xe5ng 5: 10 15 10\n]=] [=[Omg\xe5ng 6: 12 17 13\n]=]
    [=[Omg\xe5ng 7: 14 19 16\n]=] [=[Omg\xe5ng 8: 16 21 19\n]=] [=[Omg\xe5ng 9: 18 23 22\n]=]
    [=[Omg\xe5ng 10: 20 25 25\n]=])
list(JOIN TALLY_LINES "" OUT_round_tally)
string(REPLACE [=[\n]=] [=[\r\n]=] TALLY_CRLF "${OUT_round_tally}")
transcript(round_tally.running_totals PROGRAM round_tally SAMPLE STDIN all OUT "${OUT_round_tally}")
