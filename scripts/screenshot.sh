#!/usr/bin/env bash
# Takes a screenshot of the main window under Xvfb: the program starts with an application
# saved on the orientation screen, the disclaimer is accepted with Enter, and the screen is
# captured into docs/screenshot.png (or the file given).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
application=${2:-docs/screenshot.tsp}
./scripts/install-deps.sh
for tool in Xvfb xdotool import; do
  if ! command -v $tool >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get install -y -q --no-install-recommends xvfb xauth xdotool imagemagick
    break
  fi
done
./scripts/build.sh >/dev/null

display=:97
Xvfb $display -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
settings=$(mktemp -d)
XDG_CONFIG_HOME=$settings build/bin/sorvantis "$application" &
app=$!
sleep 3
xdotool search --name "Movistra" windowactivate --sync key Return 2>/dev/null || xdotool key Return
sleep 2
import -window root "$out"
echo "Wrote $out"
