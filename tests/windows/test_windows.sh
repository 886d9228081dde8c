#!/usr/bin/env bash
# The game for Windows, proven under Wine: the zip that `make windows` leaves,
# unpacked into an empty folder, run by Wine in a fresh private prefix under the
# scenarios' private X server and PulseAudio null sink.
#
#   1. What the zip holds: the game, its assets, the read-me and the licences;
#      an .exe that is a windowed program, imports only Windows' own DLLs and
#      carries its icon and version information.
#   2. The scripted session of the Linux frames scenario, frame for frame, on a
#      test build of the game (corvane-vandrel-frames.exe, see frame_hook.c):
#      splash, menu, code 076000, countdown, play with fire held and the ship
#      moving, pause, at 800x600, 1280x720 and 1920x1080, each frame checked to
#      the pixel against the pictures committed for Linux. Then code entry with
#      Backspace and Escape, and QUIT GAME, on the same stepped clock.
#   3. The zip's own game, started from another folder, played through the X
#      server in real time as a player would: its window icon, the menu after
#      the splash, START GAME, play with fire held, the song recorded from the
#      sink, the borderless window over the whole screen and back, the window's
#      close button; then QUIT GAME in a second run. Here the waits are on what
#      the screen shows, up to limits several times what they took on a busy
#      machine (each logs how long it took); the splash's logos, there for
#      seconds only, are left to the stepped session.
#
# A game that crashes leaves Wine's backtrace (its crash dialog is off) in the
# artefacts as crash-wine-PID-game.log, and the scenario fails on it. Nothing is
# retried. Usage: test_windows.sh [WINDOWS_BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build-windows}" && pwd)
export CV_ROOT=$root CV_ARTIFACTS=$build/artifacts
source "$root/tests/e2e/lib.sh" ""
source "$root/tests/windows/wine.sh"

zip=$(ls "$build"/corvane-vandrel-*-windows-x86_64.zip)
version=$(basename "$zip" | sed 's/^corvane-vandrel-\(.*\)-windows-x86_64\.zip$/\1/')
frames_exe=$build/corvane-vandrel-frames.exe
[ -f "$frames_exe" ] || { log "no $frames_exe: build the target corvane-vandrel-frames first"; exit 1; }

# Windows' own DLLs, which every Windows has; anything else the .exe imported
# would have to come with it.
WINDOWS_DLLS="advapi32.dll gdi32.dll kernel32.dll msvcrt.dll opengl32.dll shell32.dll user32.dll winmm.dll"

# ---- 1. The zip --------------------------------------------------------------------

log "--- the zip: $(basename "$zip"), $(stat -c %s "$zip") bytes"
game_dir=$(unpack_zip "$zip" "$E2E_TMP/unpacked")
exe=$game_dir/corvane-vandrel.exe
holds() { [ -s "$game_dir/$1" ]; }
zip_holds_all() {
  local f missing=0
  for f in corvane-vandrel.exe README.txt version/Version.txt \
      graphics/CorvaneGameStudio.png graphics/GameLogo.png graphics/CorvaneShip.png graphics/CoinAni.gif \
      graphics/Planet01.png graphics/Planet02.png graphics/Galaxy01.png \
      sounds/ShieldUp.wav sounds/WeaponUp.wav sounds/WeaponDestroyed.wav sounds/Attention.wav sounds/CoinSound.wav \
      licences/corvane-vandrel.txt licences/raylib-windows.txt licences/mingw-w64-runtime.txt licences/gcc-runtime.txt; do
    holds "$f" || { log "the zip lacks $f"; missing=1; }
  done
  return $missing
}
check "the zip holds the game in one folder with its assets, read-me and licences" zip_holds_all
same_assets() { local d; for d in graphics sounds version; do diff -r "$root/$d" "$game_dir/$d" || return 1; done; }
check "the zip's assets are the repository's" same_assets
check "the read-me has Windows' line ends" grep -q $'\r$' "$game_dir/README.txt"

x86_64-w64-mingw32-objdump -p "$exe" >"$E2E_ARTIFACTS/exe-headers.txt"
imports=$(awk '/DLL Name:/ {print tolower($3)}' "$E2E_ARTIFACTS/exe-headers.txt" | sort -u | xargs)
log "the .exe imports: $imports"
only_windows_dlls() {
  local dll
  [ -n "$imports" ] || return 1
  for dll in $imports; do
    case " $WINDOWS_DLLS " in *" $dll "*) ;; *) log "not one of Windows' own DLLs: $dll"; return 1 ;; esac
  done
}
check "the .exe imports only Windows' own DLLs" only_windows_dlls
check "the .exe is a windowed program (no console window)" grep -q 'Subsystem.*Windows GUI' "$E2E_ARTIFACTS/exe-headers.txt"
x86_64-w64-mingw32-windres -i "$exe" -O rc 2>/dev/null | grep -v '^  0x' >"$E2E_ARTIFACTS/exe-resources.rc"
resources() { grep -q -- "$1" "$E2E_ARTIFACTS/exe-resources.rc"; }
check "the .exe holds its icon at 32, 48, 64, 128 and 256 pixels" \
  [ "$(grep -A 8 '"RGFW_ICON" 14' "$E2E_ARTIFACTS/exe-resources.rc" | grep -c 'Element no')" -eq 5 ]
