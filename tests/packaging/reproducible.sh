#!/bin/bash
# Two clones of the current commit in folders of different depth give byte-identical
# packages from scripts/package.sh: no build path, user or time gets into them.
#
# Usage: reproducible.sh SOURCE_DIR
set -euo pipefail

source_dir=$1
if ! commit=$(git -C "$source_dir" rev-parse HEAD 2>/dev/null); then
    echo "SKIPPED: $source_dir is not a git clone"
    exit 0
fi
# The package's dates must come from the commit, not from the caller.
unset SOURCE_DATE_EPOCH

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
debs=()
for clone in "$work/a" "$work/second/clone"; do
    git clone -q "$source_dir" "$clone"
    git -C "$clone" checkout -q --detach "$commit"
    "$clone/scripts/package.sh" >"$work/package.log" 2>&1 \
        || { cat "$work/package.log"; echo "FAIL: scripts/package.sh failed in $clone"; exit 1; }
    debs+=("$clone"/build/package/*.deb)
done

if ! cmp "${debs[0]}" "${debs[1]}"; then
    diff <(dpkg-deb --contents "${debs[0]}") <(dpkg-deb --contents "${debs[1]}") || true
    echo "FAIL: the packages of commit $commit differ"
    exit 1
fi
echo "PASS: both clones of commit $commit give $(sha256sum <"${debs[0]}" | cut -d' ' -f1)"
