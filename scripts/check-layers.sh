#!/usr/bin/env bash
# Fails when an include runs against the layers: the engine includes only the engine (and no Qt),
# the widgets only the engine and the widgets, the screens no shell header, the shell no screen
# header. Only the program in src/app sees everything.
set -euo pipefail
cd "$(dirname "$0")/../src"

status=0
# The file a quoted include names, by the include roots of the libraries ("" if none).
resolve() {
  local root
  for root in engine desktop .; do
    if [ -e "$root/$1" ] || [ -e "$root/$1.in" ]; then echo "$root/$1" | sed 's#^\./##'; return; fi
  done
}

# check FOLDER ALLOWED... : every quoted include of FOLDER's files must name a file under one of
# the allowed folders (paths relative to src/).
check() {
  local folder=$1
  shift
  local file header target allowed ok
  while IFS= read -r file; do
    while IFS= read -r header; do
      target=$(resolve "$header")
      ok=no
      for allowed in "$@"; do
        case "$target" in "$allowed"/*) ok=yes ;; esac
      done
      if [ $ok = no ]; then
        echo "$file includes \"$header\", outside what $folder may include ($*)"
        status=1
      fi
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  done < <(find "$folder" -name '*.h' -o -name '*.cpp' -o -name '*.h.in')
}

if grep -rn '^#include <Q' engine; then
  echo "the engine includes Qt"
  status=1
fi
check engine engine
check desktop/widgets engine desktop/widgets
screens=()
for folder in loads profile results quote reports; do
  [ -d "desktop/$folder" ] && screens+=("desktop/$folder")
done
for folder in "${screens[@]}"; do
  check "$folder" engine desktop/widgets desktop
done
# Screens may include each other, never the shell.
if grep -rn '^#include "shell/' "${screens[@]}"; then
  echo "a screen includes a shell header"
  status=1
fi
check desktop/shell engine desktop/widgets desktop/shell
exit $status
