#!/usr/bin/env bash
# Undoes `cmake --install` of one build: removes the files its manifest lists, the folders of the
# program's own that this leaves empty, the desktop database's record of the entry (mimeinfo.cache,
# which the manifest does not list, is rewritten) and the user's registration of the entry as the
# kwq123: handler (in mimeapps.list, not listed either). Usage: uninstall.sh BUILD_DIR
set -euo pipefail
manifest=${1:?usage: uninstall.sh BUILD_DIR}/install_manifest.txt
[ -f "$manifest" ] || { echo "uninstall.sh: no $manifest: nothing was installed from that build" >&2; exit 2; }
id=app.kq123.kq123.desktop
entry=$(grep -m1 "/share/applications/$id\$" "$manifest" || true)

# The manifest's last line has no line break.
while IFS= read -r file || [ -n "$file" ]; do rm -f -- "$file"; done <"$manifest"
if [ -n "$entry" ]; then
  prefix=${entry%/share/applications/$id}
  for own in "$prefix/share/kq123" "$prefix/lib/kq123"; do
    [ ! -d "$own" ] || find "$own" -depth -type d -empty -delete
  done
  if command -v update-desktop-database >/dev/null && [ -d "$prefix/share/applications" ]; then
    update-desktop-database -q "$prefix/share/applications"
  fi
  mimeapps=${XDG_CONFIG_HOME:-$HOME/.config}/mimeapps.list
  [ ! -f "$mimeapps" ] || sed -i "\\|^x-scheme-handler/kwq123=$id;\\?\$|d" "$mimeapps"
  echo "Uninstalled kq123 from $prefix"
else
  echo "Uninstalled the files listed in $manifest"
fi
