# The long random games, for ./check. It sets `root` and reads tools/build.sh before it reads this file.

# soak_build FOLDER: the game and its driver under AddressSanitizer and UndefinedBehaviorSanitizer, reading the content
# of build/ with the pass phrase that enciphered it.
soak_build() {
  local passphrase
  passphrase=$(sed -n 's/^VELTHORN_TABLE_PASSPHRASE:[A-Z]*=//p' "$root/build/CMakeCache.txt")
  cmake -S "$root" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize -DVELTHORN_SANITIZE=ON \
    -DVELTHORN_SHARED_CONTENT="$root/build/data" -DVELTHORN_TABLE_PASSPHRASE="$passphrase" >&2
  build "$1" velthorn-soak
}

# The seconds that one game may take: some 20 times the slowest sanitized game seen, which took 30 s on 4 busy cores.
soak_time_limit=600

# soak_games FOLDER SEED...: one game for each seed, as many at once as job_count allows, each in a fresh data folder.
# Prints the seed and the end of the log of each game that fails, or that is still running after soak_time_limit
# seconds, and fails when any did. FOLDER/soak.txt keeps a line on each game: its switches, what it went through, the
# mechanisms that it exercised and the stages it played.
soak_games() {
  local program summary scratch failed=0
  program=$(realpath "$1/velthorn-soak")
  summary=$(realpath "$1")/soak.txt
  shift
  scratch=$(mktemp -d)
  : >"$summary"
  printf '%s\n' "$@" | xargs -P "$(job_count)" -I{} sh -c '
    folder="$1/$2"
    mkdir -p "$folder"
    SDL_VIDEODRIVER=offscreen timeout --kill-after=10 "$4" "$0" --seed "$2" --data-dir "$folder" >"$folder.log" 2>&1
    status=$?
    grep "^seed $2: [A-Z]" "$folder.log" >>"$3"
    if [ "$status" -eq 0 ]; then
      rm -rf "$folder" "$folder.log"
    else
      how=failed
      if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then how="hung (stopped after $4 s)"; fi
      { echo "soak: seed $2 $how; ./check soak $2 plays it again"; tail -n 30 "$folder.log"; } >&2
      echo "$2" >>"$1/failed"
    fi' "$program" "$scratch" {} "$summary" "$soak_time_limit"
  [[ ! -f $scratch/failed ]] || failed=$(wc -l <"$scratch/failed")
  rm -rf "$scratch"
  echo "soak: $# games, $failed failed; a line on each is in $summary" >&2
  ((failed == 0))
}

# soak_unstarted FOLDER: after soak_games in FOLDER, prints the shipped stages that none of its games started, and fails
# when there are any.
soak_unstarted() {
  local scratch missed
  scratch=$(mktemp -d)
  "$1/velthorn-soak" stages --data-dir "$scratch/stages" 2>/dev/null | sort >"$scratch/shipped"
  sed -n 's/.*, stages //p' "$1/soak.txt" | tr ' ' '\n' | sort -u >"$scratch/started"
  missed=$(comm -23 "$scratch/shipped" "$scratch/started")
  [[ -s $scratch/shipped ]] || missed="(the list of them could not be read)"
  rm -rf "$scratch"
  [[ -n $missed ]] || return 0
  echo "soak: no game started these shipped stages: ${missed//$'\n'/ }" >&2
  return 1
}

# soak_unexercised FOLDER: after soak_games in FOLDER, prints the mechanisms of the game that none of its games
# exercised, and fails when there are any.
soak_unexercised() {
  local scratch status=0
  scratch=$(mktemp -d)
  "$1/velthorn-soak" unexercised "$1/soak.txt" --data-dir "$scratch/game" >/dev/null 2>"$scratch/log" || status=1
  if ! grep '^soak: ' "$scratch/log" >&2 && ((status != 0)); then tail -n 30 "$scratch/log" >&2; fi
  rm -rf "$scratch"
  return $status
}
