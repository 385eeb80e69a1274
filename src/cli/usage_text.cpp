#include "cli/usage_text.h"

namespace morvane {

std::string HelpText() {
  return R"(Usage: morvane-render [OPTION]... -o FILE
Draw one oscillogram of the Morvane generator and oscilloscope and save it. The picture is
the one the window shows for the same settings and the same noise seed. Every setting left
out keeps the window's start-up value: channel 1 a 200 Hz 4 V sine, channel 2 a 200 Hz 4 V
square, channels 3 and 4 off, 1 V/div, 1 ms/div, graticule 1, 1-pixel lines.

  -o, --output FILE   the picture: FILE.png, FILE.bmp, FILE.jpg or FILE.jpeg;
                      - writes a PNG on standard output
      --ch1 .. --ch4 SETTINGS
                      one channel's settings, separated by commas:
                        off, dc, sine, square or triangle   the waveform
                        f=HZ          frequency, greater than 0
                        vpp=V         peak-to-peak amplitude, 0 or more
                        offset=V      DC offset
                        phase=DEG     phase at the origin, -360 to 360
                        duty=PERCENT  duty cycle of square and triangle, 0 to 100
                        noise=V       RMS noise, 0 or more
                        gain=RUNG     sensitivity: 1 µV to 500 V per division in
                                      1-2-5 steps ("500mV", "500 mV"), or 0 to 26
                        pos=V         vertical position
      --timebase RUNG time base: 1 ns to 100 s per division in 1-2-5 steps
                      ("2ms", "2 ms", "5us"), or 0 to 33
      --grid STYLE    graticule: 1 (dotted), 2 (solid) or off
      --trace STYLE   lines or dots, with a size :1, :2 or :3 ("dots:2")
      --seed SECONDS  the clock's time that seeds the noise; by default the clock
                      now, as the window does
      --scale N       every pixel becomes an N x N block, N from 1 to 8, for paper
                      and projectors; the file records N x 96 pixels per inch, so
                      the picture prints at the same size, N times sharper
  -h, --help          show this help and exit
      --version       show the version and exit

Numbers take a point as decimal separator whatever the locale, an optional
exponent (2e-3) or one SI prefix: n u µ m k M G (1.5k is 1500).

Examples:
  morvane-render -o start.png
  morvane-render --ch1 f=1k,vpp=6 --ch2 square,f=1k,vpp=2,duty=25,noise=0,gain=500mV,pos=-1 \
      --timebase "200 us" --grid 2 --seed 1700000000 -o question1.png
  morvane-render --ch1 triangle,duty=100,noise=0 --ch2 off --trace dots:2 -o saw.bmp
  morvane-render --ch2 off --seed 0 -o - | display

Exit status: 0 when the picture was written, 1 when it could not be drawn or written
(no file is then written), 2 for a mistake in the command line (nothing is written).
)";
}

std::string VersionText() { return "morvane-render " MORVANE_VERSION "\n"; }

}  // namespace morvane
