#!/usr/bin/env bash
# Installs the Debian package the way a player does, starts `corvane-vandrel`
# from the PATH in a folder of its own (it must find its logo and its sounds),
# closes it, removes the package and checks that nothing of it is left.
# As root the package goes into this machine with dpkg -i; as another user, or
# where the machine already has the game installed (which the scenario must
# not disturb), into a throwaway root with dpkg --root.
source "$(dirname "$0")/lib.sh"
build=${CV_BUILD:-$(dirname "$E2E_GAME")}
deb=$(ls "$build"/package/corvane-vandrel_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { log "no package in $build/package: it is built by the test package_build"; exit 1; }
log "package: $deb"

installed_here() { dpkg-query -W -f='${Status}' corvane-vandrel 2>/dev/null | grep -q "install ok installed"; }
if [ "$(id -u)" -eq 0 ] && ! installed_here; then
  target=/
  dpkg_() { dpkg "$@"; }
else
  target="$E2E_TMP/root"
  mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates" "$target/var/lib/dpkg/triggers"
  touch "$target/var/lib/dpkg/status" "$target/var/lib/dpkg/available"
  # The throwaway root has no other packages: the dependencies are this machine's.
  # dpkg looks for ldconfig and start-stop-daemon, which an ordinary user's PATH lacks.
  dpkg_() { PATH="$PATH:/usr/sbin:/sbin" dpkg --root="$target" --log=/dev/null --force-not-root --force-depends --force-script-chrootless "$@"; }
fi
games="${target%/}/usr/games"
log "installing into ${target}"
# Whatever happens below, the package does not outlive the scenario.
remove_package() { dpkg_ -r corvane-vandrel >"$E2E_TMP/remove.log" 2>&1; }
trap 'remove_package || true; e2e_cleanup' EXIT

mapfile -t packaged < <(dpkg-deb -c "$deb" | awk '{print substr($6, 2)}' | grep -v '/$')
check "dpkg installs the package" dpkg_ -i "$deb"
[ "$E2E_FAILURES" -eq 0 ] || finish
check "dpkg lists the package as installed" \
  bash -c 'dpkg-query --admindir="$1/var/lib/dpkg" -W -f="\${Status}" corvane-vandrel | grep -q "install ok installed"' _ "${target%/}"
missing=0
for f in "${packaged[@]}"; do [ -e "${target%/}$f" ] || { log "not installed: $f"; missing=$((missing + 1)); }; done
check "every file of the package is installed (${#packaged[@]})" [ "$missing" -eq 0 ]

# A desktop session has /usr/games on its PATH; root's login shell does not.
case ":$PATH:" in *":$games:"*) ;; *) export PATH="$PATH:$games" ;; esac
check "corvane-vandrel is found on the PATH in $games" [ "$(command -v corvane-vandrel)" = "$games/corvane-vandrel" ]

e2e_start_env
E2E_TOOLS=$build
E2E_GAME=corvane-vandrel
installed_game_session packaged

check "dpkg removes the package" remove_package
# Not even as a package whose configuration files were kept.
status_after=$(dpkg-query --admindir="${target%/}/var/lib/dpkg" -W -f='${Status}' corvane-vandrel 2>/dev/null || true)
log "dpkg's status of the package after removal: ${status_after:-none}"
check "dpkg keeps no trace of the package" [ -z "$status_after" -o "${status_after##* }" = not-installed ]
left=0
for f in "${packaged[@]}"; do [ ! -e "${target%/}$f" ] || { log "left behind: $f"; left=$((left + 1)); }; done
check "no file of the package is left" [ "$left" -eq 0 ]
for d in /usr/lib/games/corvane-vandrel /usr/share/games/corvane-vandrel /usr/share/doc/corvane-vandrel; do
  check "no folder $d is left" [ ! -e "${target%/}$d" ]
done
check "corvane-vandrel is no longer on the PATH" bash -c '! command -v corvane-vandrel'
finish
