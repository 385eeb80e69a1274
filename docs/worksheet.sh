#!/usr/bin/env bash
# Renders a worksheet of six oscillograms to read (period, amplitude, offset, phase) and its
# answer key. Usage: docs/worksheet.sh [FOLDER]   (default: worksheet)
# The program is taken from $MORVANE_RENDER, else from the PATH.
set -euo pipefail

render=${MORVANE_RENDER:-morvane-render}
folder=${1:-worksheet}
seed=1700000000  # the same noise on every run
mkdir -p "$folder"
key="$folder/answers.md"

{
  echo "# Oscillograms: answer key"
  echo
  echo "Each picture was drawn with \`morvane-render --seed $seed\` and the settings shown."
} >"$key"

# question NUMBER ANSWER SETTINGS...: draws the picture and writes its entry in the key.
question() {
  local number=$1 answer=$2
  shift 2
  "$render" --seed "$seed" "$@" -o "$folder/question$number.png"
  {
    echo
    echo "## Question $number: question$number.png"
    echo
    echo "Settings: \`$*\`"
    echo
    echo "$answer"
  } >>"$key"
}

question 1 "Channel 1: 3 divisions peak to peak at 2 V/div, so 6 V peak to peak (amplitude 3 V); \
one period spans 4 divisions at 500 µs/div, so T = 2 ms and f = 500 Hz." \
  --ch1 sine,f=500,vpp=6,gain=2V --ch2 off --timebase 500us

question 2 "Channel 2: 4 V peak to peak (4 divisions at 1 V/div); T = 4 ms (4 divisions), so \
f = 250 Hz; high for 1 division of the 4, a duty cycle of 25 %." \
  --ch1 off --ch2 square,f=250,vpp=4,duty=25 --timebase 1ms

question 3 "Channel 1: a symmetric triangle of 1 V peak to peak (5 divisions at 200 mV/div), \
from 1.5 divisions below its marker to 3.5 above: centred 1 division up, an offset of 0.2 V; \
T = 0.5 ms (5 divisions at 100 µs/div), f = 2 kHz." \
  --ch1 triangle,f=2k,vpp=1,offset=0.2,noise=5m,gain=200mV --ch2 off --timebase 100us

question 4 "Both channels at 1 kHz (T = 5 divisions at 200 µs/div = 1 ms). Channel 2 reaches \
its maximum 1.25 divisions (0.25 ms) before channel 1: it leads by a quarter period, 90°. \
Amplitudes: 4 V and 2 V peak to peak." \
  --ch1 sine,f=1k,vpp=4 --ch2 sine,f=1k,vpp=2,phase=90 --timebase 200us

question 5 "Channel 1 is a DC level of 1.5 V (3 divisions above its marker at 500 mV/div) with \
50 mV RMS noise. Channel 2 (1 V/div) is a 50 Hz square (T = 20 ms, 4 divisions at 5 ms/div) \
from -2.5 V to -0.5 V: 2 V peak to peak around an offset of -1.5 V." \
  --ch1 dc,offset=1.5,noise=50m,gain=500mV --ch2 square,f=50,vpp=2,offset=-1.5,noise=0 \
  --timebase 5ms --grid 2

question 6 "Channel 1: 200 mV peak to peak (4 divisions at 50 mV/div); T = 20 µs (4 divisions \
at 5 µs/div), f = 50 kHz. Drawn as dots: each column holds 8 samples." \
  --ch1 sine,f=50k,vpp=200m,noise=2m,gain=50mV --ch2 off --timebase 5us --trace dots:1

echo "worksheet: six pictures and $key in $folder/"
