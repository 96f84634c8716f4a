#!/usr/bin/env bash
# The chopper's page as a browser shows it: a picture cut into pieces by `quorlin-bench chop`, its
# page opened in headless Chromium, and the screenshot compared with the picture pixel for pixel
# (bitmap pieces) or with the pieces as ImageMagick decodes them (JPEG pieces). The names hold a
# blank, "#" and a letter beyond ASCII, which reach the browser only percent-encoded.
# Usage: chop_page_in_chromium.sh QUORLIN_BENCH CHROMIUM
set -euo pipefail
qb="$1"
chromium="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

name="my #1 café"
convert -seed 5 -size 303x211 plasma:fractal -type TrueColor "BMP3:$work/$name.bmp"

# The page shows at the body's 8-pixel margin; a 400 x 300 window holds it whole.
shoot() {
  local page="$1" shot="$2" sandbox=()
  [ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
  timeout 90 "$chromium" --headless --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --user-data-dir="$work/profile-$RANDOM" "${sandbox[@]}" \
    --force-device-scale-factor=1 --hide-scrollbars --window-size=400,300 --screenshot="$shot" \
    "file://$page" >/dev/null 2>&1
  convert "$shot" -crop 303x211+8+8 +repage "$shot.crop.png"
}

same() {
  local got="$1" want="$2" what="$3" ae
  ae="$(compare -metric AE "$got" "$want" null: 2>&1 || true)"
  if [ "$ae" != "0" ]; then
    echo "$what: $ae pixels differ" >&2
    exit 1
  fi
  echo "$what: the page shows it pixel for pixel"
}

mkdir "$work/bmp" "$work/jpg"
"$qb" chop "$work/$name.bmp" "$work/bmp" 7 5 bmp
# The page's own name would need encoding in the address; a copy beside the pieces does not.
cp "$work/bmp/$name.htm" "$work/bmp/page.htm"
shoot "$work/bmp/page.htm" "$work/bmp.png"
same "$work/bmp.png.crop.png" "$work/$name.bmp" "bitmap pieces against the picture"

"$qb" chop "$work/$name.bmp" "$work/jpg" 7 5 jpg 90
cp "$work/jpg/$name.htm" "$work/jpg/page.htm"
shoot "$work/jpg/page.htm" "$work/jpg.png"
for r in 1 2 3 4 5; do
  row=()
  for c in 1 2 3 4 5 6 7; do row+=("$work/jpg/${name}R${r}C${c}.jpg"); done
  convert "${row[@]}" +append "$work/row$r.png"
done
convert "$work"/row{1,2,3,4,5}.png -append "$work/pieces.png"
same "$work/jpg.png.crop.png" "$work/pieces.png" "JPEG pieces against the pieces decoded"
