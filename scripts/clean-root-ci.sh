#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the whole CI (.ci/run) as a newcomer would meet it: a clean clone of the current
# branch's last commit in a fresh minimal Debian 12 root, with nothing installed but what
# debootstrap's minbase variant brings and git (the clone's own tool). This proves that
# the one install script brings everything the tests and the package check need.
#
#   bash scripts/clean-root-ci.sh DIR [COMMAND...]
#
# DIR/base keeps the debootstrap root between runs (made on the first one); each run works
# on a copy in DIR/run, removed afterwards. COMMAND runs in the clone instead of the CI,
# e.g. `bash scripts/setup-deps.sh` to see what the run command installs. Needs root (or
# sudo) and the network. Mounts live in a private mount namespace, so nothing of them
# reaches the host and they end with the run.
set -euo pipefail
cd "$(dirname "$0")/.."

(($#)) || { echo "usage: $0 DIR [COMMAND...]" >&2; exit 2; }
cache=$(realpath -m "$1")
shift
command=("$@")
((${#command[@]})) || command=(env CI=true bash .ci/run)

sudo=""
((EUID == 0)) || sudo="sudo"
base=$cache/base
root=$cache/run
branch=$(git rev-parse --abbrev-ref HEAD)

if [[ ! -x $base/usr/bin/apt-get ]]; then
    echo "== fresh Debian 12 root in $base"
    command -v debootstrap >/dev/null \
        || $sudo apt-get install -y --no-install-recommends debootstrap
    $sudo rm -rf "$base"
    $sudo mkdir -p "$cache"
    $sudo debootstrap --variant=minbase bookworm "$base" http://deb.debian.org/debian
fi

# One run at a time per DIR: each removes and refills DIR/run.
$sudo mkdir -p "$cache"
$sudo touch "$cache/lock"
exec 9<"$cache/lock"
flock -n 9 || { echo "another run is using $cache" >&2; exit 1; }

# Refuses to remove a root while anything is still mounted in it.
remove_root() {
    [[ -e $root ]] || return 0
    if awk -v d="$root/" 'index($2 "/", d) == 1 { found = 1 } END { exit !found }' /proc/mounts
    then
        echo "something is still mounted under $root" >&2
        exit 1
    fi
    $sudo rm -rf --one-file-system "$root"
}
remove_root
trap remove_root EXIT
$sudo mkdir -p "$root"
$sudo cp -a "$base/." "$root"
$sudo cp /etc/resolv.conf "$root/etc/resolv.conf"

echo "== clean clone of $branch ($(git rev-parse --short HEAD)) in $root/root/tavrel"
clone=$(mktemp -d)
git clone --quiet --no-hardlinks --branch "$branch" "file://$PWD" "$clone/tavrel"
$sudo cp -a "$clone/tavrel" "$root/root/tavrel"
rm -rf "$clone"

# The clone's prerequisite: git, as a newcomer who cloned has it.
inner='
set -euo pipefail
root=$1; shift
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    TERM="${TERM:-dumb}" DEBIAN_FRONTEND=noninteractive sh -c "
    apt-get update -qq && apt-get install -y -qq --no-install-recommends git >/dev/null"
echo "== in $root/root/tavrel: $*"
chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    TERM="${TERM:-dumb}" sh -c "cd /root/tavrel && exec \"\$@\"" sh "$@"
'
$sudo unshare --mount --propagation private bash -c "$inner" inner "$root" "${command[@]}"
