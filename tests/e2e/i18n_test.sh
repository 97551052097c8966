#!/usr/bin/env bash
# The windows' own texts in the learner's language: the save dialog, its
# overwrite prompt, a trail file's load failure and the folder dialog, in
# Greek with LANGUAGE=el and in English with LANGUAGE=en; --language and
# [Display] Language= override the environment. The title's own texts stay
# as they are in both.
# Usage: i18n_test.sh religion religion_testbed disc locale-folder outdir
set -u
religion=$(realpath "$1")
testbed=$(realpath "$2")
disc=$(realpath "$3")
locale=$(realpath "$4")
source "$(dirname "$0")/lib.sh"
# LANGUAGE chooses in each run below; a locale set to C would make it count for nothing.
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8
fresh_out "$5"

# The save dialog and its overwrite prompt, over the trail editor.
cat >"$out/save.script" <<SCRIPT
click 320 40
click 320 280
press ADD
press SAVE
state
screenshot SHOT_save.png
type existing.tsi
key Enter
state
screenshot SHOT_overwrite.png
key Escape
key Escape
press LOAD
type truncated.tsi
key Enter
state
key Enter
quit
SCRIPT

# run_in LANG NAME [ARGS...]: the save script in the language LANG (LANGUAGE),
# screenshots as $out/NAME_*.png, state lines in $out/NAME.out.
run_in() {
    local lang=$1 name=$2
    shift 2
    mkdir -p "$out/$name"
    sed "s|SHOT_|$out/${name}_|" "$out/save.script" >"$out/$name.script"
    : >"$out/$name/existing.tsi"
    printf '\2\0\0\0\3ASH' >"$out/$name/truncated.tsi"
    (cd "$out/$name" && LANGUAGE=$lang "$testbed" --headless --content "$disc" \
        --profile "$out/$name.ini" --first-screen CTrailTestbed --script "$out/$name.script" "$@" \
        >"$out/$name.out" 2>"$out/$name.err")
    local status=$?
    [ $status -eq 0 ] || fail "$name: exit status $status: $(cat "$out/$name.err")"
}

run_in el greek --log "$out/greek.log"
lines=$(cat "$out/greek.out")
check greek 1 '"modal":{"kind":"save","title":"Αποθήκευση ως"'
check greek 2 '"modal":{"kind":"message","title":"Αποθήκευση ως","text":"Το αρχείο '"$out"'/greek/existing.tsi υπάρχει ήδη.\nΘέλετε να το αντικαταστήσετε;"}'
check greek 3 '"text":"Το αρχείο «'"$out"'/greek/truncated.tsi» δεν είναι πλήρες αρχείο ίχνους· το ίχνος έμεινε όπως ήταν.\nΤο αρχείο τελειώνει πρόωρα'
check_not greek 3 'offset'
# ... which the diagnostic log gives, in the program's own terms.
grep -q 'truncated.tsi: the file ends inside .* at offset' "$out/greek.log" ||
    fail "greek: the log does not say where the reading stopped: $(cat "$out/greek.log")"
# The title's own caption stays.
check greek 3 '"title":"Religion"'

run_in en english
lines=$(cat "$out/english.out")
check english 1 '"modal":{"kind":"save","title":"Save As"'
check english 2 '"text":"'"$out"'/english/existing.tsi already exists.\nDo you want to replace it?"}'
check english 3 'is not a complete trail file; the trail was left as it was.\nThe file ends too early'

# The command line wins over the environment, and so do the settings.
run_in el override --language en
lines=$(cat "$out/override.out")
check override 1 '"title":"Save As"'
check override 2 'already exists.\nDo you want to replace it?'
printf '[Display]\nLanguage=el\n' >"$out/profile.ini"
run_in en profile
lines=$(cat "$out/profile.out")
check profile 1 '"title":"Αποθήκευση ως"'

# A trail file that cannot be read: the reason fits the file, in the learner's
# language; where the reading stopped goes to the log only.
# case: file name, its bytes (printf), the reason's words in Greek, in English.
load_cases=(
    "cut.tsi|\\2\\0\\0\\0\\10ASCHGE01|Το αρχείο τελειώνει πρόωρα|The file ends too early"
    "empty.tsi||Το αρχείο τελειώνει πρόωρα|The file ends too early"
    "notes.tsi|Hello, world\\n|Το αρχείο έχει φθαρεί ή δεν είναι αρχείο ίχνους|The file is damaged or is not a trail file"
    "marker.tsi|\\1\\0\\0\\0\\377\\376\\377|Το αρχείο έχει φθαρεί ή δεν είναι αρχείο ίχνους|The file is damaged or is not a trail file"
)
mkdir -p "$out/load"
for c in "${load_cases[@]}"; do
    IFS='|' read -r file bytes greek english <<<"$c"
    printf "$bytes" >"$out/load/$file"
    for lang in el en; do
        printf '%s\n' "click 320 40" "click 320 280" "press LOAD" "type $file" "key Enter" \
            "state" "quit" >"$out/load.script"
        (cd "$out/load" && LANGUAGE=$lang "$testbed" --headless --content "$disc" \
            --profile "$out/load.ini" --first-screen CTrailTestbed --script "$out/load.script" \
            >"$out/load.out" 2>"$out/load.err") || fail "load $file: $(cat "$out/load.err")"
        lines=$(cat "$out/load.out")
        if [ $lang = el ]; then want=$greek; else want=$english; fi
        check "load $file $lang" 1 "\"kind\":\"message\"" "$want" '"trail":[]'
        check_not "load $file $lang" 1 'offset'
    done
