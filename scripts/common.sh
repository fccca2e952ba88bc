# Sourced by the other scripts; leaves them in the project's top folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 2
}

# install_packages PURPOSE...: installs what packages.txt lists for these purposes and is still missing.
install_packages() {
    local wanted missing=() package
    wanted=$(awk -v purposes=" $* " 'NF > 1 && index(purposes, " " $1 " ") { $1 = ""; print }' scripts/packages.txt)
    if ! command -v apt-get >/dev/null; then
        echo "No apt-get here; assuming that the equivalents of scripts/packages.txt are installed." >&2
        return
    fi
    for package in $wanted; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    apt_get update -qq
    apt_get install -qq -y --no-install-recommends "${missing[@]}"
}

# apt_get ARG...: apt-get as root. While another package manager (an automatic upgrade, a software
# centre) holds its lock, this says so and waits, for ten minutes at most.
apt_lock_minutes=${apt_lock_minutes:-10} apt_lock_pause=${apt_lock_pause:-3}
apt_locks=${apt_locks:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock}
apt_get() {
    local deadline=$((SECONDS + apt_lock_minutes * 60)) waiting= errors status as_root=()
    ((EUID == 0)) || as_root=(sudo)
    errors=$(mktemp)
    while :; do
        if ! package_lock_held || ((SECONDS >= deadline)); then
            status=0
            "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$errors" || status=$?
            # The lock may have been taken after the look; apt's own words say so in English only.
            if ((status == 0 || SECONDS >= deadline)); then break; fi
            grep -q 'Could not get lock' "$errors" || package_lock_held || break
        fi
        if [[ -z $waiting ]]; then
            echo "Another package manager is busy; waiting for it (up to $apt_lock_minutes minutes)…" >&2
            waiting=yes
        fi
        sleep "$apt_lock_pause"
    done
    cat "$errors" >&2
    rm -f "$errors"
    return $status
}

# Whether a process holds one of the package manager's locks. /proc/locks names each lock by its device
# and inode, and anybody may read it.
package_lock_held() {
    local lock inode
    for lock in $apt_locks; do
        inode=$(stat -c %i "$lock" 2>/dev/null) || continue
        grep -q ":$inode " /proc/locks && return 0
    done
    return 1
}

# configure FOLDER [CMAKE OPTION...]; warnings are errors in CI.
configure() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING ${CI:+-DKESTRUN_WERROR=ON} "$@"
}
