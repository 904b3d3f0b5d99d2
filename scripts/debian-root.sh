#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The quistel team
# SPDX-License-Identifier: MIT

# Runs a command in a fresh Debian root of the given release, as on a newly
# installed machine: a minimal system (debootstrap's minbase) from the
# machine's own Debian archive, with a clone of this checkout's commit at
# /ci/main and the shared folder beside the checkout at /ci/shared.
#
# The bootstrapped system is kept as a tarball outside the tree, named by
# what makes it (release, architecture, archive); every run unpacks a fresh
# copy and removes it afterwards. The command runs in PID and mount
# namespaces of its own: it sees no process of the host's, every process it
# leaves ends with it, and its mounts (proc, sys, dev, tmp) go with them,
# before anything is deleted. Nothing is deleted while a mount is left
# below it.
#
# Usage: scripts/debian-root.sh [--file PATH]... [--bind DIR:PATH]... RELEASE COMMAND...
#   --file PATH      copies the file into /ci/in/ first (a package to install)
#   --bind DIR:PATH  shows the machine's folder DIR at PATH inside (a cache,
#                    a build's output); the mount lives in the command's
#                    namespace only, so removing the root never reaches DIR
# Needs root (sudo is used otherwise). The cache: QUISTEL_ROOT_CACHE, by
# default /var/cache/quistel/roots. Under CI, CI=1 reaches the command.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=QUISTEL_ROOT_CACHE,CI "$0" "$@"
fi
here=$(cd "$(dirname "$0")/.." && pwd)
files=()
binds=()
while :; do
    case ${1:-} in
    --file) files+=("$(realpath "$2")") ;;
    --bind)
        [ -d "${2%%:*}" ] && [[ ${2#*:} == /* ]] || {
            echo "debian-root: --bind wants an existing folder and an absolute path: $2" >&2
            exit 2
        }
        binds+=("$(realpath "${2%%:*}"):${2#*:}")
        ;;
    *) break ;;
    esac
    shift 2
done
if [ $# -lt 2 ]; then
    echo "usage: $0 [--file PATH]... [--bind DIR:PATH]... RELEASE COMMAND..." >&2
    exit 2
fi
release=$1
shift
"$here/scripts/setup.sh" roots

# The machine's Debian archive: the first configured one that is not the
# security archive, in either format of apt's sources.
archive=$(
    {
        sed -n 's/^URIs:[[:space:]]*//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | tr ' ' '\n'
        sed -n 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\).*/\2/p' \
            /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null
    } | grep -v -- '-security' | head -n 1 || true
)
archive=${archive:-http://deb.debian.org/debian}
arch=$(dpkg --print-architecture)

cache=${QUISTEL_ROOT_CACHE:-/var/cache/quistel/roots}
mkdir -p "$cache"
# Bump the format when the way the root is made changes.
key=$(printf '%s\n' 2 "$release" minbase "$arch" "$archive" | sha256sum | cut -c1-16)
tarball=$cache/$release-$arch-$key.tar

# A folder goes only when nothing is mounted at or below it, and never
# across into another file system.
remove_tree()
{
    local mounted
    mounted=$(awk -v top="$1" '$5 == top || index($5, top "/") == 1 { print $5 }' /proc/self/mountinfo)
    if [ -n "$mounted" ]; then
        echo "debian-root: still mounted, $1 is kept:" >&2
        echo "$mounted" >&2
        return 1
    fi
    rm -rf --one-file-system "$1"
}

if [ ! -f "$tarball" ]; then
    echo "debian-root: bootstrapping $release ($arch) from $archive" >&2
    making=$(mktemp -d "$cache/making.XXXXXX")
    if ! debootstrap --variant=minbase --arch="$arch" "$release" "$making/root" "$archive" \
        >"$making/debootstrap.log" 2>&1; then
        tail -n 30 "$making/debootstrap.log" >&2
        remove_tree "$making"
        exit 1
    fi
    # As a fresh install has them: the release's updates too.
    echo "deb $archive $release-updates main" >>"$making/root/etc/apt/sources.list"
    rm -rf "$making/root/var/cache/apt/archives/"*.deb
    tar -C "$making/root" --numeric-owner -cf "$making/root.tar" .
    # Older roots of the release go.
    rm -f "$cache/$release-$arch-"*.tar
    mv "$making/root.tar" "$tarball"
    remove_tree "$making"
fi

work=$(mktemp -d "$cache/run.XXXXXX")
trap 'remove_tree "$work"' EXIT
root=$work/root
mkdir "$root"
tar -C "$root" --numeric-owner -xf "$tarball"
cat /etc/resolv.conf >"$root/etc/resolv.conf"
# A root is thrown away after its run: dpkg need not sync each file.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/quistel-unsafe-io"
mkdir -p "$root/ci/in"
git -c advice.detachedHead=false clone --quiet "$here" "$root/ci/main"
[ ! -d "$here/../shared" ] || cp -a "$here/../shared" "$root/ci/shared"
[ ${#files[@]} -eq 0 ] || cp "${files[@]}" "$root/ci/in/"

# Mounts made inside stay inside: private propagation. Where / is no mount
# point (this runs in a chroot already, itself in a private namespace) it
# cannot be changed, and need not be.
propagation=private
mountpoint -q / || propagation=unchanged
status=0
unshare --mount --pid --fork --kill-child --propagation "$propagation" \
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin ROOT="$root" CI_FLAG="${CI:+1}" \
    BINDS="$(printf '%s\n' "${binds[@]}")" bash -c '
        set -e
        mount -t proc proc "$ROOT/proc"
        mount --rbind /sys "$ROOT/sys"
        mount --rbind /dev "$ROOT/dev"
        mount -t tmpfs tmpfs "$ROOT/dev/shm"
        mount -t tmpfs tmpfs "$ROOT/tmp"
        while IFS= read -r bind; do
            [ -n "$bind" ] || continue
            mkdir -p "$ROOT${bind#*:}"
            mount --bind "${bind%%:*}" "$ROOT${bind#*:}"
        done <<<"$BINDS"
        exec chroot "$ROOT" /usr/bin/env -i \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root LANG=C.UTF-8 ${CI_FLAG:+CI=1} \
            bash -c "cd /ci/main && exec \"\$@\"" command "$@"
    ' debian-root "$@" </dev/null || status=$?
exit "$status"
