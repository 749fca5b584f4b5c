# Running Windows programs under Wine, without a display and with ANSI code page 936.
# Sourced by bash after lib.sh.

export WINEPREFIX=$cache/wine WINESERVER=/usr/lib/wine/wineserver64
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES='mscoree,mshtml,winedbg.exe='
wine64=/usr/lib/wine/wine64

in_chinese_locale() {
  LOCPATH=$cache/locale LC_ALL=zh_CN.UTF-8 "$@"
}

make_wine_prefix() {
  mkdir -p "$cache/locale"
  localedef -i zh_CN -f UTF-8 "$cache/locale/zh_CN.UTF-8"
  in_chinese_locale "$wine64" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f
  "$WINESERVER" -w
  touch "$WINEPREFIX/ready"
}

# Makes the prefix when there is none, and starts its server and services, which stay for a while
# after the last program. Started by a test instead, they would hold its output open.
start_wine() {
  mkdir -p "$cache"
  (
    flock 9
    exec </dev/null &>"$cache/wine.log"
    [[ -f $WINEPREFIX/ready ]] || make_wine_prefix 9>&-
    in_chinese_locale "$WINESERVER" -p30 9>&- || true
    in_chinese_locale "$wine64" cmd /c exit 9>&-
  ) 9>"$cache/wine.lock" || fail "Wine does not start: see $cache/wine.log"
}

# Under Debian 12's emulator, Wine's threads crash at random. Debian 13's is one static program.
make_qemu() {
  apt_from_other_sources 's/\bbookworm\b/trixie/g' download qemu-user/trixie
  dpkg-deb --extract qemu-user_*.deb package
  cp package/usr/bin/qemu-i386 "$1"
}

is_32_bit() {
  local header
  header=$(od -An -j60 -N4 -tu4 "$1")
  (($(od -An -j$((header + 4)) -N2 -tu2 "$1") == 0x14c))
}

# run_windows PROGRAM [ARGUMENT...]
run_windows() {
  if ! is_32_bit "$1"; then
    in_chinese_locale "$wine64" "$@"
    return
  fi
  # Wine's own 32-bit set-up needs a kernel that runs 32-bit programs, and not all do.
  local system=$WINEPREFIX/drive_c/windows/syswow64
  mkdir -p "$system"
  cp -sn /usr/lib/i386-linux-gnu/wine/i386-windows/* /usr/i686-w64-mingw32/lib/zlib1.dll "$system" ||
    true
  # FLEET_WIN32_RUNNER, "wine" or "emulator", holds an answer that a caller has found by trying.
  local runner=${FLEET_WIN32_RUNNER:-}
  if [[ -z $runner ]]; then
    runner=emulator
    if /usr/lib/wine/wine --version &>/dev/null; then runner=wine; fi
  fi
  if [[ $runner == wine ]]; then
    in_chinese_locale /usr/lib/wine/wine "$@"
    return
  fi
  # Keeps the server there for as long as this script runs, however slowly the emulator starts.
  in_chinese_locale "$wine64" cmd &>/dev/null < <(tail --pid=$$ -f /dev/null 2>&-) &
  cached qemu
  WINELOADERNOEXEC=1 in_chinese_locale "$cache/qemu/qemu-i386" /usr/lib/wine/wine "$@"
}
