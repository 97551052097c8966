#!/usr/bin/env bash
# Looks at the real SDL window under Xvfb: at each display size and scale, full
# screen and in a window, the main menu with the pointer on its first button is
# taken from the X display, cut to the window's picture, brought back to logical
# pixels and compared with the same view taken headless. F4 switches back and
# forth between the two, and Alt+Space opens the frame's system menu in both.
# Screenshots go to OUTDIR for the eye.
# Usage: present_check.sh [OUTDIR]  (needs Xvfb, xdotool, ImageMagick; make first)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
prog=$root/build/default/src/app/religion
disc=$root/build/default/disc
out=${1:-$root/build/present_check}
rm -rf "$out"
mkdir -p "$out"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
display=:$((200 + RANDOM % 100))

# The reference: headless, the menu with the pointer on the first button.
cat >"$out/hover.script" <<SCRIPT
wait 300
key Escape
wait 1500
move 179 129
move 180 130
wait 300
screenshot $out/reference.png
quit
SCRIPT
"$prog" --headless --content "$disc" --profile "$out/headless.ini" --script "$out/hover.script" \
    >/dev/null 2>&1 || fail "headless reference"
# The same with the frame's system menu open (Alt+Space).
sed "s|^screenshot .*|key Alt+Space\nscreenshot $out/menu_reference.png|" "$out/hover.script" \
    >"$out/menu.script"
"$prog" --headless --content "$disc" --profile "$out/headless.ini" --script "$out/menu.script" \
    >/dev/null 2>&1 || fail "headless menu reference"

# The window's geometry as W H X Y.
geometry() {
    DISPLAY=$display xwininfo -root -tree | grep '"Religion"' | head -1 |
        sed -E 's/.* ([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+) .*/\1 \2 \3 \4/'
}
# Cuts the picture out of the X display, in logical pixels, into $1.
picture() {
    read -r w h x y <<<"$(geometry)"
    f=$(((w / 640) < (h / 480) ? (w / 640) : (h / 480)))
    # --scale N when it fits (the window of a windowed run has it already).
    [ "$scale" -gt 0 ] && [ "$scale" -lt "$f" ] && f=$scale
    [ "$f" -ge 1 ] || { fail "$1: window ${w}x${h}"; return; }
    px=$((x + (w - 640 * f) / 2))
    py=$((y + (h - 480 * f) / 2))
    DISPLAY=$display import -window root "$out/$1.full.png"
    convert "$out/$1.full.png" -crop "$((640 * f))x$((480 * f))+$px+$py" +repage \
        -sample 640x480 "$out/$1.png"
    # The pointer to logical (x, y) of the picture.
    point() { echo $((px + $1 * f + f / 2)) $((py + $2 * f + f / 2)); }
}
same() { # picture [reference]
    local n
    n=$(compare -metric AE "$out/$1.png" "$out/${2:-reference}.png" null: 2>&1)
    [ "$n" = 0 ] || fail "$1: $n pixels differ from the headless view"
    echo "$1: window $(geometry | awk '{print $1"x"$2"+"$3"+"$4}'), $n pixels differ"
}
hover() {
    DISPLAY=$display xdotool mousemove $(point 179 129)
    sleep 0.3
    DISPLAY=$display xdotool mousemove $(point 180 130)
    sleep 0.8
}

for size in ${SIZES:-640x480 800x600 1280x1024 1920x1080}; do
    for scale in ${SCALES:-0 1 2 3}; do
        for mode in full-screen windowed; do
            name=${size}_s${scale}_$mode
            Xvfb "$display" -screen 0 "${size}x24" >/dev/null 2>&1 &
            xvfb=$!
            sleep 0.7
            args=(--content "$disc" --profile "$out/$name.ini" "--$mode")
            [ "$scale" -gt 0 ] && args+=(--scale "$scale")
            DISPLAY=$display "$prog" "${args[@]}" >/dev/null 2>&1 &
            pid=$!
            # Escape skips the intro once the window takes keys: try until the
            # menu's red title band shows.
            for _ in 1 2 3 4; do
                sleep 2
                DISPLAY=$display xdotool key Escape
                sleep 1.5
                picture "$name.pre"
                band=$(convert "$out/$name.pre.png" -crop 1x1+320+10 -format '%[fx:r>b]' info:-)
                [ "$band" = 1 ] && break
            done
            hover
            picture "$name"
            same "$name"
            if [ "$scale" = 2 ]; then
                # Back and forth with F4: the other mode, then this one again.
                DISPLAY=$display xdotool key F4
                sleep 1.5
                picture "$name.pre"
                hover
                picture "$name.f4"
                cp "$out/$name.f4.png" "$out/$name.f4.cmp.png"
                same "$name.f4"
                DISPLAY=$display xdotool key F4
                sleep 1.5
                picture "$name.pre"
                hover
                picture "$name.f4f4"
                same "$name.f4f4"
                # The system menu opens with Alt+Space over the same view (in
                # the desktop's window, Move and not Minimize is lit first: a
                # picture for the eye), and Escape takes it away again.
                DISPLAY=$display xdotool key alt+space
                sleep 1
                picture "$name.menu"
                [ "$mode" = full-screen ] && same "$name.menu" menu_reference
                cmp -s "$out/$name.menu.png" "$out/reference.png" && fail "$name: no menu"
                DISPLAY=$display xdotool key Escape
                sleep 1
                picture "$name.pre"
                hover
                picture "$name.menu_closed"
                same "$name.menu_closed"
            fi
            kill "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
            kill "$xvfb" 2>/dev/null
            wait "$xvfb" 2>/dev/null
        done
    done
done
echo "screenshots in $out"
exit $((failures > 0))
