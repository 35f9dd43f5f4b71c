#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
PKGS=(cmake ninja-build g++ lld ccache pkg-config qt6-base-dev libgl-dev libicu-dev libgtest-dev libgmock-dev
      libbenchmark-dev fonts-noto-cjk fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n poppler-utils
      python3 xvfb openbox xdotool x11-utils wmctrl libxcb1-dev)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
