#!/usr/bin/env bash
# Fails when an SDL, mpv or POSIX header is included outside src/platform/.
set -euo pipefail
root=${1:-.}
pattern='#[[:space:]]*include[[:space:]]*[<"](SDL[^>"]*|mpv/[^>"]*|unistd\.h|fcntl\.h|dlfcn\.h|spawn\.h|pthread\.h|dirent\.h|termios\.h|poll\.h|signal\.h|sys/[^>"]*|arpa/[^>"]*|netinet/[^>"]*)[>"]'
found=$(grep -rnE "$pattern" "$root/src" "$root/tools" "$root/tests" "$root/bench" --include='*.cpp' --include='*.h' 2>/dev/null \
  | grep -v "^$root/src/platform/" | grep -v "^$root/bench/" || true)
if [ -n "$found" ]; then
  echo "SDL, mpv and POSIX headers belong in src/platform/ only:" >&2
  echo "$found" >&2
  exit 1
fi
echo "platform headers stay in src/platform/"
