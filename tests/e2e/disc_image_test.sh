#!/usr/bin/env bash
# The title run from an image of the sample disc, as a learner with no CD
# drive runs it: a plain ISO 9660 image (upper-case names with ";1", no Joliet,
# no Rock Ridge), a BIN/CUE pair with a MODE1/2352 track and a Nero image
# (written by our own script: no Debian package writes one) made from it. The
# tour reaches every screen from each and draws what it draws from the folder;
# video and sound advance as from the folder (from a sheet named as dumps
# name their tracks too); the image is found through --content, Base=,
# --drive and the content-location dialog; a broken image is refused with a
# message naming it, in the dialog too when Base= names it; nothing is saved
# into an image.
# Usage: disc_image_test.sh tour.sh tests/support religion religion_testbed disc outdir
set -u
tour=$1
support=$2
religion=$3
testbed=$4
disc=$(cd "$5" && pwd)
source "$(dirname "$0")/lib.sh"
fresh_out "$6"

# -l keeps the sample disc's names longer than 8.3 whole; without -J and -R
# the image has only its ISO 9660 names, upper case with their versions.
genisoimage -quiet -l -V RELIGION -o "$out/disc.iso" "$disc" || fail "genisoimage failed"
python3 "$support/iso_to_bincue.py" "$out/disc.iso" "$out/disc.bin" "$out/disc.cue" ||
    fail "the BIN/CUE pair failed"
python3 "$support/iso_to_nrg.py" "$out/disc.iso" "$out/disc.nrg" || fail "the Nero image failed"
# The same track as a dump names it: a file of its own name beside the sheet.
mkdir -p "$out/dump"
ln -f "$out/disc.bin" "$out/dump/Religion (Greece) (Track 1).bin"
printf 'FILE "Religion (Greece) (Track 1).bin" BINARY\r\n  TRACK 01 MODE1/2352\r\n    INDEX 01 00:00:00\r\n' \
    >"$out/dump/Religion (Greece).cue"
[ $failures -eq 0 ] || finish "disc image"

# Every screen of the tour, drawn the same from the folder and from each image.
for name in folder iso cue nrg; do
    from=$out/disc.$name
    [ $name = folder ] && from=$disc
    bash "$tour" "$religion" "$testbed" "$from" "$out/tour_$name" >/dev/null ||
        fail "the tour from the $name stopped"
