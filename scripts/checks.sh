# Sourced by the test scripts: one PASS or FAIL line a check, and the closing count.

passes=0
failures=0

verdict() { # verdict NAME STATUS
    if [ "$2" -eq 0 ]; then
        echo "PASS: $1"
        passes=$((passes + 1))
    else
        echo "FAIL: $1"
        failures=$((failures + 1))
    fi
}

check() { # check NAME COMMAND...
    local name=$1
    shift
    "$@"
    verdict "$name" $?
}

wait_until() { # wait_until SECONDS COMMAND...: true once COMMAND is, false at the time limit
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.02
    done
}

# Prints the count and fails when any check did.
finish() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}
