#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and
# builds the Release configuration into build/release.
set -euo pipefail
cd "$(dirname "$0")"

# VORN_EXTRA_PACKAGES names more packages to install in the same way (CI
# adds clang for its fuzz build and ImageMagick for a screenshot test).
pkgs="cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-net-dev libgtest-dev ${VORN_EXTRA_PACKAGES:-}"
# The launchers' toolchains and their headless window tests: mingw-w64 for
# the Windows launcher, wine and a virtual X server to run it, GNUstep (with
# GCC's Objective-C) for the macOS one. Without them those tests are skipped.
launcher_pkgs="g++-mingw-w64-x86-64 wine wine64 xvfb xauth xdotool gobjc gnustep-make libgnustep-gui-dev gnustep-back0.29"

missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || printf ' %s' "$p"
  done
}
missing=$(missing_of $pkgs)
launcher_missing=$(missing_of $launcher_pkgs)
if [ -n "$missing$launcher_missing" ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  [ -z "$missing" ] ||
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq $missing >/dev/null
  [ -z "$launcher_missing" ] ||
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends \
      $launcher_missing >/dev/null
fi

cmake --preset release >/dev/null
cmake --build --preset release
