#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# Sourced by ./play and ./test. Runs apt-get as root, or through sudo when that exists.
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libssl-dev libsqlite3-dev libcurl4-openssl-dev ca-certificates nlohmann-json3-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libmpg123-dev libglib2.0-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-dejavu-core xvfb xauth lame sox clang-format
  fluidsynth timgm6mb-soundfont python3
)

spindle_missing_packages() {
  local missing=() p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

spindle_install_deps() {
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

# Configures build/ once (Ninja, build type from SPINDLE_BUILD_TYPE, Release by default) and builds it.
spindle_build() {
  local root="$1"
  if [ ! -f "$root/build/build.ninja" ]; then
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE="${SPINDLE_BUILD_TYPE:-Release}" || return 1
  fi
  cmake --build "$root/build" || return 1
}
