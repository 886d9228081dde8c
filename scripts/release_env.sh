# The settings and steps that make a download the same file on every machine
# that builds the same commit: sourced by the scripts that build the .deb, the
# Windows zip and the web zip.
#
# The build's date is the last commit's (SOURCE_DATE_EPOCH, unless the caller
# set it), the time zone UTC (zip stores local times), the locale C (sort
# order) and the umask 022 (modes of what is written); archives are made from
# trees whose modes and dates are set here, members in sorted order.

release_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$release_root" log -1 --format=%ct 2>/dev/null || true)
  if [ -z "$SOURCE_DATE_EPOCH" ]; then
    echo "not a git checkout: set SOURCE_DATE_EPOCH to the release's date (seconds since 1970)" >&2
    exit 1
  fi
fi
export SOURCE_DATE_EPOCH
export TZ=UTC LC_ALL=C
umask 022

# The game's version, as project() in CMakeLists.txt sets it.
release_version() {
  sed -n 's/^project(CorvaneVandrel VERSION \([0-9.]*\).*/\1/p' "$release_root/CMakeLists.txt"
}

# Gives every file and folder under DIR the release's date and a mode that does
# not depend on the umask: folders 755, files 644, programs 755. In a package
# (PROGRAMS=marked) the programs are the files with an owner's execute bit; in
# a zip (PROGRAMS=exe) only the .exe is one.
release_normalise_tree() {
  local dir=$1 programs=$2
  find "$dir" -type d -exec chmod 755 {} +
  if [ "$programs" = exe ]; then find "$dir" -type f ! -name '*.exe' -exec chmod a-x {} +; fi
  find "$dir" -type f \( -perm -u+x -o -name '*.exe' \) -exec chmod 755 {} +
  find "$dir" -type f ! -perm -u+x ! -name '*.exe' -exec chmod 644 {} +
  find "$dir" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

# Zips what DIR holds into ZIP (a new file): members in C-locale order,
# folders included, without extra attributes (owners, extended times), dates
# from SOURCE_DATE_EPOCH in UTC, no execute bit but the .exe's.
release_zip_tree() {
  local zip_file=$1 dir=$2
  zip_file=$(cd "$(dirname "$zip_file")" && pwd)/$(basename "$zip_file")
  rm -f "$zip_file"
  release_normalise_tree "$dir" exe
  ( cd "$dir" && find . -mindepth 1 -printf '%P\n' | sort | zip -q -X -@ "$zip_file" )
}

# Remakes ZIP (made by another tool) the release's way, its layout unchanged.
release_rezip() {
  local zip_file=$1 tree
  tree=$(mktemp -d)
  unzip -q "$zip_file" -d "$tree"
  chmod -R u+rwX "$tree"
  release_zip_tree "$zip_file" "$tree"
  rm -rf "$tree"
}

# Remakes the Debian package DEB (made by CPack) with dpkg-deb the way Debian
# builds its own: members sorted, owned by root, dated SOURCE_DATE_EPOCH, with
# modes independent of the umask it was built under.
release_redeb() {
  local deb=$1 tree
  tree=$(mktemp -d)
  dpkg-deb -R "$deb" "$tree/pkg"
  release_normalise_tree "$tree/pkg" marked
  # The package's own control files are data, whatever their bits were.
  find "$tree/pkg/DEBIAN" -type f \( -name control -o -name md5sums -o -name conffiles -o -name shlibs \) \
    -exec chmod 644 {} +
  rm -f "$deb"
  dpkg-deb --root-owner-group -Zxz --build "$tree/pkg" "$deb" >/dev/null
  rm -rf "$tree"
}
