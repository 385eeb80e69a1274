// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_usage.h"

namespace morvane {

std::string WorksheetHelpText() {
  return R"(Usage: morvane-worksheet [OPTION]... -o FILE.pdf
  or:  morvane-worksheet [OPTION]... -o BANK.xml
  or:  morvane-worksheet [OPTION]... -o PACKAGE.zip
Write a class set of oscillogram-reading exercises as one PDF: one variant per
student, three exercises a page, each with its oscillogram at print resolution,
the legends' rungs, the questions and room to answer; then the key, a table of
every variant's answers for marking. With one exercise a page, the key works each
answer out ("4 div × 1 ms/div = 4 ms") and gives the morvane-render command that
redraws each oscillogram. Every reading falls on a whole or half division, and no
two variants share the answers of an exercise.

Or write the same exercises as a Moodle XML question bank: a category per kind
and in it one per reading, a numerical question per variant with its picture,
the value typed with its unit and graded to a small tick of the graticule, the
worked answer in its feedback. In a quiz, "a random question" from each of a
kind's categories gives each student a variant of each reading.

Or write them as a QTI 2.1 content package, which OpenOlat, ILIAS, Canvas,
Blackboard and itslearning import: the bank's questions as items with their
pictures, the number typed in the unit the question states, graded to the
same tolerance, the worked answer as feedback; and a test that gives each
student one variant of each kind, all its readings on one picture.

  -o, --output FILE      FILE.pdf: the students' pages, and the key after them;
                         FILE.xml: a Moodle XML question bank;
                         FILE.zip: a QTI 2.1 content package
      --format pdf|moodle|qti  what to write, where FILE's name does not say
      --key FILE.pdf     the PDF's key in a file of its own
      --per-page 1|2|3   exercises on a student's page (default 3); 1 prints
                         each oscillogram larger and the key worked out
      --kinds LIST       the exercises of each variant, in order, separated by
                         commas (default: all six):
                           period     the period T and the frequency f
                           amplitude  peak-to-peak and maximum voltage
                           offset     DC component
                           phase      phase shift between two channels
                           duty       duty cycle of a rectangle
                           noise      period, frequency and peak-to-peak voltage
                                      of a noisy signal
                         or their French names: période, amplitude,
                         composante (continue), déphasage, rapport (cyclique),
                         bruit; case, accents and blanks around a name do not
                         matter ("phase, period"), a kind named twice is taken
                         once and an empty item is skipped
      --variants N       how many variants (default 30): up to 45 with all six
                         kinds, as with period; other kinds allow more, up to
                         200, and a number too high is refused with the limit of
                         the kinds asked (and of the level: fewer in seconde)
      --level LEVEL      the class's level (default: as terminale), by a French
                         or an English name:
                           seconde, 2de    grade 10, year 11: ms and V, whole
                                           divisions; period, amplitude, offset
                           première, 1re   grade 11, year 12: also µs and mV,
                                           half divisions; phase
                           terminale, tle  grade 12, year 13: also duty, noise
                           bts             technician: every rung of the
                                           instrument, 1 ns to 100 s/div and
                                           1 µV to 500 V/div
                         without --kinds, the level's kinds; a kind the level
                         does not offer is refused
      --tolerance TICKS  what the key and the bank accept for a reading, in
                         small ticks of the graticule (a tick: a fifth of a
                         division across, a quarter up): more than 0 and at most
                         1 (the default), two decimals at most, such as 0.5 or
                         0,25; each worked-out value within what those readings
                         give
      --seed N           draws the variants and the noise; the same seed gives the
                         same file (default: the clock's time, printed in the key)
      --lang fr|en       the language (default fr), also of the messages about
                         --kinds, --variants, --seed, --level, --tolerance and
                         --lang
      --title TEXT       the title on every page, of the bank's category and of
                         the package's test
      --class TEXT       the class's name on every page, after the bank's title
  -h, --help             show this help and exit
      --version          show the version and exit

Examples:
  morvane-worksheet --variants 35 --class "1re S2" -o fiche.pdf
  morvane-worksheet --kinds period,phase --lang en --seed 1700000000 \
      --key key.pdf -o sheets.pdf
  morvane-worksheet --variants 35 --class "1re S2" -o banque.xml
  morvane-worksheet --variants 35 --class "1re S2" -o test.zip
  morvane-worksheet --level seconde --variants 10 --tolerance 0.5 -o 2de.pdf

Exit status: 0 when the files were written, 1 when they could not be made or
written (no file is left half-written), 2 for a mistake in the command line or a
kind with fewer readable exercises than variants (nothing is written).
)";
}

std::string WorksheetVersionText() { return "morvane-worksheet " MORVANE_VERSION "\n"; }

}  // namespace morvane
