#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent:
# nothing is installed when every package is already present.
set -euo pipefail

PACKAGES=(
  build-essential g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsqlite3-dev sqlite3
  zlib1g-dev libjpeg-dev libpng-dev libpcre2-dev
  libcurl4-openssl-dev libsodium-dev python3 python3-aiosmtpd
  libcairo2-dev libpango1.0-dev fonts-dejavu-core
  libxlsxwriter-dev libzip-dev libpugixml-dev unzip docx2txt
  poppler-utils
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
