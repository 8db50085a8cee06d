#!/usr/bin/env bash
# Installs what is missing, then either builds the program alone and starts
# it ("run") or builds everything and runs every test ("test": one build with
# AddressSanitizer and UndefinedBehaviorSanitizer on the program's layers,
# every test, and a short fuzzing run; "gcc": every test built by g++).
set -euo pipefail

mode="${1:-test}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"

# Everything the build needs on a machine with only the base image.  Qt Charts'
# CMake package needs the OpenGL development files, which qt6-charts-dev does
# not pull in.  clang compiles: its precompiled headers cost a fraction of
# g++'s, which more than halves the build; its runtime libraries serve the
# sanitizers and the fuzzers.  hunspell with its British English dictionary
# is the spelling test's dictionary; RapidCheck runs the property checks.  lld
# links the sanitizer build.
packages=(cmake make g++ clang libclang-rt-14-dev lld qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev
          libgtest-dev librapidcheck-dev libbenchmark-dev ccache fonts-dejavu-core fonts-liberation fonts-comic-neue
          hunspell hunspell-en-gb)

fail() {
    echo "setup: $*" >&2
    exit 1
}

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [[ $(id -u) -ne 0 ]]; then
        command -v sudo >/dev/null || fail "not root and no sudo: install ${missing[*]} first"
        sudo="sudo"
    fi
    $sudo apt-get update -qq || fail "apt-get update failed"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null \
        || fail "could not install ${missing[*]}"
}

export CXX="${CXX:-clang++}"

# ccache: paths inside the checkout are hashed relative to it and the build
# folder's own path is left out.  Depend mode takes a compile's headers from
# the compiler's own dependency file instead of running the preprocessor once
# more: a miss, as every compile is on a new machine, then costs next to
# nothing over the compile, where the preprocessor added a quarter.  A precompiled header holds the absolute path
# of its build folder, though, so only a build at the same path reuses the
# objects compiled on one.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
export CCACHE_DEPEND=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"

