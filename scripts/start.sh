#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
if [ -x build/bin/sorvantis ]; then
  exec build/bin/sorvantis "$@"
elif [ -x build/bin/sorvantis-size ]; then
  echo "The desktop window is not built yet; sizing from the command line instead." >&2
  exec build/bin/sorvantis-size "$@"
else
  echo "Built the engine and its databases in build/bin. The desktop window and the sizing" >&2
  echo "command are not written yet; scripts/test.sh runs the engine's tests." >&2
fi
