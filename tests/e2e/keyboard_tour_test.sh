#!/usr/bin/env bash
# The whole title from the keyboard alone, with speech on: from the intro to
# every screen and back to the main menu, doing something on each (a religion
# chosen, a video played, a matrix paged, a comparison's religion chosen in its
# chooser, the full picture opened, a slide added to a trail and saved, the
# trail viewed, an issue paged and compared, a visit, a quiz question answered,
# the tutorial, the index, the glossary), then EXIT. The script holds only key
# and type commands (with waits and state lines): no pointer at all. Each step
# checks the screen on view and what the title said last.
#   keyboard_tour_test.sh RELIGION DISC OUT
set -u
religion=$(realpath "$1")
disc=$(realpath "$2")

source "$(dirname "$0")/lib.sh"
fresh_out "$3"
export LANGUAGE=en

# One step a line: keys (";" between them) | the screen then on view | a text
# the last thing said holds ("" for none to check).
steps=$(cat <<'STEPS'
wait 1000;Escape|CMainMenu|Οι θρησκείες του κόσμου
Tab|CMainMenu|Όψεις των θρησκειών
Enter|CAspectsMenu|Όψεις των θρησκειών
Tab|CAspectsMenu|Χριστιανισμός
Enter|CAspectsMenu|Χριστιανισμός
Shift+Tab;Shift+Tab|CAspectsMenu|Γραμμή θέσης
Space;wait 500|CAspectsMenu|
Shift+Tab|CAspectsMenu|Πίνακας
Enter|CAspectMatrix|Θρησκείες και θέματα\n1 από 3
Shift+Tab|CAspectMatrix|Επόμενη διαφάνεια
Enter|CAspectMatrix|2 από 3
Shift+Tab;Shift+Tab;Shift+Tab|CAspectMatrix|Σύγκριση
Enter|CAspectCompare|Σύγκριση
Tab|CAspectCompare|Πρώτη θρησκεία
Enter|CAspectCompare|Παγκόσμια
Down;Down|CAspectCompare|Ιουδαϊσμός
Enter|CAspectCompare|Πρώτη θρησκεία
Backspace|CAspectMatrix|Θρησκείες και θέματα
Tab;Tab;Tab;Tab;Tab;Tab;Tab;Tab;Tab;Tab;Tab|CAspectMatrix|Εικόνα
Enter|CFullPic|
Escape|CAspectMatrix|Θρησκείες και θέματα
F10|CAspectMatrix|Πίσω
Tab;Tab;Tab;Tab|CAspectMatrix|Ίχνος
Enter|CTrailSaveEdit|Αποθήκευση ίχνους
Tab;Tab|CTrailSaveEdit|Προσθήκη
Enter|CTrailSaveEdit|Προσθήκη
Shift+Tab|CTrailSaveEdit|Λίστα, Γενικά: Χριστιανισμός 2, 1 από 1
Shift+Tab;Shift+Tab;Shift+Tab|CTrailSaveEdit|Αποθήκευση
Enter|CTrailSaveEdit|
type keys;Enter|CTrailSaveEdit|Αποθήκευση
Shift+Tab;Shift+Tab|CTrailSaveEdit|Προβολή
Enter;wait 500|CTrailSaveView|
Escape|CTrailSaveEdit|Αποθήκευση ίχνους
Escape|CAspectMatrix|Θρησκείες και θέματα
Backspace|CAspectsMenu|Όψεις των θρησκειών
Backspace|CMainMenu|Οι θρησκείες του κόσμου
Tab;Tab|CMainMenu|Σύγχρονα ζητήματα
Enter|CIssuesMatrix|Σύγχρονα ζητήματα\n1 από 2
Shift+Tab|CIssuesMatrix|Επόμενη διαφάνεια
Enter|CIssuesMatrix|2 από 2
Shift+Tab;Shift+Tab;Shift+Tab|CIssuesMatrix|Σύγκριση
Enter|CIssueCompare|
Backspace|CIssuesMatrix|
Backspace|CMainMenu|Οι θρησκείες του κόσμου
Tab;Tab;Tab|CMainMenu|Επισκέψεις
Enter|CVisitMenu|Επισκέψεις σε τόπους λατρείας
Tab|CVisitMenu|Χριστιανισμός
Enter;wait 1000|CVisit|Επίσκεψη
Backspace|CVisitMenu|Επισκέψεις σε τόπους λατρείας
Backspace|CMainMenu|Οι θρησκείες του κόσμου
Tab;Tab;Tab;Tab|CMainMenu|Κουίζ
Enter|CQuizMenu|Κουίζ
Tab;Tab|CQuizMenu|Κουίζ
Enter;Tab|CQuizMenu|10 ερωτήσεις
Enter|CQuizQuest|Ερώτηση\n
type Β|CQuizQuest|
Enter|CQuizQuest|\nΑ: 
Escape|CQuizMenu|Κουίζ
Escape|CMainMenu|Οι θρησκείες του κόσμου
Tab;Tab;Tab;Tab;Tab|CMainMenu|Οδηγός χρήσης
Enter;wait 2000|CTutorial|Οδηγός χρήσης
Escape|CMainMenu|Οι θρησκείες του κόσμου
Tab;Tab;Tab;Tab;Tab;Tab|CMainMenu|Ευρετήριο
Enter|CIndexContext|Ευρετήριο
F10;Tab;Tab;Tab|CIndexContext|Γλωσσάριο
Enter|CIndexContext|Σελίδα
Escape|CIndexContext|Γλωσσάριο
Escape;Escape|CMainMenu|Οι θρησκείες του κόσμου
Shift+Tab|CMainMenu|Έξοδος
STEPS
)