check "the .exe's version information names the game" resources 'VALUE "ProductName", "Corvane Vandrel"'
check "the .exe's version information gives version $version" resources "VALUE \"FileVersion\", \"$version\""

# Hardened and reproducible: address-space randomisation (64-bit) and
# no-execute data marked in the header, stack canaries and checked string and
# memory functions linked in (named in the unstripped build's symbols), the
# copyright with the year of the build's date (the last commit's), and no
# execute bit on anything in the zip but the .exe.
for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
  check "the .exe is marked $flag" grep -q "^[[:space:]]*$flag\$" "$E2E_ARTIFACTS/exe-headers.txt"
done
x86_64-w64-mingw32-nm "$build/corvane-vandrel.exe" >"$E2E_ARTIFACTS/exe-symbols.txt"
check "the .exe has stack protection (__stack_chk_fail)" grep -q ' __stack_chk_fail$' "$E2E_ARTIFACTS/exe-symbols.txt"
check "the .exe has checked memory and string functions (__memcpy_chk)" grep -q ' __memcpy_chk$' "$E2E_ARTIFACTS/exe-symbols.txt"
commit_year=$(TZ=UTC git -C "$root" log -1 --format=%cd --date=format-local:%Y)
# (windres writes the © back as the escape of its code point, \251.)
check "the .exe's copyright is © $commit_year, the last commit's year" grep -q -F \
  "VALUE \"LegalCopyright\", L\"\\251 $commit_year Corvane Vandrel developers\"" "$E2E_ARTIFACTS/exe-resources.rc"
executable_members() { unzip -Z "$zip" | awk '/^-/ && $1 ~ /x/ {print $NF}'; }
check "nothing in the zip but the .exe has an execute bit" \
  [ "$(executable_members | xargs)" = "corvane-vandrel-$version-windows-x86_64/corvane-vandrel.exe" ]

# ---- 2. The scripted session, frame for frame ---------------------------------------

e2e_start_x 2560x1440  # room for the largest window with Wine's frame around it
e2e_start_audio
wine_prefix

# The test build plays in a copy of the unpacked folder: like the zip's game,
# it reads its assets from its own folder.
scripted=$E2E_TMP/scripted
cp -r "$game_dir" "$scripted"
cp "$frames_exe" "$scripted/"

# Plays a scripted session: SIZE OUTDIR KEYS DUMPS [QUIT]. Prints the game's
# status; the frames are in OUTDIR as frame-N.ppm.
scripted_session() {
  local size=$1 dump=$2 keys=$3 dumps=$4 quit=${5:-} status
  mkdir -p "$dump"
  set +e
  ( export CV_FIXED_CLOCK=1 CV_WINDOW_SIZE="$size" CV_KEY_SCRIPT="$keys" CV_DUMP_FRAMES="$dumps" \
      CV_DUMP_DIR="$(winepath -w "$dump")" ${quit:+CV_QUIT_FRAME="$quit"}
    wine_run "$scripted" "$scripted/corvane-vandrel-frames.exe" 600
  ) >"$dump.log" 2>&1
  status=$?
  set -e
  echo "$status"
}

