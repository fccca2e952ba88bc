# Sourced by the other scripts; leaves them in the project's top folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 2
}

# install_packages PURPOSE...: installs what packages.txt lists for these purposes and is still missing.
install_packages() {
    local wanted missing=() package as_root=()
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
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]; warnings are errors in CI.
configure() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING ${CI:+-DKESTRUN_WERROR=ON} "$@"
}
