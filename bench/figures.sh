#!/usr/bin/env bash
# Prints the figures of a finished build, each beside its target, and fails if one is missed.
# Usage: figures.sh BUILD_FOLDER
set -euo pipefail
shopt -s inherit_errexit
build=$(realpath "$1")
routes=$(dirname "$0")/../tests/routes
title=DuzizOza

# An X server of its own, no graphics card, and a sound card that mixes in real time and plays nothing. The game draws
# as it would when started there, unless a row names SDL's software renderer, which the game sets aside for the window
# surface.
if [[ ${2-} != --under-xvfb ]]; then
    exec env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        xvfb-run --auto-servernum "--server-args=-screen 0 3840x2160x24 -noreset" "$0" "$build" --under-xvfb
fi

measure() { "$build/duzizoza-measure" "$@"; }
measure_level() { measure --level "${1:1:1}-${1:4:1}" --input "$routes/$1.input" "${@:2}"; }
figure() { awk -v name="$1" '$1 == name { print $2; found = 1 } END { exit !found }'; }
calculate() { awk "BEGIN { printf \"%.4f\", $1 }"; }

# row TITLE FORMAT VALUE TARGET_IN_WORDS CONDITION_ON_X
missed=0
row() {
    local verdict=met
    awk -v x="$3" "BEGIN { exit !(x != \"\" && $5) }" || { verdict=MISSED && missed=1; }
    printf '%-52s %12s   %-20s %s\n' "$1" "$(LC_ALL=C printf "$2" "$3")" "$4" "$verdict"
}
# shown TITLE FORMAT VALUE: a figure to compare with, without a target of its own
shown() { printf '%-52s %12s\n' "$1" "$(LC_ALL=C printf "$2" "$3")"; }

