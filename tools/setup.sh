#!/usr/bin/env bash
# Installs what is missing, builds, and then either starts the program
# ("run") or runs every test ("test": a normal build, a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short fuzzing run).
set -euo pipefail

mode="${1:-test}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"

packages=(cmake g++ make qt6-base-dev qt6-charts-dev libgl-dev libgtest-dev libbenchmark-dev
          fonts-dejavu-core fonts-liberation fonts-comic-neue)
if [[ "$mode" == "test" ]]; then
    packages+=(clang libclang-rt-14-dev)
fi
if command -v ccache >/dev/null 2>&1 || apt-cache show ccache >/dev/null 2>&1; then
    packages+=(ccache)
fi

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        local sudo=""
        [[ $(id -u) -ne 0 ]] && sudo="sudo"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
}

build() { # build DIR [cmake options...] [-- targets...]
    local dir="$1"; shift
    local options=() targets=()
    while (($#)) && [[ "$1" != "--" ]]; do options+=("$1"); shift; done
    (($#)) && shift && targets=("$@")
    local start=$SECONDS
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
    if ((${#targets[@]})); then
        cmake --build "$dir" -j"$jobs" --target "${targets[@]}"
    else
        cmake --build "$dir" -j"$jobs"
    fi
    echo "Build of $(basename "$dir") took $((SECONDS - start)) s"
}

run_tests() { # run_tests DIR
    local start=$SECONDS
    (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")
    echo "Tests in $(basename "$1") took $((SECONDS - start)) s"
}

install_missing

case "$mode" in
run)
    build "$root/build"
    exec "$root/build/app/tutor"
    ;;
test)
    build "$root/build"
    run_tests "$root/build"

    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    build "$root/build-sanitize" -DTUTOR_SANITIZE=ON -DTUTOR_TOOLS=OFF
    run_tests "$root/build-sanitize"

    fuzz_start=$SECONDS
    fuzzers=(fuzz_pen_commands fuzz_leading_number fuzz_formatters fuzz_script)
    CXX=clang++ build "$root/build-fuzz" -DTUTOR_FUZZ=ON -DTUTOR_BENCH=OFF -- "${fuzzers[@]}"
    for target in "${fuzzers[@]}"; do
        if [[ -x "$root/build-fuzz/tools/$target" ]]; then
            echo "Fuzzing $target"
            extra=()
            if [[ -f "$root/tools/fuzz/$target.dict" ]]; then
                extra=(-dict="$root/tools/fuzz/$target.dict" -max_len=4096)
            fi
            QT_QPA_PLATFORM=offscreen "$root/build-fuzz/tools/$target" -max_total_time=20 -print_final_stats=0 "${extra[@]}" \
                >"$root/build-fuzz/$target.log" 2>&1 || { tail -40 "$root/build-fuzz/$target.log"; exit 1; }
        fi
    done
    echo "Fuzzing took $((SECONDS - fuzz_start)) s"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
