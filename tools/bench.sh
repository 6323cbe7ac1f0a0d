# What `./check bench` measures, against the least window that a game of ours can be. It sets `root` and reads
# tools/build.sh before this file. Everything runs at 720 x 1280 in software, on a virtual X display of its own.

readonly bench_size=720x1280

# The games talk to a ranking host of this script's own, where nothing listens: the loopback address of its process,
# by the rule of engine/platform/loopback.h that the tests and the other tools follow too, so that no game of the
# bench reaches a player's server on this computer, nor a test's.
readonly bench_host=127.$((1 + $$ / 65536)).$(($$ / 256 % 256)).$(($$ % 256))

# A saved endless game whose gauges are both full; the game keeps them at their most.
readonly charged_game='{"prevPlay":false,"isPlaying":true,"contCount":0,"playScore":10,"gameLevel":1,"levelPoint":0,'\
'"skillLeft":100000,"skillRight":100000,"drawblock":["D1","O4","L4"],"blockDir":[0,0,0],"allDols":[],"allGimmicks":[]}'

# Seconds since the Epoch, with microseconds.
now() { echo "$EPOCHREALTIME"; }

# figure NAME VALUE LIMIT: prints one line and remembers a missed limit. A limit of "-" only reports.
figure() {
  local verdict=ok
  if [[ $3 != - ]] && ! awk -v value="$2" -v limit="$3" 'BEGIN { exit !(value <= limit) }'; then
    verdict=MISSED
    bench_missed+=("$1")
  fi
  printf '%-44s %12s   at most %-10s %s\n' "$1" "$2" "$3" "$verdict"
}

# Xvfb takes a display number that no other server holds and writes it once it answers, so that the bench never
# draws on, nor types into, a display that is not its own.
start_display() {
  local number=
  : >"$bench_folder/display"
  Xvfb -displayfd 3 -screen 0 800x1400x24 -nolisten tcp 3>"$bench_folder/display" >/dev/null 2>&1 &
  bench_xvfb=$!
  for _ in {1..100}; do
    number=$(<"$bench_folder/display")
    [[ -z $number ]] || break
    kill -0 "$bench_xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -z $number ]]; then
    echo "bench: the virtual display did not start" >&2
    return 1
  fi
  # The GL's shader cache, and any other, goes to the bench's folder instead of the home folder.
  export DISPLAY=:$number LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy XDG_CACHE_HOME=$bench_folder/cache
}

stop_display() { kill "${bench_xvfb-}" 2>/dev/null || true; }

# first_picture PROGRAM ARGUMENT...: milliseconds from the start of the process to its first picture.
first_picture() {
  local start line
  start=$(now)
  coproc shown { exec "$@" --verbose 2>&1 >/dev/null; }
  while IFS= read -r line <&"${shown[0]}"; do
    [[ $line == *"First picture shown"* ]] && break
  done
  awk -v a="$start" -v b="$(now)" 'BEGIN { printf "%.0f", (b - a) * 1000 }'
  kill "$shown_PID" 2>/dev/null || true
  wait "$shown_PID" 2>/dev/null || true
}

# The median of five starts.
median_start() {
  local runs=()
  for _ in {1..5}; do runs+=("$(first_picture "$@")"); done
  printf '%s\n' "${runs[@]}" | sort -n | sed -n 3p
}

# processor_share PID SECONDS: percent of one core that the process used over that time.
processor_share() {
  local before after
  before=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
  sleep "$2"
  after=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
  awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$2" 'BEGIN { printf "%.1f", ticks / hz / s * 100 }'
}

# resident PID: megabytes.
resident() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# A player who has an account and has seen the guide starts in the lobby; a new one starts in the first lesson, a round.
game_in() {
  local folder=$1
  shift
  rm -rf "$folder"
  "$root/build/velthorn" --data-dir "$folder" --size "$bench_size" --set ranking.host="$bench_host" "$@" >/dev/null 2>&1 &
  echo $!
}

bench_window() {
  local bare_start game_start bare game lobby unfocused bare_memory game_memory
  bare_start=$(median_start "$root/build/velthorn-bare-window")
  game_start=$(median_start "$root/build/velthorn" --data-dir "$bench_folder/start" --size "$bench_size" \
    --set ranking.host="$bench_host")
  figure "start to first picture, ms (bare: $bare_start)" "$game_start" \
    "$(awk -v b="$bare_start" 'BEGIN { printf "%.0f", b * 1.5 }')"

  "$root/build/velthorn-bare-window" >/dev/null 2>&1 &
  bare=$!
  sleep 2
  bare_memory=$(resident "$bare")

  lobby=$(game_in "$bench_folder/lobby" --pref UserId=1 --pref NickName=Bench --pref LobbyGuide=1)
  sleep 10
  figure "processor, lobby at rest, % of a core" "$(processor_share "$lobby" 10)" 2.5
  # The bare window takes the focus from the game.
  xdotool search --name "Bare window" windowfocus >/dev/null 2>&1 || true
  sleep 2
  unfocused=$(processor_share "$lobby" 10)
  figure "processor, window without focus, % of a core" "$unfocused" 1
  kill "$lobby"
  wait "$lobby" 2>/dev/null || true

  game=$(game_in "$bench_folder/game" --pref UserId=1 --pref NickName=Bench --pref LobbyGuide=1)
  sleep 10
  xdotool search --name "^Velthorn$" windowfocus --sync mousemove --window %1 "$(window_x "${play_button[0]}")" \
    "$(window_y "${play_button[1]}")" click 1 >/dev/null 2>&1
  sleep 10
  figure "processor, new endless game, % of a core" "$(processor_share "$game" 10)" 5
  game_memory=$(resident "$game")
  figure "resident memory in a game, MB (bare: $bare_memory)" "$game_memory" \
    "$(awk -v b="$bare_memory" 'BEGIN { printf "%.1f", b + 50 }')"
  kill "$game"
  wait "$game" 2>/dev/null || true

  # A saved game with both gauges full resumes at the start, its two skill buttons blinking.
  game=$(game_in "$bench_folder/skills" --pref UserId=1 --pref NickName=Bench --pref LobbyGuide=1 \
    --pref "savedPlayString=$charged_game")
  sleep 10
  figure "processor, two charged skills, % of a core" "$(processor_share "$game" 10)" 15
  kill "$game" "$bare"
  wait "$game" "$bare" 2>/dev/null || true
}

