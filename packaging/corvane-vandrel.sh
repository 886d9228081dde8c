#!/bin/sh
# Starts the installed game with its data folder as the working directory,
# where it finds graphics/, sounds/ and version/.
here=$(dirname "$(readlink -f "$0")")
prefix=$(dirname "$here")
cd "$prefix/share/corvane-vandrel" || exit 1
exec "$prefix/libexec/corvane-vandrel/corvane-vandrel" "$@"
