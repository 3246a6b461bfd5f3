#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and
# builds the Release configuration into build/release.
set -euo pipefail
cd "$(dirname "$0")"

# VORN_EXTRA_PACKAGES names more packages to install in the same way (CI
# adds clang for its fuzz build and ImageMagick for a screenshot test).
pkgs="cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-net-dev libgtest-dev ${VORN_EXTRA_PACKAGES:-}"
missing=""
for p in $pkgs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq $missing >/dev/null
fi

cmake --preset release >/dev/null
cmake --build --preset release
