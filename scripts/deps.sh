#!/usr/bin/env bash
# Installs the Debian packages that are missing: a player's (./play builds only the game) or a developer's
# (./test builds and runs everything). Sourced by ./play and ./test. Runs apt-get as root, or through sudo
# when that exists; otherwise it prints the command to run as root.
PLAYER_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libssl-dev libsqlite3-dev libcurl4-openssl-dev ca-certificates nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libmpg123-dev libglib2.0-dev
  libaubio-dev libsndfile1-dev libebur128-dev
  fonts-dejavu-core
)
# The suite, benchmarks, content tools and packaging: the format and tidy checks need clang-format and
# clang-tidy, the window tests xvfb, the song tools lame, sox and fluidsynth, the manual pages help2man, the
# install test appstream and desktop-file-utils, the tests that kill the game at a chosen flush strace.
DEVELOPER_PACKAGES=(
  "${PLAYER_PACKAGES[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xauth lame sox clang-format clang-tidy
  fluidsynth timgm6mb-soundfont aubio-tools python3
  help2man appstream desktop-file-utils strace
)
PACKAGES=("${DEVELOPER_PACKAGES[@]}")

spindle_missing_packages() {
  local missing=() p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

# spindle_install_deps [player|developer]: the developer's packages unless a player's are asked for.
spindle_install_deps() {
  if [ "${1:-developer}" = player ]; then PACKAGES=("${PLAYER_PACKAGES[@]}"); else PACKAGES=("${DEVELOPER_PACKAGES[@]}"); fi
  local missing
  missing=$(spindle_missing_packages)
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $missing"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "error: packages are missing ($missing) and this is not root and sudo is not installed." >&2
      echo "Install them as root: apt-get install -y --no-install-recommends $missing" >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq || return 1
  # --no-install-recommends keeps fluidsynth and friends from dragging in desktop toolkits.
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends $missing || return 1
}

# spindle_build ROOT: configures build/ with the tests and benchmarks and builds everything.
# spindle_build ROOT TARGET: configures build/ once without them (unless it already has them) and builds only
# TARGET. Ninja, the build type from SPINDLE_BUILD_TYPE (Release by default).
spindle_build() {
  local root="$1" target="${2:-}"
  local configure=(cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE="${SPINDLE_BUILD_TYPE:-Release}")
  if [ -n "$target" ]; then
    if [ ! -f "$root/build/build.ninja" ]; then
      "${configure[@]}" -DSPINDLE_TESTS=OFF -DSPINDLE_BENCH=OFF || return 1
    fi
    cmake --build "$root/build" --target "$target" || return 1
  else
    "${configure[@]}" -DSPINDLE_TESTS=ON -DSPINDLE_BENCH=ON >/dev/null || return 1
    cmake --build "$root/build" || return 1
  fi
}
