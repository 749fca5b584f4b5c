# What the scripts share. Sourced by bash, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# What is slow to make and the same for every checkout.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/fleet-client

fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# need PACKAGE...: installs the Debian packages that are missing. Elsewhere it only names them.
need() {
  if ! command -v apt-get >/dev/null; then
    echo "This needs what Debian calls: $*" >&2
    return
  fi
  local package missing=()
  for package; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}" >&2
  if [[ ${missing[*]} == *:i386* ]]; then as_root dpkg --add-architecture i386; fi
  as_root apt-get update -qq >&2
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# cached NAME: makes $cache/NAME unless it is there, by running `make_NAME FOLDER` in a scratch folder.
cached() {
  mkdir -p "$cache"
  (
    flock 9
    [[ -d $cache/$1 ]] && exit
    scratch=$(mktemp -d "$cache/making-XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
    cd "$scratch"
    mkdir result
    "make_$1" "$scratch/result" >&2
    mv "$scratch/result" "$cache/$1"
  ) 9>"$cache/$1.lock"
}

# apt_from_other_sources SED_SCRIPT APT_ARGUMENT...: runs apt-get in the current folder, on an edited
# copy of the system's package sources. The system's own lists stay as they are.
apt_from_other_sources() {
  mkdir -p sources lists/partial
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
    if [[ -f $file ]]; then sed -E "$1" "$file" >"sources/${file##*/}"; fi
  done
  local apt=(apt-get -qq -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$PWD/sources"
    -o "Dir::State::Lists=$PWD/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
    -o "APT::Sandbox::User=$(id -un)")
  # Sources other than Debian's may not have what the edit asks for.
  "${apt[@]}" update || true
  "${apt[@]}" "${@:2}"
}

# need_for PRESET: installs what building and testing it takes.
need_for() {
  local packages=(cmake ninja-build g++ libfmt-dev libsqlite3-dev sqlite3 zlib1g-dev)
  local cross=(libz-mingw-w64-dev googletest dpkg-dev make tcl wine wine64 fonts-wine locales)
  case $1 in
    linux) packages+=(libgtest-dev libgmock-dev libbenchmark-dev) ;;
    asan | tsan) packages+=(libgtest-dev libgmock-dev) ;;
    fuzz) packages+=(clang libclang-rt-dev llvm) ;;
    win64) packages+=(g++-mingw-w64-x86-64-posix "${cross[@]}") ;;
    win32) packages+=(g++-mingw-w64-i686-posix "${cross[@]}" wine32:i386) ;;
    *) fail "no preset named $1" ;;
  esac
  need "${packages[@]}"
}

# build PRESET [TARGET...]. CMAKE_BUILD_PARALLEL_LEVEL limits the number of jobs.
build() {
  local preset=$1
  shift
  need_for "$preset"
  cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "$root/build/$preset" --target "${@:-all}"
}
