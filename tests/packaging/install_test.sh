#!/usr/bin/env bash
# Installs the already built tree into a temporary prefix and checks what a desktop gets: the
# programs, the udev rule, the desktop entry, the icons, the AppStream metainfo and the manual
# pages, each valid for the tools that read it.
#   install_test.sh BUILD_DIR WITH_GUI(ON|OFF) VERSION
set -euo pipefail
build=$1
gui=$2
version=$3
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$stage/usr" >"$stage/install.log" || {
  cat "$stage/install.log"; fail "cmake --install"; }

expected=(
  usr/bin/orln7a-ctl
  usr/lib/udev/rules.d/70-orln7a-editor.rules
  usr/share/man/man1/orln7a-ctl.1.gz
  usr/share/doc/orln7a-editor/changelog.gz
  usr/share/doc/orln7a-editor/copyright
)
if [ "$gui" = ON ]; then
  expected+=(
    usr/bin/orln7a-editor
    usr/share/applications/orln7a-editor.desktop
    usr/share/icons/hicolor/256x256/apps/orln7a-editor.png
    usr/share/icons/hicolor/scalable/apps/orln7a-editor.svg
    usr/share/man/man1/orln7a-editor.1.gz
    usr/share/metainfo/orln7a-editor.metainfo.xml
  )
fi
(cd "$stage" && find usr -type f | LC_ALL=C sort) >"$stage/got"
printf '%s\n' "${expected[@]}" | LC_ALL=C sort >"$stage/want"
diff -u "$stage/want" "$stage/got" || fail "installed files differ from the list above"

[ -x "$stage/usr/bin/orln7a-ctl" ] || fail "orln7a-ctl is not executable"
[ "$("$stage/usr/bin/orln7a-ctl" --version)" = "orln7a-ctl $version" ] ||
  fail "orln7a-ctl --version"
grep -q '^SUBSYSTEM=="hidraw", ATTRS{idVendor}=="1bcf", ATTRS{idProduct}=="08a0", TAG+="uaccess"' \
  "$stage/usr/lib/udev/rules.d/70-orln7a-editor.rules" || fail "the udev rule"
[ "$(gzip -dc "$stage/usr/share/man/man1/orln7a-ctl.1.gz" | head -c 14)" = ".TH ORLN7A-CTL" ] ||
  fail "orln7a-ctl.1"
# The change log's newest entry is this version (a version bump must add an entry).
newest=$(gzip -dc "$stage/usr/share/doc/orln7a-editor/changelog.gz" | sed -n 1p)
[[ $newest == "orln7a-editor ($version) "* ]] || fail "the change log's newest entry is not $version"

if [ "$gui" = ON ]; then
  # No display: --version answers before any window exists.
  [ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$stage/usr/bin/orln7a-editor" --version)" = \
    "orln7a-editor $version" ] || fail "orln7a-editor --version"
  desktop-file-validate "$stage/usr/share/applications/orln7a-editor.desktop" ||
    fail "desktop-file-validate"
  grep -q '^Exec=orln7a-editor$' "$stage/usr/share/applications/orln7a-editor.desktop" ||
    fail "the desktop entry's Exec"
  for lang in zh_CN zh_TW; do
    grep -q "^Name\[$lang\]=" "$stage/usr/share/applications/orln7a-editor.desktop" ||
      fail "no $lang name"
    grep -q "^Comment\[$lang\]=" "$stage/usr/share/applications/orln7a-editor.desktop" ||
      fail "no $lang comment"
  done
  appstreamcli validate --no-net "$stage/usr/share/metainfo/orln7a-editor.metainfo.xml" ||
    fail "appstreamcli validate"
  grep -q '<modalias>usb:v1BCFp08A0\*</modalias>' \
    "$stage/usr/share/metainfo/orln7a-editor.metainfo.xml" || fail "the modalias"
  grep -q "<release version=\"$version\"" "$stage/usr/share/metainfo/orln7a-editor.metainfo.xml" ||
    fail "the metainfo has no release $version"
  # A 256 x 256 PNG: the signature, then the IHDR chunk's width and height.
  png=$stage/usr/share/icons/hicolor/256x256/apps/orln7a-editor.png
  [ "$(od -An -tx1 -N24 "$png" | tr -d ' \n')" = \
    "89504e470d0a1a0a0000000d494844520000010000000100" ] || fail "the icon is not a 256 px PNG"
  [ "$(gzip -dc "$stage/usr/share/man/man1/orln7a-editor.1.gz" | head -c 17)" = \
    ".TH ORLN7A-EDITOR" ] || fail "orln7a-editor.1"
fi
echo "PASS: installed ${#expected[@]} files"
