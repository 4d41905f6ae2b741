#!/usr/bin/env bash
# Packs the already built tree into the Debian package (no rebuild) and checks its contents,
# its maintainer script and, when lintian is there, that lintian finds no errors.
#   package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"; fail "cpack"; }
deb=$out/orln7a-editor_${version}_amd64.deb
[ -f "$deb" ] || { ls "$out"; fail "no $(basename "$deb")"; }

dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./||' >"$out/contents"
for f in usr/bin/orln7a-editor usr/bin/orln7a-ctl usr/lib/udev/rules.d/70-orln7a-editor.rules \
  usr/share/applications/orln7a-editor.desktop \
  usr/share/icons/hicolor/256x256/apps/orln7a-editor.png \
  usr/share/icons/hicolor/scalable/apps/orln7a-editor.svg \
  usr/share/metainfo/orln7a-editor.metainfo.xml usr/share/man/man1/orln7a-ctl.1.gz \
  usr/share/man/man1/orln7a-editor.1.gz; do
  grep -qx "$f" "$out/contents" || { cat "$out/contents"; fail "$f is not in the package"; }
done

dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || fail "no Qt dependency"
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./postinst >"$out/postinst"
grep -q 'udevadm control --reload-rules && udevadm trigger --subsystem-match=hidraw' \
  "$out/postinst" || fail "postinst does not reload the udev rules"

if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1 || true
  if grep -q '^E: ' "$out/lintian.log"; then
    cat "$out/lintian.log"
    fail "lintian errors"
  fi
fi
echo "PASS: $(basename "$deb")"