done

# An export that fails says what to check: the folder when the copy could not
# be written, the disc when the page could not be read. The log says why, in
# its own English words whatever the learner's language.
nopages="$out/nopages"
mkdir -p "$nopages"
for f in "$disc"/*; do
    [ "$(basename "$f")" = pages ] || ln -s "$f" "$nopages/"
done
export_in() { # name content target
    printf '%s\n' "key Escape" "expect-screen CMainMenu" "press ASPECTS" "press CHRISTIANITY" \
        "press TOGGLE_TEXT_MID" "move 5 5" "move 60 460" "move 61 460" "wait 2000" "press EXPORT" \
        "type $3" "key Enter" "state" "screenshot $out/$1.png" "key Enter" "quit" >"$out/$1.script"
    LANGUAGE=el "$religion" --headless --content "$2" --profile "$out/$1.ini" \
        --script "$out/$1.script" --log "$out/$1.log" >"$out/$1.out" 2>"$out/$1.err" ||
        fail "$1: $(cat "$out/$1.err")"
    lines=$(cat "$out/$1.out")
}
# Nothing may be created in /proc, whoever runs the test.
export_in export_unwritable "$disc" /proc/page.html
check export_unwritable 1 '"text":"Η σελίδα δεν εξήχθη στο αρχείο «/proc/page.html».\nΒεβαιωθείτε ότι ο φάκελος υπάρχει'
grep -Eq '^\[content\] export: cannot create a file in /proc/: (No such file or directory|Permission denied)$' \
    "$out/export_unwritable.log" ||
    fail "export_unwritable: the log does not say why in English: $(cat "$out/export_unwritable.log")"
export_in export_unread "$nopages" "$out/page.html"
check export_unread 1 '"text":"Η σελίδα δεν εξήχθη στο αρχείο «'"$out"'/page.html».\nΔεν ήταν δυνατή η ανάγνωση της σελίδας από τον δίσκο."'
grep -q '^\[content\] export: cannot read .*aschover.html' "$out/export_unread.log" ||
    fail "export_unread: the log does not name the page: $(cat "$out/export_unread.log")"

# The folder dialog, from an installed-like copy of the program whose share/locale
# holds the catalogues; the content is missing, so start-up asks for it. A new
# folder whose name the system refuses gets a plain reason.
mkdir -p "$out/root/bin" "$out/root/share" "$out/empty"
cp "$religion" "$out/root/bin/religion"
ln -s "$locale" "$out/root/share/locale"
printf '[Info]\r\nTest File=Lotus.BMP\r\n' >"$out/empty/path.inf"
cat >"$out/folder.script" <<SCRIPT
state
screenshot SHOT_folder.png
press NEWFOLDER
state
type a/b
key Enter
state
screenshot SHOT_refused.png
key Enter
key Escape
state
key Enter
SCRIPT
folder_in() {
    sed "s|SHOT_|$out/${2}_|" "$out/folder.script" >"$out/$2.script"
    sed -i "s|press NEWFOLDER|press $3|" "$out/$2.script"
    LANGUAGE=$1 "$out/root/bin/religion" --headless --content "$out/empty" --profile "$out/$2.ini" \
        --script "$out/$2.script" >"$out/$2.out" 2>"$out/$2.err"
    [ $? -eq 1 ] || fail "$2: the run should end with the start-up failure: $(cat "$out/$2.err")"
}
folder_in el greek_folder "Νέος φάκελος..."
lines=$(cat "$out/greek_folder.out")
check greek_folder 1 '"modal":{"kind":"folder","title":"Αναζήτηση φακέλου"'
check greek_folder 2 '"title":"Δημιουργία νέου φακέλου"'
check greek_folder 3 '"text":"Δεν είναι δυνατή η δημιουργία του φακέλου «a/b».\nΤο όνομα δεν επιτρέπεται. Επιλέξτε άλλο όνομα."'
# The title's start-up failure keeps its own English words.
check greek_folder 4 '"text":"Initialisation failed for the following reason:'

folder_in en english_folder "New Folder..."
lines=$(cat "$out/english_folder.out")
check english_folder 1 '"modal":{"kind":"folder","title":"Browse for Folder"'
check english_folder 2 '"title":"New Folder"'
check english_folder 3 '"text":"Cannot create the folder \"a/b\".\nThe name is not allowed. Choose another name."'

# The window menu: the system's items in the learner's language, the title's
# own About... as it is.
printf '%s\n' "key Escape" "expect-screen CMainMenu" "move 5 5" "key Alt+Space" "state" \
    "screenshot $out/menu.png" "key Escape" "quit" >"$out/menu.script"
LANGUAGE=el "$out/root/bin/religion" --headless --content "$disc" --profile "$out/menu.ini" \
    --script "$out/menu.script" >"$out/menu.out" 2>"$out/menu.err" || fail "menu: $(cat "$out/menu.err")"
lines=$(cat "$out/menu.out")
check menu 1 '"kind":"menu"' '"text":"Επαναφορά\nΜετακίνηση\nΜέγεθος\nΕλαχιστοποίηση\nΜεγιστοποίηση\nΚλείσιμο\nAbout..."'

finish i18n
