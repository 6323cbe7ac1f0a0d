# What ./play and ./check share. They set `root` to the project's folder before they read this file.

# Installs whatever packages.txt names and this system lacks.
install_packages() {
  local wanted missing=() package sudo=()
  mapfile -t wanted < <(grep -Ev '^[[:space:]]*(#|$)' "$root/packages.txt")

  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This system has no apt. The build needs its equivalents of these Debian 12 packages: ${wanted[*]}" >&2
    return
  fi
  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# One job a core, but no more than one for each gigabyte of memory that is free.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemAvailable:/ { print int($2 / 1048576) + 1 }' /proc/meminfo 2>/dev/null || true)
  echo $((${gigabytes:-$cores} < cores ? gigabytes : cores))
}

# configure FOLDER [CMAKE OPTION...]
configure() {
  [[ -f $1/build.ninja ]] || cmake -S "$root" -B "$1" -G Ninja "${@:2}" >&2
}

# build FOLDER TARGET...
build() {
  cmake --build "$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" --target "${@:2}" >&2
}
