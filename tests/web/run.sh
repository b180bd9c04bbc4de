#!/usr/bin/env bash
# The browser test: builds the web build (bash tools/web.sh; the C libraries come from its cache
# when they are there) and the desktop build's poppet-play and frame benchmark, serves build-web/ on
# 127.0.0.1, and plays the page in headless Chromium (tests/web/browser_test.py). Installs Chromium,
# its driver and Selenium from Debian when they are missing.
set -euo pipefail
cd "$(dirname "$0")/../.."

browser=(chromium chromium-driver python3-selenium)
missing=()
for p in "${browser[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  [ "$(id -u)" -eq 0 ] || { echo "browser: missing packages: ${missing[*]} (apt-get install -y ${missing[*]})" >&2; exit 1; }
  echo "browser: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  for try in 1 2 3; do  # another apt-get may hold the lock for a while
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null && break
    [ $try -eq 3 ] && exit 1
    sleep 20
  done
fi

bash tools/web.sh
jobs=$(nproc); [ "$jobs" -gt 6 ] && jobs=6
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j "$jobs" --target poppet-play bench_web_frames_bench >/dev/null

work=$(mktemp -d)
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m http.server --bind 127.0.0.1 --directory build-web "$port" >"$work/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do
  /usr/bin/python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done
mkdir -p "$work/downloads"
# Debian's Selenium lives in Debian's python3.
/usr/bin/python3 tests/web/browser_test.py --url "http://127.0.0.1:$port/" --play build/poppet-play \
  --bench build/bench_web_frames_bench --downloads "$work/downloads"
