#!/usr/bin/env bash
# Installs the Debian packages of the lists named (files in scripts/; default packages.txt)
# that are missing. As root it installs them (apt-get update only when something is missing);
# otherwise it prints the one command to run and fails. A line reads PACKAGE, or
# "PACKAGE unless COMMAND" for a package that is not needed when COMMAND is already there.
#   scripts/install-deps.sh [LIST...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$@")
[[ ${#lists[@]} -eq 0 ]] && lists=(packages.txt)
missing=()
for list in "${lists[@]}"; do
  while read -r pkg unless command; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    [[ "$unless" == unless && -n "$command" ]] && command -v "$command" > /dev/null && continue
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
  done < "$here/$list"
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