log "--- the scripted session at $FRAME_SIZES"
for size in $FRAME_SIZES; do
  dump=$E2E_TMP/frames-$size
  started=$SECONDS
  status=$(scripted_session "$size" "$dump" "$FRAME_KEYS" "$FRAME_DUMPS" "$FRAME_QUIT")
  log "the session at $size took $((SECONDS - started)) s"
  check "$size: the session ends with status 0" [ "$status" -eq 0 ]
  for frame in ${FRAME_DUMPS//,/ }; do
    got=$dump/frame-$frame.ppm want=$root/tests/e2e/frames/$size/frame-$frame.png
    where=$E2E_ARTIFACTS/$size-frame-$frame-where.png
    if [ ! -f "$got" ]; then check "$size frame $frame is written" false; continue; fi
    read -r n m < <(frame_differ "$want" "$got" "$where")
    if [ "$n" -ne 0 ]; then
      log "$size frame $frame: $n pixels differ from Linux's, by at most $m of 255 (where: $(basename "$where"))"
      convert "$got" "$E2E_ARTIFACTS/$size-frame-$frame.png"
    else
      rm -f "$where"
    fi
    check "$size frame $frame is Linux's to the pixel" [ "$n" -eq 0 ]
  done
done

# Code entry and QUIT GAME, SDL scancodes at frame numbers: at the menu, Down
# and Enter open the code entry; 1, 2 and 3 are typed, Backspace takes the 3
# back, Escape returns to the menu; Down moves to QUIT GAME and Enter chooses it.
ENTRY_KEYS="200+81,205-81,215+40,220-40,230+30,235-30,240+31,245-31,250+32,255-32,265+42,270-42,\
280+41,285-41,300+81,305-81,320+40,325-40"
# The frames looked at: three digits typed, one taken back, the menu again,
# QUIT GAME highlighted; and one that must not come, as the game has ended
# (should QUIT GAME fail, the window is closed at frame 600).
ENTRY_DUMPS=262,277,292,312,340
log "--- code entry with Backspace and Escape, then QUIT GAME, on the stepped clock"
dump=$E2E_TMP/entry
status=$(scripted_session 800x600 "$dump" "$ENTRY_KEYS" "$ENTRY_DUMPS" 600)
for frame in ${ENTRY_DUMPS//,/ }; do
  [ ! -f "$dump/frame-$frame.ppm" ] || convert "$dump/frame-$frame.ppm" "$E2E_ARTIFACTS/entry-frame-$frame.png"
done
filled_slots() {
  local f=$1 i n=0
  for i in 0 1 2 3 4 5; do slot_filled "$i" "$f" && n=$((n + 1)); done
  echo "$n"
}
entry=$E2E_ARTIFACTS/entry-frame
check "frame 262: the code entry shows the three digits typed" [ "$(filled_slots "$entry-262.png")" -eq 3 ]
check "frame 277: Backspace took the last digit back" [ "$(filled_slots "$entry-277.png")" -eq 2 ]
check "frame 292: Escape returned to the title menu (INSERT CODE highlighted)" state_is insert "$entry-292.png"
check "frame 312: QUIT GAME is highlighted" state_is quit "$entry-312.png"
check "QUIT GAME ends the game with status 0" [ "$status" -eq 0 ]
check "no frame is presented once QUIT GAME is chosen" [ ! -f "$dump/frame-340.ppm" ]

# ---- 3. The zip's game, played in real time ------------------------------------------

# A screen just larger than the window with Wine's frame: the borderless
# window covers all of it, and software rendering pays for every pixel.
wine_new_screen 1024x768
elsewhere=$E2E_TMP/elsewhere
mkdir -p "$elsewhere"

# The icon that Wine gives the window, from the .exe's icon: the 32-pixel
# picture that the generator painted, composed over black and over white.
icon_is_the_generators() {
  local icon=$E2E_TMP/window-icon.pam bg
  /usr/bin/python3 "$root/tests/windows/window_icon.py" "$E2E_WINDOW" 32 "$icon" || return 1
  cp "$icon" "$E2E_ARTIFACTS/window-icon.pam"
  for bg in black white; do
    [ "$(convert \( "$icon" -background "$bg" -flatten \) \
      \( "$root/packaging/icons/hicolor/32x32/apps/corvane-vandrel.png" -background "$bg" -flatten \) \
      -compose difference -composite -separate -evaluate-sequence max -threshold 0 \
      -format '%[fx:int(mean*w*h+0.5)]' info:)" -eq 0 ] || return 1
  done
}

log "--- the zip's game, started from another folder"
record_start real-play
wine_launch "$exe" "$elsewhere"
check "the window opens at 800x600" timed await_geometry "* * 800 600"
check "the window shows the game's icon" icon_is_the_generators
check "the splash gives way to the title menu" timed await_screen real-1-menu 30 menu_shown
check "START GAME leads to play (the HUD shows)" timed hold_until Return 60 shield_bar_shown
key_down f
check "a round is played with fire held" timed await_screen real-2-play 30 playing_and_firing
played_from=$(date +%s.%N)
sleep 4  # four seconds of play recorded
record_stop
music=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$E2E_RECORD_FILE" -n trim "$(record_at_time "$played_from")" 4 \
  sinc -t 50 250-6000 stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
log "recorded in play: RMS above 250 Hz $music"
check "the song is heard from the sink in play" louder_than "${music:-0}" 0.004
key_up f
# The borderless window covers the whole screen; switched off, the window is
# back where it was, at its size, with the frame it opened with (Wine tells X
# what the frame offers in _MOTIF_WM_HINTS: no resizing, no maximise box).
screen_size=$(xdpyinfo | awk '/dimensions:/ {sub("x", " ", $2); print $2}')
framed=$(window_geometry)
frame_hints() { xprop -id "$E2E_WINDOW" _MOTIF_WM_HINTS; }
hints=$(frame_hints)
check "F11: the borderless window covers the screen" timed hold_until_geometry F11 "0 0 $screen_size"
check "F11 again: the window is back at $framed" timed hold_until_geometry F11 "$framed"
log "the window's frame: $(frame_hints)"
check "F11 again: the window has the frame it opened with" [ "$(frame_hints)" = "$hints" ]
close_window >/dev/null
check "the window's close button ends the game with status 0" timed wait_exit 20

log "--- the zip's game: QUIT GAME"
wine_launch "$exe" "$elsewhere"
check "the title menu shows" timed await_screen real-3-menu 30 menu_shown
hold_until Down 20 state_is insert || true
hold_until Down 20 state_is quit || true
check "QUIT GAME is highlighted" state_is quit "$(shot real-4-quit)"
# Enter is held until the game has ended, so that a long frame cannot miss it.
key_down Return
check "QUIT GAME ends the game with status 0" timed wait_exit 20
xdotool keyup Return 2>/dev/null || true  # the window has gone

finish
