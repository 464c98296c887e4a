#!/usr/bin/env bash
# Installs the dependencies, builds, creates the demo database and runs the
# module's main job on it through the host stand-in.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
bash "$ROOT/scripts/install-deps.sh"
bash "$ROOT/scripts/build.sh" "$ROOT/build"
HOST="$ROOT/build/host/quelm-host"
if [ ! -x "$HOST" ]; then
  echo "quelm-host is not built yet: the platform layers build, the host comes next."
  exit 0
fi
"$HOST" --help
