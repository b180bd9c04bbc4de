#!/usr/bin/env bash
# Installs the Debian packages Poppet needs to build, test and run, when any is missing.
# Root can install them; anyone else gets the one command to run.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libcairo2-dev libsdl2-dev fonts-dejavu-core
          libgtest-dev libgmock-dev libbenchmark-dev)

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
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >/dev/null
