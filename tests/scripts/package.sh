#!/usr/bin/env bash
# The Debian package of a build names its maintainer with an address, carries the copyright file, which
# points to the text of each licence that it names, and installs an entry for the desktop. BUILD is the
# build's folder.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    exit 1
}
package=$(ls "$work"/kestrun_*.deb)
status=0
maintainer=$(dpkg-deb -f "$package" Maintainer)
if [[ ! $maintainer =~ ^[^\<\>]+\ \<[^\<\>@\ ]+@[^\<\>@\ ]+\>$ ]]; then
    echo "Maintainer has no address: '$maintainer'" >&2
    status=1
fi
contents=$(dpkg-deb -c "$package")
for file in ./usr/share/doc/kestrun/copyright ./usr/bin/kestrun ./usr/bin/kstr ./usr/share/applications/kestrun.desktop; do
    grep -q " $file\$" <<<"$contents" || {
        echo "missing: $file" >&2
        status=1
    }
done
dpkg-deb -x "$package" "$work/root"
copyright=$work/root/usr/share/doc/kestrun/copyright
grep -q "Copyright" "$copyright" || {
    echo "the copyright file names no copyright" >&2
    status=1
}
# Each licence that it names, as "LGPL 3" or "GNU Lesser General Public License version 3", and whose text
# Debian keeps, comes with the path of that text; and every path that it gives is there.
named=$(sed -E 's/GNU Lesser General Public License,? version ([0-9.]+)/LGPL \1/g
    s/GNU General Public License,? version ([0-9.]+)/GPL \1/g' "$copyright")
for text in /usr/share/common-licenses/*-*; do
    licence=${text##*/}
    name=${licence%-*} version=${licence##*-}
    if grep -qE "(^|[^[:alnum:]])$name[ -]${version//./\\.}([^[:alnum:].]|\.?$|\.[^0-9])" <<<"$named" &&
        ! grep -qF "$text" "$copyright"; then
        echo "the copyright file names $name $version but doesn't point to $text" >&2
        status=1
    fi
done
for text in $(grep -oE '/usr/share/[[:alnum:]/.+-]*[[:alnum:]]' "$copyright"); do
    [[ -e $text ]] || {
        echo "the copyright file points to $text, which isn't there" >&2
        status=1
    }
done
exit $status
