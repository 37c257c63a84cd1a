#!/usr/bin/env bash
# A private print server for the tests and the run command: cupsd with its own
# configuration, spool, cache and logs under the given folder, listening only on
# a socket there (never the system's port 631), with one cups-pdf queue "PDF" on
# Letter paper as the default printer. Stopped by its process id.
#
#   tools/cups.sh start <folder>   starts it (again) and sets up the queue
#   tools/cups.sh stop <folder>    stops the server started there
#   tools/cups.sh env <folder>     prints the client setting to export
set -euo pipefail
cmd=$1
dir=$(mkdir -p "$2" && cd "$2" && pwd)
sock=$dir/cups.sock
pidfile=$dir/cupsd.pid

stop() {
  if [ -f "$pidfile" ]; then
    pid=$(cat "$pidfile")
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid"
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    fi
    rm -f "$pidfile"
  fi
}

case "$cmd" in
stop)
  stop
  exit 0 ;;
env)
  echo "CUPS_SERVER=$sock"
  exit 0 ;;
start) ;;
*) echo "usage: $0 start|stop|env <folder>" >&2; exit 2 ;;
esac

stop
mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state/certs" "$dir/log"
# The filters run as lp: they must reach the spool.
chmod 755 "$dir" "$dir/spool" "$dir/spool/tmp" 2>/dev/null || true
cat >"$dir/etc/cupsd.conf" <<CONF
Listen $sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
MaxLogSize 1m
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
Sandboxing Relaxed
CONF
rm -f "$sock"
/usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
echo $! >"$pidfile"
for _ in $(seq 100); do [ -S "$sock" ] && break; sleep 0.1; done
if [ ! -S "$sock" ]; then
  echo "The print server did not start; see $dir/log." >&2
  stop
  exit 1
fi
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || ppd=$(ls /usr/share/ppd/cups-pdf/*.ppd | head -1)
export CUPS_SERVER=$sock
/usr/sbin/lpadmin -p PDF -E -v cups-pdf:/ -P "$ppd" -o PageSize=Letter
/usr/sbin/lpadmin -d PDF
/usr/sbin/cupsenable PDF 2>/dev/null || true
/usr/sbin/cupsaccept PDF 2>/dev/null || true
