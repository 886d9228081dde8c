#!/usr/bin/env bash
# Checks the Debian package with the ecosystem's own validators: the menu entry
# (desktop-file-validate), the metadata (appstreamcli, offline), the package
# (lintian: no errors, no warnings) and the manual page (man --warnings). Then
# what no validator knows: every file the manual page names is in the package,
# and the package, the version file, the metadata and the manual page agree on
# the version. Usage: validate.sh PACKAGE.deb
set -uo pipefail

deb=$1
tmp=$(mktemp -d /tmp/cv-validate.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
failures=0
log() { echo "[validate] $*"; }
check() {
  local what=$1; shift
  if "$@"; then log "ok: $what"; else log "FAILED: $what"; failures=$((failures + 1)); fi
}
# Runs a validator, shows all it says, and holds if it exits 0 and, with
# --silent, says nothing at all.
validator() {
  local silent=0 out status
  [ "$1" = --silent ] && { silent=1; shift; }
  out=$("$@" 2>&1); status=$?
  log "\$ ${*/#$tmp\//}"
  [ -n "$out" ] && sed 's/^/    /' <<<"$out"
  [ "$status" -eq 0 ] && { [ "$silent" -eq 0 ] || [ -z "$out" ]; }
}

dpkg-deb -x "$deb" "$tmp/root" || { log "FAILED: $deb does not unpack"; exit 1; }
root=$tmp/root
version=$(dpkg-deb -f "$deb" Version)
log "package $(basename "$deb"), version $version"

check "desktop-file-validate finds nothing to say of the menu entry" \
  validator --silent desktop-file-validate "$root/usr/share/applications/corvane-vandrel.desktop"
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
check "appstreamcli validates the metadata (errors and warnings fail)" \
  validator appstreamcli validate --no-net "$metainfo"
check "lintian finds no error and no warning in the package" \
  validator lintian --display-info --fail-on error,warning "$deb"
page="$root/usr/share/man/man6/corvane-vandrel.6.gz"
check "man --warnings finds nothing to say of the manual page" \
  validator --silent env LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
  bash -c 'man --warnings -E UTF-8 -l -Tutf8 -Z "$1" >/dev/null' man "$page"

# The manual page's FILES: every path it names is in the package.
files=$(zcat "$page" | sed -n '/^\.SH FILES/,/^\.SH /p' | sed -n 's/^\.I //p' | sed 's/\\-/-/g')
check "the manual page names files" [ -n "$files" ]
for f in $files; do
  check "the manual page's $f is in the package" [ -e "$root$f" ]
done
for section in CONTROLS FILES "EXIT STATUS"; do
  check "the manual page has a $section section" bash -c 'zcat "$1" | grep -qx "\.SH \"\?$2\"\?"' _ "$page" "$section"
done

# One version everywhere.
check "the version file says the package's version" \
  [ "$(head -n 1 "$root/usr/share/games/corvane-vandrel/version/Version.txt")" = "Version $version" ]
check "the metadata's release is the package's version" grep -q "<release version=\"$version\"" "$metainfo"
check "the manual page's footer has the package's version" \
  bash -c 'zcat "$1" | grep -q "^\.TH .*\"corvane-vandrel $2\""' _ "$page" "$version"

# Hardened as Debian's own packages: hardening-check's five checks
# (position-independent, stack protector, fortified functions, read-only
# relocations, immediate binding) all pass; control-flow protection, which
# the raylib linked in is not built with, is not asked for.
check "hardening-check passes the game" validator hardening-check --nocfprotection \
  "$root/usr/lib/games/corvane-vandrel/corvane-vandrel"
# Reproducible: every member dated the last commit, owned by root, and no mode
# writable by group or others.
members_fixed() {
  local listing commit_date
  listing=$({ TZ=UTC dpkg-deb -c "$deb"; dpkg-deb --ctrl-tarfile "$deb" | TZ=UTC tar -tvf -; } 2>/dev/null)
  commit_date=$(TZ=UTC git -C "$(dirname "$0")" log -1 --format=%cd --date=format-local:'%Y-%m-%d %H:%M')
  [ -n "$listing" ] && [ -n "$commit_date" ] || return 1
  ! grep -v "root/root" <<<"$listing" | grep -q . &&
    ! awk '{print $1}' <<<"$listing" | grep -q '^.....w\|^........w' &&
    ! awk '{print $4, $5}' <<<"$listing" | grep -v -x -F "$commit_date" | grep -q .
}
check "the package's members are root's, writable by root alone and dated the last commit" members_fixed

if [ "$failures" -gt 0 ]; then log "$failures check(s) failed"; exit 1; fi
log "all checks passed"
