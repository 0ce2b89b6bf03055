# Runs in the emulated machine, as root, with the parallel-port drivers loaded. Prints one PASS
# or FAIL line a check; the writes between the marker bytes (0xa5 ... 0xc3 and the like) are
# checked on the host, in the trace of the port's registers.

headless=/bin/tavolent-headless-static
ppdev=/dev/parport0

check() { # check NAME COMMAND...
    name=$1
    shift
    if "$@"; then echo "PASS: $name"; else echo "FAIL: $name"; fi
}
equals() { [ "$1" = "$2" ] || { echo "  got '$1', wanted '$2'"; return 1; }; }
says() { grep -q "$1" /tmp/err || { echo "  stderr: $(cat /tmp/err)"; return 1; }; }
run() { "$headless" "$@" 2>/tmp/err | tr '\n' ' '; }
now_cs() { awk '{ printf "%d", $1 * 100 }' /proc/uptime; } # centiseconds since boot

echo # the console's escape codes end on a line of their own
for port in "$ppdev" io; do
    check "$port: reset gives 0" equals "$(run --port=$port write 0xff reset read)" "0x00 "
    check "$port: a flip starts from the register read back" \
        equals "$(run --port=$port write 0x05 toggle 3 read toggle 3 read)" "0x0d 0x05 "
    check "$port: D7 of 0xff and of 0x00" \
        equals "$(run --port=$port write 0xff toggle 7 read write 0 toggle 7 read)" "0x7f 0x80 "
done
"$headless" --port=$ppdev write 0xa5 right write 0x5a left write 0xc3
"$headless" --port=io write 0xa6 right write 0x6a left write 0xc6

run reset >/dev/null
check "auto finds the port at 888" says "using /dev/parport0 (0x378)"

"$headless" --port=io write 0x33
check "ppdev reads what io wrote" equals "$(run --port=$ppdev read)" "0x33 "
"$headless" --port=$ppdev write 0x44
check "io reads what ppdev wrote" equals "$(run --port=io read)" "0x44 "

# A second claimant while the first holds the port.
start=$(now_cs)
"$headless" --port=$ppdev write 0x96 right write 0x69 &
holder=$!
sleep 0.5
asked=$(now_cs)
"$headless" --port=$ppdev read >/dev/null 2>/tmp/err
status=$?
answered=$(now_cs)
check "a second claimant fails with status 1" equals "$status" 1
check "  at once (in $((answered - asked))0 ms)" [ $((answered - asked)) -lt 100 ]
check "  saying the port is held by another program" says "held by another program or driver"
wait $holder
held=$(($(now_cs) - start))
check "the holder's running light is not stalled (${held}0 ms)" [ "$held" -ge 220 -a "$held" -le 300 ]

# An ordinary user, not in the group that would own the device.
mkdir -p /etc
echo "root:x:0:0::/:/bin/sh" >/etc/passwd
echo "user:x:1000:1000::/tmp:/bin/sh" >>/etc/passwd
echo "root:x:0:" >/etc/group
echo "user:x:1000:" >>/etc/group
chmod 0600 $ppdev
chmod 1777 /tmp
as_user() {
    rm -f /tmp/err
    su user -c "$headless $* 2>/tmp/err"
}
as_user --port=$ppdev read
check "an unprivileged user gets status 1" equals "$?" 1
check "  and the group lp advice" says "add your user to the group lp (sudo adduser \$USER lp)"
as_user --port=io read
check "io without privilege names the fix" says "no permission for direct port access"
