#!/bin/sh
# Makes the README's pictures: the widget gallery (make-gallery), the course and options
# editors (services_make_pictures), the main screens (screens/make_screens.sh with
# slotsmith-replay) and, when pdftoppm is there, the printed timetable. The pictures in docs/
# are its output and are committed; the picture test (tests/pictures/) makes them again into the
# build tree and compares them with these.
# Usage: docs/make_pictures.sh [BUILD_DIR [OUT_DIR]]   (defaults: build, docs)
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$here}
mkdir -p "$out"
out=$(cd "$out" && pwd)
"$build/tools/gallery/make-gallery" "$out"
"$build/tests/services/services_make_pictures" "$out"
"$here/screens/make_screens.sh" "$build" "$out"
if command -v pdftoppm >/dev/null; then
  pdftoppm -png -r 60 -singlefile "$out/timetable-1.pdf" "$out/timetable"
fi
rm -f "$out/timetable-1.pdf" "$out/text.log"