# title_run SIZE [VARIABLE=VALUE...]: the title for ten seconds in a window of SIZE, to which the window is stretched
# once it opens, as a line: the CPU spent until the title showed, its CPU a frame after that, peak memory.
title_run() {
    env "${@:2}" "$build/duzizoza-measure" --window --input "$(dirname "$0")/title.input" >"$scratch/title" &
    if [[ $1 != 1280x720 ]]; then
        until xdotool search --name "^$title\$" windowsize "${1%x*}" "${1#*x}" 2>/dev/null || ! kill -0 $! 2>/dev/null
        do sleep 0.01; done
    fi
    wait $!
    echo "$(figure title_cpu_ms <"$scratch/title") $(figure cpu_ms_a_frame_since_title <"$scratch/title")" \
        "$(figure peak_mib <"$scratch/title")"
}
# middle N RUNS: the median of column N of the runs, one a line.
middle() { cut -d' ' -f"$1" <<<"$2" | grep . | sort -g | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'; }

# The start as it is, beside the start with SDL's software renderer named and the framebuffer unaccelerated, which a
# player without a graphics card would otherwise have to ask for. The game sets that renderer aside and stretches the
# frame onto the window surface itself, so the second measures the window surface path.
title_rows() {
    local as_started software cpu memory
    # Turn about, so that a change in the machine's load weighs on both alike.
    for _ in {1..3}; do
        as_started+=$(title_run "$1")$'\n'
        software+=$(title_run "$1" SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)$'\n'
    done
    cpu=$(middle 2 "$software") memory=$(middle 3 "$software")
    row "CPU per frame, all threads, title at $1" "%.2f ms" "$(middle 2 "$as_started")" \
        "at most 1.2 x $(printf %.2f "$cpu")" "x <= 1.2 * $cpu"
    shown "  software renderer named: window surface" "%.2f ms" "$cpu"
    row "peak memory, title at $1" "%.1f MiB" "$(middle 3 "$as_started")" \
        "at most 1.2 x $(printf %.1f "$memory")" "x <= 1.2 * $memory"
    shown "  software renderer named: window surface" "%.1f MiB" "$memory"
    [[ $1 != 1280x720 ]] || launch_cpu=$(middle 1 "$as_started")
}

median_launch() {
    for _ in {1..9}; do
        local began=${EPOCHREALTIME/,/.}
        calculate "$(measure --window | figure ended_at) - $began" && echo
    done | sort -g | sed -n 5p
}

# cmake --install would leave its list of the files in the build folder; the folders' own scripts install the same.
installed_size() {
    local prefix script
    prefix=$(mktemp -d)
    sed -n 's/^ *include("\(.*\)")$/\1/p' "$build/cmake_install.cmake" | while IFS= read -r script; do
        cmake -DCMAKE_INSTALL_PREFIX="$prefix" -P "$script" >/dev/null
    done
    calculate "$(du -sk "$prefix" | cut -f1) / 1024"
    rm -rf "$prefix"
}

pace_rows() {
    row "frames a second, $1" %.2f "$(figure frames_a_second <<<"$2")" "30.00" "x >= 29.995 && x < 30.005"
    row "  late by a whole frame" %.0f "$(figure late_frames <<<"$2")" "none" "x == 0"
    row "  CPU of the longest step" "%.1f ms" "$(figure longest_step_cpu_ms <<<"$2")" "under 33.3 ms" "x < 33.3"
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "Load $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores"
row "launch to first frame, median of nine" "%.3f s" "$(median_launch)" "at most 0.16 s" "x <= 0.16"
launch_cpu=
title_rows 1280x720
title_rows 3840x2160
# What the files are checked for at the launch and at a level's load may cost 5 % more than the 212 ms and 18.6 ms of
# the build before those checks, on the machine that measured both, and hold no more memory.
row "CPU of the launch to the title, median of three" "%.0f ms" "$launch_cpu" "at most 223 ms" "x <= 223"
# The memory that the same start holds by the title, without the window and the sound, whose drivers weigh more than
# the game and vary from machine to machine: the build before those checks held 15.8 MiB there.
unseen_title=$(for _ in {1..3}; do measure --input "$(dirname "$0")/title.input" | figure peak_mib; done)
row "peak memory to the title, without drawing, median of three" "%.1f MiB" \
    "$(sort -g <<<"$unseen_title" | sed -n 2p)" "at most 15.9 MiB" "x <= 15.9"
row "installed size" "%.1f MiB" "$(installed_size)" "at most 24 MiB" "x <= 24"

# The level that costs the most a frame and holds the most memory. It stays the same from run to run, so that two runs
# compare like with like.
busiest=w3-l9
level=$(measure_level "$busiest" --window)
row "CPU per frame, all threads, $busiest" "%.2f ms" "$(figure cpu_ms_a_frame <<<"$level")" \
    "at most 1.75 ms" "x <= 1.75"
row "peak memory, $busiest" "%.1f MiB" "$(figure peak_mib <<<"$level")" "at most 60 MiB" "x <= 60"
pace_rows "$busiest" "$level"

with_sub_scenes=$(basename "$(grep -c '^exit' "$routes"/w?-l?.plan | sort -t: -k2 -n | tail -n 1 | cut -d: -f1)" .plan)
pace_rows "$with_sub_scenes (most sub-scene changes)" "$(measure_level "$with_sub_scenes" --window)"

# Five runs of the campaign without drawing, a line each: CPU a frame, CPU of a level's load, the number of loads.
unseen=$(for _ in {1..5}; do
    run=$(measure --input "$routes/campaign.input")
    echo "$(figure cpu_ms_a_frame <<<"$run") $(figure cpu_ms_a_level_load <<<"$run") $(figure level_loads <<<"$run")"
done)
row "frames a CPU second without drawing, campaign" %.0f "$(calculate "1000 / $(middle 1 "$unseen")")" \
    "at least 10000" "x >= 10000"
row "CPU of a level's load, campaign's $(cut -d' ' -f3 <<<"$unseen" | head -n1 | cut -d. -f1), median of 5" \
    "%.1f ms" "$(middle 2 "$unseen")" "at most 19.5 ms" "x <= 19.5"

campaign=$(measure --input "$routes/campaign.input" --window --haste 100 --heap)
row "peak memory, campaign with all its menus" "%.1f MiB" "$(figure peak_mib <<<"$campaign")" "at most 60 MiB" "x <= 60"
first=$(figure heap_after_first_world_mib <<<"$campaign")
row "heap after the campaign, less after world 1 ($(calculate "$first" | sed 's/...$//'))" "%+.1f MiB" \
    "$(calculate "$(figure heap_after_campaign_mib <<<"$campaign") - $first")" "under 1 MiB" "x < 1"
echo "Load $(cut -d' ' -f1 /proc/loadavg)"
exit "$missed"
