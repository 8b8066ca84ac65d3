# Sourced by the X benchmarks' scripts, with their arguments: takes an optional build folder
# (default build/default, configured with the default preset if new) off the front of them,
# installs what is missing and builds the targets named in $targets. Leaves the folder in $build
# and the other arguments in $@.
build=build/default
if [ $# -gt 0 ] && [ "${1#-}" = "$1" ]; then
  build=$1
  shift
fi
bash tools/setup.sh
[ -f "$build/CMakeCache.txt" ] || cmake --preset default -B "$build" >/dev/null
# shellcheck disable=SC2086 # a list of target names
cmake --build "$build" -j 8 --target $targets
