#!/usr/bin/env bash
# Installs the Debian packages Poppet needs to build, test, package and run, when any is
# missing. Root can install them; anyone else gets the one command to run. Another apt or dpkg
# run holding the package lock is waited for, and the install is tried again.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libcairo2-dev libsdl2-dev fonts-dejavu-core
          libgtest-dev libgmock-dev libbenchmark-dev
          # the package and the desktop files: cpack's dependency list, their validators
          dpkg-dev desktop-file-utils appstream
          # the window's test: a virtual X server and a window manager, the window resized
          # and read from outside, its pictures
          xvfb xauth openbox xdotool x11-utils imagemagick)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "poppet: missing packages: ${missing[*]}" >&2
  echo "poppet: install them as root: apt-get install -y ${missing[*]}" >&2
  exit 1
fi
echo "poppet: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# apt waits up to five minutes for the lock itself; a run that still fails (the lists' lock,
# a mirror that hiccups) is tried again a few times.
apt_get() {
  for attempt in 1 2 3 4 5; do
    apt-get -o DPkg::Lock::Timeout=300 "$@" && return 0
    echo "poppet: apt-get $1 failed (attempt $attempt of 5), trying again" >&2
    sleep $((attempt * 10))
  done
  return 1
}
apt_get update -qq
apt_get install -y -qq "${missing[@]}" >/dev/null
