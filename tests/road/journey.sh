#!/bin/sh
# Plays the scripts of one journey, each by its own start of the program, on one fresh data folder (so each
# later script is a restart). Usage: journey.sh DATA BETWEEN SCRIPTS PROGRAM ARGS...
# SCRIPTS is a colon-separated list. BETWEEN, unless "-", is a shell command run in the data folder after
# the first start, leaving the folder as a player's device might (a damaged file).
data=$1 between=$2 scripts=$3
shift 3
rm -rf "$data" && mkdir -p "$data" && cd "$data" || exit 1
first=1
IFS=:
for script in $scripts; do
  if [ -z "$first" ] && [ "$between" != - ]; then
    sh -c "$between" || exit 1
    between=-
  fi
  first=
  "$@" "$script" || exit
done