# Layout units, 900 x 1600 with the origin in the middle and y up, to the pixels of the window.
window_x() { awk -v x="$1" -v w="${bench_size%x*}" 'BEGIN { printf "%.0f", w / 2 + x * w / 900 }'; }
window_y() { awk -v y="$1" -v h="${bench_size#*x}" 'BEGIN { printf "%.0f", h / 2 - y * h / 1600 }'; }

bench_frames() {
  local name value unit
  while read -r name value unit; do
    case $name in
      play_button) play_button=("$value" "$unit") ;;
      frame_work_p99) figure "frame's work while a full board clears, p99, ms" "$value" 1 ;;
      draw_calls_rest) figure "draw calls, game at rest" "$value" 12 ;;
      screens_rest) figure "pixels drawn, game at rest, screens" "$value" 2.5 ;;
      frames_drawn_rest) figure "frames drawn a second, game at rest" "$value" - ;;
      redrawn_lobby) figure "redrawn a second, lobby at rest, screens" "$value" - ;;
      redrawn_rest) figure "redrawn a second, new endless game, screens" "$value" - ;;
      redrawn_skills) figure "redrawn a second, charged skills, screens" "$value" - ;;
      driver_time) figure "driver without drawing, share of real time" "$value" 0.005 ;;
      memory_growth) figure "memory growth, 10th to 200th game, MB" "$value" 2 ;;
      placements_a_game) figure "placements a game in that run" "$value" - ;;
    esac
  done < <("$root/build/velthorn-play-figures" --data-dir "$bench_folder/frames" --size "$bench_size" 2>/dev/null)
}

# A clean build of everything, content included, on 8 cores and without the compiler cache.
bench_build() {
  local start seconds
  rm -rf "$bench_folder/build"
  start=$(now)
  CCACHE_DISABLE=1 cmake -S "$root" -B "$bench_folder/build" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER= >/dev/null
  CCACHE_DISABLE=1 cmake --build "$bench_folder/build" --parallel 8 >/dev/null
  seconds=$(awk -v a="$start" -v b="$(now)" 'BEGIN { printf "%.0f", b - a }')
  figure "clean build on 8 cores, content included, s" "$seconds" 300
  rm -rf "$bench_folder/build"
}

# The tables that the start reads, in the slowest of the languages; the start allows them 30 ms.
bench_tables() {
  local slowest
  build build velthorn-benchmark
  slowest=$("$root/build/velthorn-benchmark" --benchmark_filter=ReadStartTables --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /ReadStartTables/ && $9 == "" { ++n; if ($3 > max) max = $3 }
      END { if (n) printf "%.1f", max; else printf "failed" }')
  figure "start's tables read, slowest language (ms)" "$slowest" 30
}

# The game killed 200 times at random moments, each time started again and checked.
bench_kills() {
  local survived
  build build play_tests
  if ! VELTHORN_KILLS=200 "$root/build/play_tests" --gtest_filter='KilledGame.*' --gtest_brief=1 >"$bench_folder/kills" 2>&1; then
    grep -E 'Failure|seed|Which is' "$bench_folder/kills" >&2 || true
    bench_missed+=("kills")
  fi
  # The test counts the kills after which nothing was lost.
  survived=$(sed -n 's/^Kills with nothing lost: \([0-9]*\) of .*/\1/p' "$bench_folder/kills")
  figure "kills survived with nothing lost, of 200" "${survived:-0}" -
}

run_bench() {
  bench_missed=()
  bench_folder=$(mktemp -d)
  build build velthorn velthorn-bare-window velthorn-play-figures
  trap 'stop_display; rm -rf "$bench_folder"' EXIT
  start_display
  bench_frames
  bench_window
  bench_tables
  bench_kills
  [[ ${VELTHORN_BENCH_BUILD:-1} == 0 ]] || bench_build
  if ((${#bench_missed[@]})); then
    echo "Missed: ${bench_missed[*]}" >&2
    return 1
  fi
}