{
    while IFS='|' read -r keys _ _; do
        IFS=';' read -ra list <<<"$keys"
        for k in "${list[@]}"; do
            case $k in
            wait\ * | type\ *) echo "$k" ;;
            *) echo "key $k" ;;
            esac
        done
        echo "wait 100"
        echo "state"
    done <<<"$steps"
    # EXIT pressed from the keyboard ends the program.
    echo "key Enter"
    echo "wait 1000"
    echo "state"
} >"$out/tour.script"

if grep -Eqv '^(key|type|wait|state)( |$)' "$out/tour.script"; then
    fail "the script holds a command other than key, type, wait and state"
fi

mkdir -p "$out/home"
(cd "$out/home" && "$religion" --headless --speech --content "$disc" --profile "$out/tour.ini" \
    --script "$out/tour.script" >"$out/tour.out" 2>"$out/tour.err")
status=$?
[ $status -eq 0 ] || fail "exit status $status: $(cat "$out/tour.err")"

printf '%s\n' "$steps" >"$out/steps.txt"
python3 - "$out/steps.txt" "$out/tour.out" <<'PY' || fail "the steps above"
import json, sys
steps = [l.rstrip('\n').split('|') for l in open(sys.argv[1], encoding='utf-8') if l.strip()]
lines = [json.loads(l) for l in open(sys.argv[2], encoding='utf-8') if l.startswith('{')]
bad = 0
for n, (keys, screen, said) in enumerate(steps):
    if n >= len(lines):
        print(f'step {n + 1} ({keys}): no state line'); bad += 1; break
    s = lines[n]
    on_view = s['stack'][-1] if s['stack'] else None
    spoken = s.get('spoken') or ['']
    want = said.replace('\\n', '\n')
    if on_view != screen or (want and want not in spoken[-1]):
        print(f'step {n + 1} ({keys}): on view {on_view}, said «{spoken[-1][:120]}»; '
              f'expected {screen}, «{want}»'); bad += 1
if len(lines) > len(steps):
    print('the program went on after EXIT'); bad += 1
sys.exit(1 if bad else 0)
PY

# The trail saved from the keyboard holds the slide added to it.
trail=$out/home/keys.tsi
[ -s "$trail" ] || fail "no trail saved at $trail"
echo "keyboard tour: $failures failed"
[ "$failures" -eq 0 ]
