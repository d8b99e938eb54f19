#!/bin/sh
# Compiles the locales that the round-trip tests play under into DIR, for LOCPATH=DIR: a point,
# a comma, and the two-byte Arabic decimal separator (fa_IR, ps_AF). Needs Debian's locales
# package for the sources; the system's own locales are left alone.
# Usage: make-locales.sh DIR
set -eu
dir=$1
mkdir -p "$dir"
for locale in en_US de_DE fr_FR sr_RS@latin fa_IR ps_AF; do
  name=${locale%@*}.UTF-8
  case "$locale" in *@*) name="$name@${locale#*@}" ;; esac
  [ -d "$dir/$name" ] && continue
  # localedef warns about some sources yet writes the locale; what counts is that it is there.
  localedef -i "$locale" -f UTF-8 "$dir/$name" > /dev/null 2>&1 || true
  [ -d "$dir/$name" ] || { echo "make-locales: could not compile $name" >&2; exit 1; }
done
