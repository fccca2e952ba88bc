#!/usr/bin/env bash
# The set-up scripts wait for another package manager instead of failing at once. A stand-in apt-get
# records its calls; a real lock on a file of our own plays the package manager's.
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/apt-get" <<'STANDIN'
#!/usr/bin/env bash
flock -n "$apt_locks" true && echo "$*" >>"$CALLS" || echo "$* while locked" >>"$CALLS"
if [[ -n ${SAY:-} ]]; then echo "E: $SAY" >&2; exit 100; fi
STANDIN
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" CALLS="$work/calls" apt_locks="$work/lock" apt_lock_pause=0.1
touch "$work/lock"
source "$(dirname "$0")/../../scripts/common.sh"

passes=0 failures=0
check() { # check WHAT CONDITION...
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; passes=$((passes + 1)); else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

# A held lock: nothing runs until it is let go, and the wait is announced once.
flock "$work/lock" sleep 1 &
sleep 0.2
: >"$CALLS"
apt_get update -qq 2>"$work/said"
check "apt-get ran once, after the lock was let go" [ "$(cat "$CALLS")" = "update -qq" ]
check "the wait was announced once" [ "$(grep -c 'waiting for it' "$work/said")" -eq 1 ]

# Another failure is not waited for, and apt's own words are shown.
: >"$CALLS"
status=0
SAY="Unable to locate package nonesuch" apt_get install nonesuch 2>"$work/said" || status=$?
check "a failure that isn't the lock ends at once" [ "$(wc -l <"$CALLS")" -eq 1 ]
check "its status is apt's" [ "$status" -eq 100 ]
check "its message is shown" grep -q 'Unable to locate package' "$work/said"

# At the deadline it gives up with apt's failure.
: >"$CALLS"
status=0
flock "$work/lock" sleep 1 &
sleep 0.2
apt_lock_minutes=0 SAY="Could not get lock /var/lib/dpkg/lock-frontend" apt_get install x 2>"$work/said" || status=$?
check "past the deadline it fails with apt's status" [ "$status" -eq 100 ]
check "past the deadline it tries once" [ "$(cat "$CALLS")" = "install x while locked" ]

echo "$passes passed, $failures failed"
((failures == 0))
