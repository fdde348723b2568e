# Sourced by ./run, ./test and ./bench: installs the Debian packages the build
# needs (only those missing), then configures and builds in the given folder.
set -euo pipefail

KOV_PACKAGES=(g++ cmake make pkg-config qt6-base-dev libportmidi-dev libbenchmark-dev)

kov_install_missing() {
    local missing=()
    for p in "${KOV_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        "${sudo[@]}" apt-get update -q
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

# kov_build <folder> [cmake options...]
# Builds with g++ unless the options name another compiler.
kov_build() {
    local dir=$1; shift
    cmake -S "$KOV_ROOT" -B "$KOV_ROOT/$dir" -DCMAKE_CXX_COMPILER=g++ "$@" >/dev/null
    cmake --build "$KOV_ROOT/$dir" --parallel "$(nproc)"
}
