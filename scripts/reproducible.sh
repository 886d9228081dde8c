#!/usr/bin/env bash
# `make reproducible`: builds the release of the last commit twice, from two
# clones in different folders, one after the other, under a different umask,
# time zone and locale and without SOURCE_DATE_EPOCH in the environment (raylib
# is built anew in each), and compares the downloads byte for byte. Names the
# first file that differs, and shows how with Debian's diffoscope when it is
# installed. Status 0 only when every file is the same.
# Usage: reproducible.sh [WORK_DIR] (default: a new folder under /tmp; kept)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$(mktemp -d /tmp/cv-reproducible.XXXXXX)}
jobs=${JOBS:-$(nproc)}
commit=$(git -C "$root" rev-parse HEAD)
[ -z "$(git -C "$root" status --porcelain --untracked-files=no)" ] ||
  echo "note: uncommitted changes are not part of the check; it builds $commit as committed"
mkdir -p "$work"
work=$(cd "$work" && pwd)

# build LABEL FOLDER UMASK TZ LOCALE: a clone of the commit in FOLDER, its release built.
build() {
  local label=$1 dir=$2 mask=$3 zone=$4 locale=$5 started=$SECONDS
  rm -rf "$dir"
  git clone -q --no-local --no-checkout "$root" "$dir"
  git -C "$dir" -c advice.detachedHead=false checkout -q "$commit"
  echo "build $label: $dir (umask $mask, TZ=$zone, LC_ALL=$locale)"
  ( cd "$dir" && umask "$mask" &&
    env -u SOURCE_DATE_EPOCH TZ="$zone" LC_ALL="$locale" LANG="$locale" make release JOBS="$jobs" ) \
    >"$work/build-$label.log" 2>&1 || { echo "build $label failed; see $work/build-$label.log" >&2; tail -n 20 "$work/build-$label.log" >&2; exit 1; }
  echo "build $label took $((SECONDS - started)) s"
}

build a "$work/a/corvane-vandrel" 022 UTC C.UTF-8
build b "$work/second-machine/home/player/src/cv" 002 Pacific/Kiritimati POSIX

a=$(ls -d "$work"/a/corvane-vandrel/release/corvane-vandrel-*)
b=$(ls -d "$work"/second-machine/home/player/src/cv/release/corvane-vandrel-*)
different=""
for file in $(cd "$a" && ls | LC_ALL=C sort); do
  if [ ! -f "$b/$file" ]; then echo "DIFFERENT: $file is missing from the second build"; different=1; continue; fi
  if cmp -s "$a/$file" "$b/$file"; then
    echo "same: $file ($(sha256sum <"$a/$file" | cut -c1-16)…)"
  else
    echo "DIFFERENT: $file"
    if [ -z "$different" ] && command -v diffoscope >/dev/null; then
      diffoscope --text "$work/diffoscope.txt" "$a/$file" "$b/$file" >/dev/null 2>&1 || true
      echo "  how, by diffoscope (all of it in $work/diffoscope.txt):"
      head -n 40 "$work/diffoscope.txt" | sed 's/^/  /'
    fi
    different=1
  fi
done

# No path of the machine that built it, and not its name, inside any file.
unpacked="$work/unpacked"
rm -rf "$unpacked"; mkdir -p "$unpacked"
for file in "$b"/*.zip; do unzip -q "$file" -d "$unpacked/$(basename "$file")"; done
for file in "$b"/*.deb; do dpkg-deb -x "$file" "$unpacked/$(basename "$file")"; done
# (A host name of a few letters turns up by chance in pictures and programs:
# it is looked for only when it is long enough to mean something.)
names=(-e "$work" -e "$root")
[ "${#HOSTNAME}" -lt 8 ] || names+=(-e "$HOSTNAME")
leaks=$(grep -r -l -a -F "${names[@]}" "$unpacked" || true)
if [ -n "$leaks" ]; then
  echo "DIFFERENT: files that name the build's folder or the machine:"
  sed "s|^$unpacked/|  |" <<<"$leaks"
  different=1
else
  echo "no file names the build's folders$([ "${#HOSTNAME}" -lt 8 ] || echo " or the machine")"
fi
[ -z "$different" ] || { echo "not reproducible: the two builds of $commit differ"; exit 1; }
echo "reproducible: both builds of $commit gave the same files, bit for bit (in $work)"
