#!/usr/bin/env bash
# Plays every shipped map of an installation image by script and keeps what the runs leave behind: the
# trace, the saves of chosen game frames and the screenshots of chosen flips.
#   tests/same_runs/run_maps.sh IMAGE OUT
# IMAGE is an installation image folder (build/install-image/ZORVAK); OUT receives one folder per map.
set -euo pipefail
image=$(realpath "$1")
out=$2
here=$(dirname "$(realpath "$0")")
mkdir -p "$out"
out=$(realpath "$out")

# Each line: the map, the flips the run lasts, the game frames to save, the flips to shoot, the input file
# and the settings ("KF=16,Auf=2": keys of base.ini given other values), "-" for none.
while read -r map flips saves shots input settings; do
  [[ -z "$map" || "$map" == \#* ]] && continue
  name=${map//\//_}${settings:+_${settings//[=,]/-}}
  name=${name%_-}
  work=$(mktemp -d)
  cp -r "$image" "$work/ZORVAK"
  env=(ZORVAK_HEADLESS=1 ZORVAK_FAST=1 ZORVAK_SEED=1 "ZORVAK_AUTOSTART=$map"
       "ZORVAK_EXIT_AFTER=$flips" "ZORVAK_SAVE_AT=$saves" "ZORVAK_SHOT_AT=$shots"
       "ZORVAK_TRACE=$work/trace.txt")
  [[ "$input" != "-" ]] && env+=("ZORVAK_INPUT=$here/$input")
  if [[ -n "$settings" && "$settings" != "-" ]]; then
    script=()
    IFS=, read -ra pairs <<< "$settings"
    for pair in "${pairs[@]}"; do script+=(-e "s/^${pair%%=*} = .*\r\$/${pair%%=*} = ${pair#*=}\r/"); done
    sed "${script[@]}" "$here/base.ini" > "$work/ZORVAK/DATEN/Konfigurationen.ini"
  fi
  (cd "$work" && env "${env[@]}" "$work/ZORVAK/DATEN/ZORVAK" >/dev/null 2>&1) || true
  mkdir -p "$out/$name"
  cp "$work/trace.txt" "$out/$name/" 2>/dev/null || true
  cp "$work"/ZORVAK/DATEN/SAVE/frame*.sav "$out/$name/" 2>/dev/null || true
  cp "$work"/ZORVAK/DATEN/shot*.bmp "$out/$name/" 2>/dev/null || true
  rm -rf "$work"
done < "$here/maps.txt"
