#!/bin/sh
# Starts the installed game with its data folder as the working directory,
# where it finds graphics/, sounds/ and version/. The folders are found from
# where this launcher lies (PREFIX/games), so any prefix works.
here=$(dirname "$(readlink -f "$0")")
prefix=$(dirname "$here")
cd "$prefix/share/games/corvane-vandrel" || exit 1
exec "$prefix/lib/games/corvane-vandrel/corvane-vandrel" "$@"
