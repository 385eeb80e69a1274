// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/usage_text.h"

namespace morvane {

std::string HelpText() {
  return R"(Usage: morvane-render [OPTION]... -o FILE
  or:  morvane-render [OPTION]... --samples TABLE [-o FILE]
  or:  morvane-render [OPTION]... --measure[=csv] [-o FILE]
Draw one oscillogram of the Morvane generator and oscilloscope and save it. The picture is
the one the window shows for the same settings and the same noise seed. Every setting left
out keeps the window's start-up value: channel 1 a 200 Hz 4 V sine, channel 2 a 200 Hz 4 V
square, channels 3 and 4 off, 1 V/div, 1 ms/div, graticule 1, 1-pixel lines.

  -o, --output FILE   the picture: FILE.png, FILE.bmp, FILE.jpg or FILE.jpeg;
                      - writes a PNG on standard output
      --ch1 .. --ch4 SETTINGS
                      one channel's settings, separated by commas:
                        off, dc, sine, square or triangle   the waveform
                          (or arrêt, continu, sinus, carré, rectangle)
                        f=HZ          frequency, greater than 0 (1kHz, 50 Hz)
                        vpp=V         peak-to-peak amplitude, 0 or more (4V)
                        offset=V      DC offset (-200mV)
                        phase=DEG     phase at the origin, -360 to 360 (90°, 90deg)
                        duty=PERCENT  duty cycle of square and triangle, 0 to 100 (25%)
                        noise=V       RMS noise, 0 or more (10mV)
                        gain=RUNG     sensitivity: 1µV to 500V per division in
                                      1-2-5 steps (500mV, "2 V/div"), or #0 to #26
                        pos=V         vertical position (1.5V)
                        coupling=C    dc, ac (the screen's mean taken away)
                                      or gnd (a flat line at the ground)
      --timebase RUNG time base: 1ns to 100s per division in 1-2-5 steps
                      (2ms, "200 us", "2 ms/div"), or #0 to #33
      --trigger SETTINGS
                      the sweep starts at the first edge of a channel's signal
                      through a level, at or after the origin; separated by
                      commas, in any order:
                        ch1 .. ch4    the channel it triggers on
                        level=V       the level, in the channel's volts (1V)
                        slope=SLOPE   rising (the default) or falling
                        mode=MODE     auto (the default): without an edge on
                                      the screen the sweep runs free; normal:
                                      no traces and "Trig?" until one comes
                        hfreject      trigger on the signal without its noise;
                                      without it a noisy edge moves with the
                                      noise from one picture to the next
                      or off for the free-running sweep (the default)
      --math PAIR[,gain=RUNG][,pos=V]
                      a math channel: the sum or difference of two channels'
                      samples (1+2, 1-2, 3-1...), in teal, on a sensitivity
                      (1V by default) and a position of its own; off by default
      --xy X,Y        XY mode: channel X across, on its sensitivity per
                      division and its position, channel Y up, in Y's colour,
                      lines or dots as --trace says; off by default
      --spectrum CH[,db]
                      the spectrum of channel CH's samples: the amplitude of
                      each sinusoid of k periods a screen, k = 0 to 100, as
                      bars on the channel's sensitivity, or in dB (1 V is
                      0 dBV, 10 dB/div); 1/(time base) per division
      --grid STYLE    graticule: 1 (dotted), 2 (solid) or off
      --trace STYLE   lines or dots, with a size :1, :2 or :3 ("dots:2")
      --seed SECONDS  the clock's time that seeds the noise; by default the clock
                      now, as the window does
      --scale N       every pixel becomes an N x N block, N from 1 to 8, for paper
                      and projectors; the file records N x 96 pixels per inch, so
                      the picture prints at the same size, N times sharper
      --marks         traces told apart without colour, for black-and-white copies:
                      channel 2 dashed, 3 dotted, 4 dash-dotted, the math
                      channel dash-dot-dotted, each channel's number (M for
                      the math channel) written beside its trace
      --samples TABLE the samples the traces were drawn from, for a spreadsheet or
                      Python: TABLE.csv (commas) or TABLE.tsv (tabs), one row a
                      sample: time in s, then each active channel in V
      --measure       print each active channel's automatic measurements, worked
                      out from the samples as drawn: frequency and period (from
                      two or more crossings of a level in the same direction;
                      "—" when the screen holds none, as with less than one
                      whole period), peak-to-peak, maximum, minimum, mean, RMS,
                      duty cycle, rise and fall times (10 to 90 %), and the
                      time shift and phase of each channel from the first;
                      "*" marks a value from samples off the screen
      --measure=csv   the same as CSV, one row a channel, in Hz, s, V, % and °;
                      a column names the values from samples off the screen
  -h, --help          show this help and exit
      --version       show the version and exit

Values take a point as decimal separator whatever the locale, an optional exponent
(2e-3), and may carry their unit, with or without a blank, after one SI prefix
n u µ m k M G: f=1.5k, f=1.5kHz and "f=1.5 kHz" are all 1500 Hz. A rung needs its
unit, since gain=1 could mean 1 V or rung 1: write gain=1V, or gain=#18 for the
rung at index 18. A value between rungs is refused with the two nearest.

Examples:
  morvane-render -o start.png
  morvane-render --ch1 f=1kHz,vpp=6V \
      --ch2 carré,f=1kHz,vpp=2V,duty=25%,noise=0,gain=500mV,pos=-1V \
      --timebase "200 us" --grid 2 --seed 1700000000 --scale 3 -o question1.png
  morvane-render --ch1 triangle,duty=100%,noise=0 --ch2 off --trace dots:2 -o saw.bmp
  morvane-render --ch1 noise=50mV --seed 1700000000 -o noisy.png --samples noisy.csv
  morvane-render --ch2 off --seed 0 -o - | display
  morvane-render --ch1 square,f=1kHz,duty=25% --ch2 off --timebase 500us --measure
  morvane-render --ch1 offset=1V,coupling=ac --trigger ch1,level=0.5V,hfreject -o t.png

Exit status: 0 when everything asked was written, 1 when it could not be drawn or
written (the system's reason is given), 2 for a mistake in the command line (nothing
is written).
)";
}

std::string VersionText() { return "morvane-render " MORVANE_VERSION "\n"; }

}  // namespace morvane