done
count=$(ls "$out/tour_folder"/*.png 2>/dev/null | wc -l)
[ "$count" -ge 20 ] || fail "the tour from the folder left $count screenshots"
for shot in "$out/tour_folder"/*.png; do
    for name in iso cue nrg; do
        cmp -s "$shot" "$out/tour_$name/$(basename "$shot")" ||
            fail "$(basename "$shot") from the $name differs from the folder's"
    done
done

# Video (the intro) and sound (a personal view's recording) at the same
# positions from the image as from the folder, and moving.
printf '%s\n' "wait 1000" state "wait 1500" state quit >"$out/video.script"
printf '%s\n' "click 320 30" "expect-screen CPView" "click 250 408" "wait 1000" state \
    "wait 1500" state quit >"$out/sound.script"
media() { # CONTENT SCRIPT FIRST-SCREEN: the media of each state line, paths cut to the file name
    rm -f "$out/media.ini"
    "$testbed" --headless --content "$1" --profile "$out/media.ini" --first-screen "$3" \
        --script "$2" 2>>"$out/media.err" | grep -o '"media":\[[^]]*\]' |
        sed -E 's|"file":"[^"]*/([^/"]*)"|"file":"\1"|' | tr A-Z a-z
}
for kind in video:CIntroVideo sound:CPViewTestbed; do
    script=$out/${kind%%:*}.script first=${kind#*:}
    folder=$(media "$disc" "$script" "$first")
    echo "$folder" | sed -n 2p | grep -q '"mode":"playing","position":2500' ||
        fail "${kind%%:*} from the folder does not advance: $folder"
    for image in disc.iso disc.cue disc.nrg "dump/Religion (Greece).cue"; do
        got=$(media "$out/$image" "$script" "$first")
        [ "$got" = "$folder" ] || fail "${kind%%:*} from $image: $got, from the folder: $folder"
    done
done

# Where an image can be named: Base= in the profile, a drive letter that the
# drive scan visits, and the content-location dialog (the image lists as a
# folder; entering it finds the content and says it is an image).
state_of() { grep -o '"content":{[^}]*}' "$1" | head -1; }
printf '%s\n' state quit >"$out/state.script"
printf '[Path]\nBase=%s\n' "$out/disc.iso" >"$out/base.ini"
"$religion" --headless --profile "$out/base.ini" --script "$out/state.script" \
    >"$out/base.out" 2>"$out/base.err" || fail "Base=: $(cat "$out/base.err")"
state_of "$out/base.out" | grep -qF "\"base\":\"$out/disc.iso/\"" ||
    fail "Base=: the content is not the image: $(state_of "$out/base.out")"

mkdir -p "$out/empty"
"$religion" --headless --content "$out/empty" --drive "e=$out/disc.cue" --profile "$out/drive.ini" \
    --script "$out/state.script" >"$out/drive.out" 2>"$out/drive.err" ||
    fail "--drive: $(cat "$out/drive.err")"
state_of "$out/drive.out" | grep -qF "\"base\":\"$out/disc.cue/\"" ||
    fail "--drive: the scan did not find the image: $(state_of "$out/drive.out")"
grep -qxF "Base=$out/disc.cue/" "$out/drive.ini" || fail "--drive: Base= was not written"

# The program's folder of the test build holds no path.inf: the image's is read.
"$testbed" --headless --content "$out/disc.iso" --profile "$out/map.ini" \
    --script "$out/state.script" >"$out/map.out" 2>"$out/map.err" || fail "map: $(cat "$out/map.err")"
state_of "$out/map.out" | grep -qiF "\"map\":\"$out/disc.iso/path.inf\"" ||
    fail "path.inf was not read from the image: $(state_of "$out/map.out")"

mkdir -p "$out/chooser"
cp "$out/disc.iso" "$out/chooser/"
printf '%s\n' "key Down" "key Down" "key Enter" "screenshot $out/chooser.png" state "press OK" \
    "wait 1000" state quit >"$out/chooser.script"
printf '[Path]\nAutoScan=0\n' >"$out/chooser.ini"
"$religion" --headless --content "$out/chooser" --profile "$out/chooser.ini" \
    --script "$out/chooser.script" >"$out/chooser.out" 2>"$out/chooser.err" ||
    fail "dialog: $(cat "$out/chooser.err")"
sed -n 1p "$out/chooser.out" | grep -qF "\"kind\":\"folder\",\"title\":\"Browse for Folder\",\"text\":\"$out/chooser/disc.iso\"" ||
    fail "dialog: the image did not open as a folder: $(sed -n 1p "$out/chooser.out" | cut -c1-300)"
sed -n 2p "$out/chooser.out" | grep -q '"stack":\["CIntroVideo"\],"modal":null' ||
    fail "dialog: the image was not taken: $(sed -n 2p "$out/chooser.out" | cut -c1-300)"
grep -qxF "Base=$out/chooser/disc.iso" "$out/chooser.ini" || fail "dialog: Base= was not written"

# Broken images: refused at once, naming the file and what is wrong.
# Cut after the volume descriptors, before the root directory.
head -c 36864 "$out/disc.iso" >"$out/short.iso"
head -c 100000 /dev/zero >"$out/zeros.iso"
for bad in "short.iso:truncated" "zeros.iso:not a disc image"; do
    file=${bad%%:*} why=${bad#*:}
    for option in --content --drive; do
        arg=$out/$file
        [ $option = --drive ] && arg="e=$out/$file"
        "$religion" --headless "$option" "$arg" --profile "$out/bad.ini" \
            --script "$out/state.script" >"$out/bad.out" 2>"$out/bad.err"
        status=$?
        [ $status -eq 2 ] || fail "$option $file: exit status $status"
        grep -qF "$out/$file" "$out/bad.err" && grep -qF "$why" "$out/bad.err" ||
            fail "$option $file: $(cat "$out/bad.err")"
    done
done

# Saving into the image: the save dialog refuses its folder by name, for a
# trail and for an exported page, and stays open for another choice.
toolbox_open() { printf '%s\n' "move 5 5" "move 60 460" "move 61 460" "wait 2000"; }
for what in MATRIX:TRAILSAVE:SAVE:trail.tsi TOGGLE_TEXT_MID:EXPORT::page.html; do
    IFS=: read -r view tool button file <<<"$what"
    {
        printf '%s\n' "key Escape" "press ASPECTS" "press CHRISTIANITY" "wait 500" \
            "press $view" "wait 500"
        toolbox_open
        echo "press $tool"
        [ -n "$button" ] && printf '%s\n' "press ADD" "press $button"
        printf '%s\n' "type $out/disc.iso/$file" "press Save" state "press OK" state quit
    } >"$out/into.script"
    "$religion" --headless --content "$out/disc.iso" --profile "$out/into.ini" \
        --script "$out/into.script" >"$out/into.out" 2>"$out/into.err" ||
        fail "$tool into the image: $(cat "$out/into.err")"
    sed -n 1p "$out/into.out" | grep -qF "$out/disc.iso/$file\nThe folder is inside a disc image" ||
        fail "$tool into the image: $(grep -o '"modal":[^}]*}' "$out/into.out" | head -1)"
    sed -n 2p "$out/into.out" | grep -qF '"modal":{"kind":"save"' ||
        fail "$tool into the image: the save dialog closed"
done

# Base= naming an image that cannot be read: the content dialog opens saying
# so, by the image's name, in the learner's language.
printf '%s\n' state "screenshot $out/base_unreadable.png" quit >"$out/unreadable.script"
for said in "en:The disc image short.iso could not be read." \
    "el:Η εικόνα δίσκου short.iso δεν ήταν δυνατό να διαβαστεί."; do
    printf '[Path]\nBase=%s\nAutoScan=0\n' "$out/short.iso" >"$out/unreadable.ini"
    # The run ends with the dialog open, which fails the start-up: no status to check.
    LANGUAGE=${said%%:*} LANG=C.UTF-8 "$religion" --headless --profile "$out/unreadable.ini" \
        --script "$out/unreadable.script" >"$out/unreadable.out" 2>"$out/unreadable.err"
    grep -qF "\"kind\":\"folder\"" "$out/unreadable.out" &&
        grep -qF "\"status\":\"${said#*:}\"" "$out/unreadable.out" ||
        fail "Base= unreadable (${said%%:*}): $(grep -o '"modal":[^}]*}' "$out/unreadable.out")"
done

# Such an image picked in the dialog: a message names it, and the dialog stays
# where it was.
mkdir -p "$out/badchooser"
cp "$out/short.iso" "$out/badchooser/"
printf '%s\n' "key Down" "key Down" "key Enter" state "press OK" state quit >"$out/badchooser.script"
printf '[Path]\nAutoScan=0\n' >"$out/badchooser.ini"
"$religion" --headless --content "$out/badchooser" --profile "$out/badchooser.ini" \
    --script "$out/badchooser.script" >"$out/badchooser.out" 2>"$out/badchooser.err"
sed -n 1p "$out/badchooser.out" |
    grep -qF '"modal":{"kind":"message","title":"Browse for Folder","text":"The disc image short.iso could not be read."}' ||
    fail "dialog, unreadable image: $(sed -n 1p "$out/badchooser.out" | cut -c1-300)"
sed -n 2p "$out/badchooser.out" | grep -qF "\"kind\":\"folder\",\"title\":\"Browse for Folder\",\"text\":\"$out/badchooser\"" ||
    fail "dialog, unreadable image: $(sed -n 2p "$out/badchooser.out" | cut -c1-300)"

finish "disc image"
