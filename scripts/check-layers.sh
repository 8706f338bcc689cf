#!/usr/bin/env bash
# Fails when a file outside platform/gui (and its tests) includes a Qt header, directly or
# through a header of the repo that brings one in.
set -euo pipefail
cd "$(dirname "$0")/.."

sources=(platform support controls editor tests)
checked='^(platform/(core|os|mle)|support|controls|editor|tests/platform/(core|os|mle)|tests/(support|controls|editor))/'

# "file Qt" for each file that includes a Qt header, "file header" for each repo header it
# includes (named from the repo root or beside the file).
edges=$(
  grep -rHE '^\s*#\s*include\s*[<"]' --include='*.h' --include='*.cpp' "${sources[@]}" |
    sed -nE 's/^([^:]+):\s*#\s*include\s*[<"]([^">]+)[">].*/\1 \2/p' |
    while read -r file target; do
      if [[ $target == Q* ]]; then
        echo "$file Qt"
      elif [[ -f $target ]]; then
        echo "$file $target"
      elif [[ -f $(dirname "$file")/$target ]]; then
        echo "$file $(dirname "$file")/$target"
      fi
    done
)

# A file brings Qt in when it includes Qt or a header that does; report the checked ones.
offenders=$(awk -v checked="$checked" '
  { from[NR] = $1; to[NR] = $2 }
  $2 == "Qt" { via[$1] = "Qt" }
  END {
    do {
      added = 0
      for (i = 1; i <= NR; ++i)
        if (!(from[i] in via) && (to[i] in via)) { via[from[i]] = to[i]; added = 1 }
    } while (added)
    for (f in via)
      if (f ~ checked) print f (via[f] == "Qt" ? "" : " (through " via[f] ")")
  }' <<<"$edges" | sort)

if [[ -n "$offenders" ]]; then
  echo "Qt headers included outside platform/gui:"
  echo "$offenders"
  exit 1
fi
echo "layer check: no Qt header outside platform/gui"
