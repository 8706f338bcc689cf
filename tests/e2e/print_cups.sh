#!/usr/bin/env bash
# Prints a file through qx's print dialog to a CUPS queue of a private cupsd whose device is
# a file, and reads the PDF back with pdftotext. Where cupsd cannot start, the test fails
# with the reason.
source "$(dirname "$0")/e2e_lib.sh"

CUPS=$(mktemp -d /tmp/qx-e2e-cups-XXXXXX)
# The filters run as the queue's own user: they must reach the spool below this folder.
chmod 755 "$CUPS"
CUPSD_PID=
stop_cupsd() {
  if [[ -n "$CUPSD_PID" ]] && kill -0 "$CUPSD_PID" 2>/dev/null; then
    kill "$CUPSD_PID" 2>/dev/null || true
    wait "$CUPSD_PID" 2>/dev/null || true
  fi
  rm -rf "$CUPS"
  cleanup
}
trap stop_cupsd EXIT

CUPSD=$(command -v cupsd || echo /usr/sbin/cupsd)
LPADMIN=$(command -v lpadmin || echo /usr/sbin/lpadmin)
PPD=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
[[ -x $CUPSD ]] || fail "cupsd cannot start: $CUPSD is missing (package cups-daemon)"
[[ -x $LPADMIN ]] || fail "no queue can be added: lpadmin is missing (package cups-client)"
[[ -f $PPD ]] || fail "no Generic PDF driver: $PPD is missing (package cups-filters)"

mkdir -p "$CUPS"/{state,cache,spool,tmp,out}
chmod 777 "$CUPS/tmp" "$CUPS/out"
cat >"$CUPS/cupsd.conf" <<CONF
Listen $CUPS/cups.sock
LogLevel warn
DefaultAuthType None
WebInterface No
Browsing No
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$CUPS/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $CUPS
StateDir $CUPS/state
CacheDir $CUPS/cache
RequestRoot $CUPS/spool
TempDir $CUPS/tmp
ErrorLog $CUPS/error_log
AccessLog $CUPS/access_log
PageLog $CUPS/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF
"$CUPSD" -f -c "$CUPS/cupsd.conf" -s "$CUPS/cups-files.conf" >"$CUPS/cupsd.out" 2>&1 &
CUPSD_PID=$!
export CUPS_SERVER=$CUPS/cups.sock
cupsd_up() {
  kill -0 "$CUPSD_PID" 2>/dev/null || fail "cupsd cannot start: $(cat "$CUPS/cupsd.out" \
    "$CUPS/error_log" 2>/dev/null | tail -n 5)"
  [[ -S $CUPS/cups.sock ]] && lpstat -r >/dev/null 2>&1
}
wait_for "cupsd answers on $CUPS/cups.sock: $(cat "$CUPS/error_log" 2>/dev/null | tail -n 3)" \
  cupsd_up

out=$CUPS/out/printed.pdf
"$LPADMIN" -p qx-e2e -E -v "file:$out" -P "$PPD" 2>"$CUPS/lpadmin.err" ||
  fail "the queue cannot be added: $(cat "$CUPS/lpadmin.err")"
"$LPADMIN" -d qx-e2e || fail "the queue cannot become the default"

file=$WORK/letter.txt
printf 'Dear reader,\r\n\r\nprices rose by 5 \xe2\x82\xac and the K\xc3\xa4se is gone.\r\nEnd\r\n' >"$file"
start_qx "$file"
keys ctrl+p
dialog=$(wait_window "^Print$") || fail "no print dialog"
focus "$dialog"
shot print-dialog
keys Return
wait_gone "^Print$"

printed() { [[ -s $out ]] && pdftotext "$out" - 2>/dev/null | grep -q '^End$'; }
wait_for "the queue writes $out: $(tail -n 3 "$CUPS/error_log" 2>/dev/null)" printed
text=$(pdftotext "$out" -)
for line in 'Dear reader,' 'prices rose by 5 € and the Käse is gone.' 'End'; do
  grep -qxF "$line" <<<"$text" || fail "the printed text lacks \"$line\": $text"
done
grep -qF 'letter.txt' <<<"$text" || fail "the header lacks the file name: $text"
shot printed
keys F3
wait_exit
echo "passed"
