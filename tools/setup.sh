# What run.sh and test.sh share: getting the packages and building. Sourced from the project's root.

say() { printf '%s\n' "$*" >&2; }
fail() { say "$(basename "$0"): $*"; exit 1; }

install_missing_packages() {
  local wanted missing=() package sudo=()
  mapfile -t wanted < <(grep -Ev '^(#|$)' packages.txt)

  if [ ! -f /etc/debian_version ]; then
    [ -d build ] || say "This is not Debian. Install your system's equivalents of: ${wanted[*]}"
    return
  fi
  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
    sudo=(sudo)
  fi
  say "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# One compiler for each core, as far as the memory still free allows each a gigabyte.
build_jobs() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/MemAvailable/ { print int($2 / 1048576) + 1 }' /proc/meminfo 2>/dev/null)
  echo $((${gigabytes:-cores} < cores ? ${gigabytes:-cores} : cores))
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  if [ ! -f "$folder/build.ninja" ]; then
    say "Building for the first time; this takes a few minutes."
    cmake --preset "$preset" --log-level=WARNING >/dev/null
  fi
  ninja -C "$folder" -j "$(build_jobs)" "$@"
}
