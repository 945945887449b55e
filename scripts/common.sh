# What the scripts share. Everything here talks on standard error, which leaves standard output to the caller.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_packages=(g++ cmake ninja-build libfreeimage-dev)
test_packages=("${build_packages[@]}" libgtest-dev libgmock-dev)

# Installs those of the named Debian packages that are missing.
need_packages() {
    if ! command -v apt-get >/dev/null; then
        [[ -z ${HTML2QIM_HAVE_PACKAGES:-} ]] || return 0
        echo "This is no Debian system. Install what Debian calls: $*" >&2
        echo "Then run this again with HTML2QIM_HAVE_PACKAGES=1." >&2
        exit 1
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    quietly "${as_root[@]}" apt-get update
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Runs a command and shows its output only when it fails.
quietly() {
    local output
    output=$("$@" 2>&1 </dev/null) || {
        echo "$output" >&2
        return 1
    }
}

# Configures a preset, unless that has been done.
configure() {
    [[ ! -f $root/build/$1/build.ninja ]] || return 0
    echo "Building in build/$1; the first time takes a while" >&2
    quietly cmake -S "$root" --preset "$1"
}

# Brings the named targets of a preset up to date, or all of them.
build() {
    local preset=$1
    shift
    configure "$preset"
    quietly cmake --build "$root/build/$preset" --target "${@:-all}"
}

# The project's files whose names match any of the patterns, each followed by a NUL.
project_files() {
    local patterns=() pattern
    for pattern in "$@"; do patterns+=(${patterns[0]+-o} -name "$pattern"); done
    find "$root" \( -path "$root/build" -o -name '.?*' ! -path "$root" \) -prune -o -type f \( "${patterns[@]}" \) -print0
}

# The project's C and C++ files: the only ones for clang-format.
source_files() { project_files '*.cpp' '*.c' '*.h'; }

markdown_files() { project_files '*.md'; }
