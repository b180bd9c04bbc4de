# The sanitizer settings of the build-asan runs, sourced by tools/test.sh and .ci/run: stop at
# the first report, find leaks, and skip the font libraries' caches (tools/lsan.supp).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