# Wall time and CPU time (user + system of all child processes) of a stage.
times_file="$(mktemp)"
trap 'rm -f "$times_file"' EXIT
cpu_now() { # sets cpu_centiseconds; must run in this shell, not in $(...)
    times >"$times_file"
    local user sys
    read -r user sys < <(tail -1 "$times_file")
    cpu_centiseconds=$(( $(to_centiseconds "$user") + $(to_centiseconds "$sys") ))
}
to_centiseconds() { # 1m2.345s -> 6234
    local minutes="${1%%m*}" seconds="${1#*m}"
    seconds="${seconds%s}"
    local fraction="${seconds#*.}00"
    echo $(( 10#$minutes * 6000 + 10#${seconds%.*} * 100 + 10#${fraction:0:2} ))
}
stage_begin() { # sets stage_wall and stage_cpu
    stage_wall=$SECONDS
    cpu_now
    stage_cpu=$cpu_centiseconds
}
stage_end() { # stage_end NAME [WALL_START CPU_START]
    local wall=$((SECONDS - ${2:-$stage_wall}))
    cpu_now
    local cpu=$(( cpu_centiseconds - ${3:-$stage_cpu} ))
    local tenths=$(( (cpu + 300) / 600 ))
    printf 'Stage %-20s wall %5d s   CPU %4d.%d min   on %d cores\n' "$1" "$wall" $((tenths / 10)) $((tenths % 10)) "$jobs"
}

configure() { # configure DIR [cmake options...]
    local dir="$1"; shift
    local log
    if ! log=$(cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" 2>&1); then
        # One line that names what is missing rather than CMake's page of text.
        local reason
        # The message of the first CMake error, its wrapped lines joined.
        reason=$(awk '/CMake Error/ {on = 1; next} on && NF == 0 {exit} on {$1 = $1; printf "%s ", $0}' <<<"$log")
        fail "configure failed: ${reason:-see cmake -S $root -B $dir}"
    fi
}

build() { # build DIR [cmake options...] [-- targets...]
    local dir="$1"; shift
    local options=() targets=()
    while (($#)) && [[ "$1" != "--" ]]; do options+=("$1"); shift; done
    (($#)) && shift && targets=("$@")
    stage_begin
    configure "$dir" "${options[@]}"
    if ((${#targets[@]})); then
        cmake --build "$dir" -j"$jobs" --target "${targets[@]}"
    else
        cmake --build "$dir" -j"$jobs"
    fi
    stage_end "build ${label:-$(basename "$dir")}"
}

run_tests() { # run_tests DIR
    stage_begin
    local status=0
    (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs") || status=$?
    stage_end "tests ${label:-$(basename "$1")}"
    return "$status"
}

install_missing

case "$mode" in
run)
    # The program and what it links, nothing more: the tests are built by "test".
    build "$root/build" -DTUTOR_LINE_TABLES=OFF -- tutor
    exec "$root/build/app/tutor"
    ;;
test)
    total_wall=$SECONDS
    cpu_now
    total_cpu=$cpu_centiseconds
    command -v ccache >/dev/null && ccache --zero-stats >/dev/null

    # One build runs every test and the fuzzers: the program's layers (the
    # platform layer, the drawing library, the shell, the contents and the
    # script engine) carry AddressSanitizer, UndefinedBehaviorSanitizer and
    # libFuzzer's coverage, with line tables for the stack traces of what
    # they find; the windows and the tests' own code are neither
    # instrumented nor optimised (CMakeLists.txt says why).
    # Its own folder, so that it leaves the program's build alone.
    # AddressSanitizer records the stack of every allocation and free for
    # its reports; the whole stack took a third of the test run.  Two frames
    # still name the allocating function and its caller; a fault it reports
    # is found all the same (rerun with malloc_context_size=30 for the rest).
    # New blocks are not filled with a marker byte: the sanitizer finds no
    # read of memory never written either way, and the fill was a
    # few hundredths of the test run.
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:malloc_context_size=2:max_malloc_fill_size=0"
    symbolizer=/usr/lib/llvm-14/bin/llvm-symbolizer
    [[ -x "$symbolizer" ]] && export ASAN_SYMBOLIZER_PATH="$symbolizer"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    check="$root/build-check"
    build "$check" -DTUTOR_LINE_TABLES=OFF -DTUTOR_FUZZ=ON -DTUTOR_BENCH=OFF
    run_tests "$check"

    fuzzers=(fuzz_pen_commands fuzz_leading_number fuzz_formatters fuzz_script)
    # The fuzzers run side by side, as many at once as there are cores, ten
    # seconds each, from the inputs of earlier runs (tools/fuzz/corpus: what
    # two minutes each found, merged to the inputs that add coverage) rather
    # than from nothing; what they find new goes to the build folder.
    stage_begin
    fuzz_failed=()
    running=()
    for target in "${fuzzers[@]}"; do
        [[ -x "$check/tools/$target" ]] || continue
        echo "Fuzzing $target"
        extra=()
        if [[ -f "$root/tools/fuzz/$target.dict" ]]; then
            extra=(-dict="$root/tools/fuzz/$target.dict" -max_len=4096)
        fi
        corpus=("$check/$target-corpus")
        mkdir -p "${corpus[0]}"
        [[ -d "$root/tools/fuzz/corpus/$target" ]] && corpus+=("$root/tools/fuzz/corpus/$target")
        QT_QPA_PLATFORM=offscreen "$check/tools/$target" "${corpus[@]}" -max_total_time=10 -print_final_stats=0 "${extra[@]}" \
            >"$check/$target.log" 2>&1 &
        running+=("$!:$target")
        if ((${#running[@]} >= jobs)); then
            wait "${running[0]%%:*}" || fuzz_failed+=("${running[0]#*:}")
            running=("${running[@]:1}")
        fi
    done
    for entry in "${running[@]}"; do
        wait "${entry%%:*}" || fuzz_failed+=("${entry#*:}")
    done
    for target in "${fuzz_failed[@]}"; do
        echo "Fuzzer $target failed:"
        tail -40 "$check/$target.log"
    done
    stage_end "fuzzing"
    ((${#fuzz_failed[@]} == 0)) || exit 1

    stage_end "all" "$total_wall" "$total_cpu"
    command -v ccache >/dev/null && ccache --show-stats | grep -E 'Hits|Misses' || true
    ;;
gcc)
    # The program and its tests built by g++ in Release, in a folder of its
    # own, and every test run: what clang lets pass and g++ does not (the
    # order in which a call's arguments are evaluated, narrowing in braces)
    # shows here.  Not part of "test": a second full build would double it.
    export CXX=g++
    label="gcc" build "$root/build-gcc" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ -DTUTOR_BENCH=OFF
    label="gcc" run_tests "$root/build-gcc"
    ;;
*)
    echo "usage: $0 run|test|gcc" >&2
    exit 2
    ;;
esac
