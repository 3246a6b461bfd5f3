#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and
# builds the Release configuration into build/release.
#   ./build.sh x86   also the 32-bit x86 build (preset x86, build/x86): the
#                    packages of Debian's i386 architecture it needs, then
#                    the build itself
set -euo pipefail
cd "$(dirname "$0")"

x86=0
for arg in "$@"; do
  case $arg in
    x86) x86=1 ;;
    *) echo "usage: $0 [x86]" >&2; exit 2 ;;
  esac
done

# VORN_EXTRA_PACKAGES names more packages to install in the same way (CI
# adds clang for its fuzz build and ImageMagick for a screenshot test).
pkgs="cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-net-dev libgtest-dev ${VORN_EXTRA_PACKAGES:-}"
# The launchers' toolchains and their headless window tests: mingw-w64 for
# the Windows launcher, wine and a virtual X server to run it, GNUstep (with
# GCC's Objective-C) for the macOS one. Without them those tests are skipped.
launcher_pkgs="g++-mingw-w64-x86-64 wine wine64 xvfb xauth xdotool gobjc gnustep-make libgnustep-gui-dev gnustep-back0.29"

# The 32-bit x86 build: the multilib compiler and the i386 libraries
# (naming the i386 jack packages lets apt keep the 64-bit audio libraries
# already there); mingw-w64 for 32-bit Windows and 32-bit wine for the test
# of the Windows file-name functions.
x86_pkgs="g++-multilib libsdl2-dev:i386 libsdl2-mixer-dev:i386 libsdl2-net-dev:i386 libgtest-dev:i386 libjack-dev:i386 libjack0:i386 g++-mingw-w64-i686 wine32:i386"

missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || printf ' %s' "$p"
  done
}
missing=$(missing_of $pkgs)
launcher_missing=$(missing_of $launcher_pkgs)
x86_missing=""
[ "$x86" -eq 0 ] || x86_missing=$(missing_of $x86_pkgs)
if [ -n "$missing$launcher_missing$x86_missing" ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  if [ -n "$x86_missing" ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo_cmd dpkg --add-architecture i386
  fi
  $sudo_cmd apt-get update -qq
  [ -z "$missing" ] ||
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq $missing >/dev/null
  [ -z "$launcher_missing" ] ||
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends \
      $launcher_missing >/dev/null
  [ -z "$x86_missing" ] ||
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends \
      $x86_missing >/dev/null
fi

cmake --preset release >/dev/null
cmake --build --preset release
if [ "$x86" -eq 1 ]; then
  cmake --preset x86 >/dev/null
  cmake --build --preset x86
fi
