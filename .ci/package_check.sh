#!/usr/bin/env bash
# The Debian package on a fresh Debian system: `make deb`, lintian (no error, no warning),
# then a minimal Debian 12 root made with debootstrap, where apt installs the package as the
# README says, the installed slotsmith-solve runs on the installed sample and slotsmith-import
# on the installed catalogue, the installed program finds its faces and fonts, man finds every
# page, the desktop entry and the metainfo pass their validators, and apt removes (purges) the
# package without leaving a file of it.
# The root is made anew on every run (about a minute), in a private mount namespace, and
# removed at the end.
#   .ci/package_check.sh [CMAKE_FLAGS...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
work=$(mktemp -d /var/tmp/slotsmith-package.XXXXXX)
trap 'rm -rf --one-file-system "$work"' EXIT
fail() {
  echo "package: FAILED: $*" >&2
  [[ -s "$work/log" ]] && tail -n 30 "$work/log" >&2
  exit 1
}
quiet() { "$@" > "$work/log" 2>&1 || fail "$*"; }

make deb CMAKE_FLAGS="$*"
debs=(build/slotsmith_*.deb)
[[ ${#debs[@]} -eq 1 && -s "${debs[0]}" ]] || fail "make deb left ${debs[*]}"
deb=${debs[0]}
lintian --fail-on error,warning "$deb" || fail "lintian has errors or warnings for $deb"

mirror=http://deb.debian.org/debian
root="$work/root"
echo "package: making a fresh Debian 12 root ..."
quiet debootstrap --variant=minbase bookworm "$root" "$mirror"
# The archive this machine reaches may be a dated snapshot: the root's apt accepts old
# release files exactly when this machine's apt does (signatures are checked all the same).
for option in Acquire::Check-Valid-Until Acquire::Check-Date; do
  if [[ "$(apt-config dump "$option")" == "$option \"false\";" ]]; then
    echo "$option \"false\";" >> "$root/etc/apt/apt.conf.d/50dated-archive"
  fi
done
mkdir -p "$root/src/build"
cp "$deb" "$root/src/build/"
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|' | grep -v '/$' > "$work/files.txt"
# The programs are what the package puts in /usr/bin.
mapfile -t programs < <(sed -n 's|^/usr/bin/||p' "$work/files.txt")

# The steps inside the root, in a mount namespace of their own (its /proc and /dev/pts go
# with it).
cat > "$root/src/check.sh" <<'INSIDE'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
apt=(apt-get -qq)
say() { echo "package (in the root): $*"; }
fail() { echo "package (in the root): FAILED: $*" >&2; exit 1; }
"${apt[@]}" update
# The validators and man, then the package as the README installs it.
"${apt[@]}" install -y --no-install-recommends man-db desktop-file-utils appstream > /tmp/apt.log 2>&1 ||
  { cat /tmp/apt.log; fail "apt did not install the validators"; }
cd /src
apt install -y ./build/slotsmith_*.deb > /tmp/apt.log 2>&1 ||
  { cat /tmp/apt.log; fail "apt did not install the package"; }
say "installed: $(dpkg-query -W -f='${Package} ${Version}' slotsmith)"

mkdir /tmp/term && cd /tmp/term
slotsmith-solve /usr/share/slotsmith/sample.json --json > solve.json ||
  fail "the installed slotsmith-solve failed on the installed sample"
grep -q '"total":13500' solve.json || fail "slotsmith-solve gave: $(cat solve.json)"
slotsmith-import /usr/share/slotsmith/catalogue.csv --subjects 'MATH 101,CS 101' -o term.json ||
  fail "the installed slotsmith-import failed on the installed catalogue"
slotsmith-solve term.json > /dev/null || fail "the imported term cannot be searched"
printf 'wait-text Choose data input type:\nkey Down\nkey Enter\nwait-text Quit?\nkey Up\nkey Enter\n' > quit.txt
slotsmith-replay quit.txt --out out 2> replay.err || fail "slotsmith-replay: $(cat replay.err)"
[[ ! -s replay.err ]] || fail "the installed program misses its data: $(cat replay.err)"
for program in "$@"; do
  [[ "$(man -w "$program")" == "/usr/share/man/man1/$program.1.gz" ]] ||
    fail "man -w $program finds: $(man -w "$program" 2>&1)"
  [[ "$("$program" --version)" == "$program "* ]] || fail "$program --version"
done
desktop-file-validate /usr/share/applications/slotsmith.desktop > desktop.txt 2>&1 &&
  [[ ! -s desktop.txt ]] || fail "the desktop entry: $(cat desktop.txt)"
appstreamcli validate --no-net /usr/share/metainfo/*.metainfo.xml > metainfo.txt 2>&1 ||
  fail "the metainfo: $(cat metainfo.txt)"
say "the programs, their manual pages, the desktop entry and the metainfo work"

"${apt[@]}" remove --purge -y slotsmith > /tmp/apt.log 2>&1 ||
  { cat /tmp/apt.log; fail "apt did not remove the package"; }
[[ -z "$(dpkg-query -W -f='${Status}' slotsmith 2> /dev/null)" ]] ||
  fail "after the purge dpkg still knows slotsmith: $(dpkg-query -W -f='${Status}' slotsmith)"
INSIDE
unshare --mount --propagation private -- bash -c \
  'mount -t proc proc "$1/proc" && mount -t devpts -o newinstance,ptmxmode=0666 devpts "$1/dev/pts" &&
   chroot "$1" bash /src/check.sh "${@:2}"' \
  check "$root" "${programs[@]}" || fail "the checks in the fresh root"

left=()
while read -r file; do
  [[ -e "$root$file" || -L "$root$file" ]] && left+=("$file")
done < "$work/files.txt"
[[ ${#left[@]} -eq 0 ]] || fail "apt's purge left ${left[*]}"
for folder in /usr/share/slotsmith /usr/share/doc/slotsmith; do
  [[ ! -e "$root$folder" ]] || fail "apt's purge left the folder $folder"
done
echo "package: $deb passes lintian, installs on a fresh Debian 12, works there and is removed cleanly"
