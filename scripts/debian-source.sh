# Shell functions for building a library from Debian's own source package, sourced by
# scripts/web (the browser's libraries) and scripts/bullet (the native build's Bullet).
# Messages start with the name of the script that sourced them. The functions return 1 on a
# failure, after saying why, so each caller chooses between stopping and a fallback.
#   . scripts/debian-source.sh

source_user=$(basename "$0")

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Source packages need a deb-src entry beside each deb entry the machine already uses (same
# mirror, same suites), and apt's lists of them.
sources_known() { apt-cache showsrc "${1:-libsdl2}" 2>/dev/null | grep -q '^Package:'; }
source_entries() {
  local deb822=/etc/apt/sources.list.d/debian.sources
  if [ -f "$deb822" ] && grep -q '^Types:.*\bdeb\b' "$deb822"; then
    sed -n '/^Types:/s/.*/Types: deb-src/p; /^\(URIs\|Suites\|Components\|Signed-By\):/p; /^$/p' "$deb822"
  else
    grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list | grep 'debian' | sed 's/^deb /deb-src /'
  fi
}
# enable_sources [PACKAGE]: makes apt know Debian's source packages (PACKAGE's, libsdl2's by default).
enable_sources() {
  local package=${1:-libsdl2}
  sources_known "$package" && return
  if [ "$(id -u)" -ne 0 ] && ! { command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; }; then
    echo "$source_user: enabling Debian's source archive needs root (or sudo)" >&2
    return 1
  fi
  if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    local entries file=/etc/apt/sources.list.d/pedalrush-src.sources
    entries=$(source_entries)
    [ -n "$entries" ] || { echo "$source_user: no Debian entry in /etc/apt to add a deb-src entry beside; add one by hand" >&2; return 1; }
    grep -q '^Types:' <<<"$entries" || file=/etc/apt/sources.list.d/pedalrush-src.list
    echo "$source_user: enabling Debian's source archive ($file)" >&2
    as_root tee "$file" >/dev/null <<<"$entries" || return 1
  fi
  as_root apt-get update -qq || { echo "$source_user: apt-get update failed" >&2; return 1; }
  sources_known "$package" ||
    { echo "$source_user: apt knows no source package $package even after an update; check the deb-src entries" >&2; return 1; }
}

# fetch_source DIR PACKAGE[=VERSION]: unpacks Debian's source of PACKAGE into DIR/PACKAGE once
# and prints the folder it unpacked.
fetch_source() {
  local dir=$1 spec=$2 package=${2%%=*} marker folder
  marker=$dir/$package.dir
  if [ ! -s "$marker" ]; then
    rm -rf "${dir:?}/$package"
    mkdir -p "$dir/$package"
    (cd "$dir/$package" && apt-get source -qq "$spec" >"$dir/$package.log" 2>&1) ||
      { tail -20 "$dir/$package.log" >&2; echo "$source_user: apt-get source $spec failed" >&2; return 1; }
    folder=$(find "$dir/$package" -mindepth 1 -maxdepth 1 -type d | head -1)
    [ -n "$folder" ] || { echo "$source_user: apt-get source $spec unpacked nothing" >&2; return 1; }
    echo "$folder" > "$marker"
  fi
  cat "$marker"
}
