#!/bin/sh
# Offers fonts-liberation2 (Liberation 2.x, which fontconfig prefers to the
# 1.07 of fonts-liberation wherever both are installed) to fontconfig without
# installing it: the package is unpacked into DIR, which nothing else on the
# machine sees, and DIR/fonts.conf adds it to the machine's fonts. Then checks
# that fontconfig picks a Liberation Sans 2.x, from DIR or from an installed
# fonts-liberation2 alike. Usage: scripts/liberation2.sh DIR
set -eu
mkdir -p "$1"
dir="$(cd "$1" && pwd)"
if [ ! -d "$dir/usr/share/fonts" ]; then
    (cd "$dir" && apt-get download fonts-liberation2 >/dev/null && dpkg-deb -x fonts-liberation2_*.deb .)
fi
printf '%s\n' '<?xml version="1.0"?>' '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">' \
    '<fontconfig>' '  <include>/etc/fonts/fonts.conf</include>' \
    "  <dir>$dir/usr/share/fonts</dir>" "  <cachedir>$dir/cache</cachedir>" \
    '</fontconfig>' >"$dir/fonts.conf"

# fontversion is the font's revision in 16.16 fixed point: 2.0 is 131072.
chosen="$(FONTCONFIG_FILE="$dir/fonts.conf" fc-match -f '%{fontversion}|%{family[0]}|%{file}' 'Liberation Sans')"
version="${chosen%%|*}"
family="${chosen#*|}"
file="${family#*|}"
family="${family%%|*}"
if [ "$family" != "Liberation Sans" ] || [ "$version" -lt 131072 ]; then
    echo "fontconfig chose $file ($family, revision $version/65536), not Liberation Sans 2.x:" \
        "the fonts-liberation2 row would show nothing" >&2
    exit 1
fi
