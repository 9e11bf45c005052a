#!/usr/bin/env bash
# tools/install-deps.sh against stand-ins for dpkg-query, apt-get, sudo and sleep: with a package
# missing it shows apt's own output, waits for dpkg's lock with apt's timeout and tries the update
# again while another apt holds the package lists, and gives up on any other failure or once the
# timeout has passed. Usage: install_deps_test.sh INSTALL_DEPS
set -u
script=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

mkdir "$tmp/bin"
cat >"$tmp/bin/dpkg-query" <<'STUB'
#!/bin/sh
# Every package is installed but openbox.
for last; do :; done
[ "$last" = openbox ] && exit 1
printf 'install ok installed'
STUB
# apt-get: each call is logged; "update" fails with a lock held for as many calls as $LOCKED_UPDATES
# says, or at once with another error when $UPDATE_BROKEN is set.
cat >"$tmp/bin/apt-get" <<'STUB'
#!/bin/sh
echo "$*" >>"$CALLS"
case " $* " in
  *" update "*)
    n=$(grep -c ' update' "$CALLS")
    if [ -n "${UPDATE_BROKEN:-}" ]; then echo "E: The repository is not signed." >&2; exit 100; fi
    if [ "$n" -le "${LOCKED_UPDATES:-0}" ]; then
      echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)" >&2; exit 100
    fi ;;
  *" install "*) echo "Setting up openbox (3.6.1) ..." ;;
esac
STUB
printf '#!/bin/sh\nexec "$@"\n' >"$tmp/bin/sudo"
printf '#!/bin/sh\n' >"$tmp/bin/sleep"
chmod +x "$tmp/bin/"*

# run NAME EXPECTED-EXIT [VAR=VALUE...]: runs the script with the stand-ins first on the PATH.
run() {
  local name=$1 code=$2
  shift 2
  : >"$tmp/calls"
  env PATH="$tmp/bin:$PATH" CALLS="$tmp/calls" "$@" bash "$script" >"$tmp/out" 2>&1
  local got=$?
  [ "$got" -eq "$code" ] || { fail "$name: exit $got, wanted $code"; cat "$tmp/out"; }
}

run "a lock held twice" 0 LOCKED_UPDATES=2
[ "$(grep -c ' update' "$tmp/calls")" -eq 3 ] || fail "the update was not tried until the lock was free: $(cat "$tmp/calls")"
[ "$(grep -c 'Waiting for another apt' "$tmp/out")" -eq 2 ] || fail "no word of the wait: $(cat "$tmp/out")"
grep -q -- "-o DPkg::Lock::Timeout=600 install -y --no-install-recommends openbox$" "$tmp/calls" ||
    fail "the install does not wait for dpkg's lock: $(cat "$tmp/calls")"
grep -q "Setting up openbox" "$tmp/out" || fail "apt's output is not shown"

run "a lock held past the timeout" 1 LOCKED_UPDATES=99 KQ_APT_LOCK_TIMEOUT=0
grep -q "Could not get lock" "$tmp/out" || fail "the lock is not named when giving up"
grep -q " install " "$tmp/calls" && fail "installed after the update failed"

run "another failure" 1 UPDATE_BROKEN=1
[ "$(grep -c ' update' "$tmp/calls")" -eq 1 ] || fail "a failure other than the lock was tried again"
grep -q "not signed" "$tmp/out" || fail "apt's error is not shown"

[ "$failures" -eq 0 ] && echo "ok: install-deps.sh waits for apt's locks and shows what it installs"
