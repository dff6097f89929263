#!/usr/bin/env bash
# Installs what is missing, builds, and starts the player on the bundled demo presentation.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh release
exec build/release/scenova/scenova3 "$@"
