#!/usr/bin/env bash
# Under a file-size limit smaller than the text, Ctrl+S shows the save error instead of
# ending qx: the text stays unsaved in the editor, the file keeps its old bytes and no
# temporary file is left beside it.
source "$(dirname "$0")/e2e_lib.sh"

file=$WORK/big.txt
for i in $(seq 2000); do printf 'line %05d of the file\n' "$i"; done >"$file"
cp "$file" "$WORK/old.txt"
limited=$WORK/limited-qx
printf '#!/usr/bin/env bash\nulimit -f 16\nexec "%s" "$@"\n' "$QX" >"$limited"
chmod +x "$limited"
QX=$limited

start_qx "$file"
type_text "typed "
keys ctrl+s
box=$(wait_window "^Save File$") || fail "no save error; log: $(cat "$WORK/qx.log")"
shot file-size-limit
qx_ended && fail "qx ended; log: $(cat "$WORK/qx.log")"
focus "$box"
keys Return
wait_gone "^Save File$"
cmp -s "$file" "$WORK/old.txt" || fail "the file changed"
leftovers=$(find "$WORK" -maxdepth 1 -name '.big.txt.*')
[[ -z "$leftovers" ]] || fail "left beside the file: $leftovers"
focus "$WINDOW"
keys ctrl+n
dialog=$(wait_window "^Warning: Unsaved Changes$") || fail "the edit was lost"
discard_and_exit "$dialog"
echo "passed"
