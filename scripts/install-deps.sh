#!/usr/bin/env bash
# Installs the Debian packages of the lists named (files in scripts/; default packages.txt)
# that are missing, all in one round. As root it installs them (apt-get update only when
# something is missing; it waits for another apt that holds a lock); otherwise it prints the
# one command that installs the same, for sudo and for su, and fails. A line reads
# PACKAGE, or "PACKAGE unless COMMAND" for a package that is not needed when COMMAND is
# already there.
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

# No questions (tzdata's, the keyboard's), no recommended extras, and a wait of up to ten
# minutes for dpkg's lock when another apt holds it.
wait_s=600
apt=(apt-get -o "DPkg::Lock::Timeout=$wait_s")
install=(install -y -qq --no-install-recommends "${missing[@]}")
if [[ $(id -u) -ne 0 ]]; then
  command="${apt[*]} update -qq && DEBIAN_FRONTEND=noninteractive ${apt[*]} ${install[*]}"
  {
    echo "Missing packages: ${missing[*]}"
    if command -v sudo > /dev/null; then
      echo "Install them with:"
      echo "  sudo sh -c '$command'"
      echo "or, as root (su asks for root's password):"
    else
      echo "There is no sudo here; install them as root (su asks for root's password):"
    fi
    echo "  su -c '$command'"
  } >&2
  exit 1
fi

# apt-get update waits for no lock (the timeout above is dpkg's): the package lists' lock
# that another apt holds is waited for here, as long.
update_lists() {
  local log waited=0
  log=$(mktemp)
  until LC_ALL=C "${apt[@]}" update -qq 2> "$log"; do
    if ! grep -q "Could not get lock" "$log" || ((waited >= wait_s)); then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    ((waited == 0)) && echo "Waiting for another apt, which holds the package lists' lock ..."
    sleep 5
    waited=$((waited + 5))
  done
  cat "$log" >&2  # its warnings
  rm -f "$log"
}

echo "Installing: ${missing[*]}"
update_lists
DEBIAN_FRONTEND=noninteractive "${apt[@]}" "${install[@]}"
