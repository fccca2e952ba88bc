#!/usr/bin/env bash
# The Debian package of a build names its maintainer with an address, carries the copyright file and
# installs an entry for the desktop. BUILD is the build's folder.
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
grep -q "Copyright" "$work/root/usr/share/doc/kestrun/copyright" || {
    echo "the copyright file names no copyright" >&2
    status=1
}
exit $status
