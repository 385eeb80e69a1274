// SPDX-License-Identifier: GPL-3.0-or-later
// A worker that asks for one number format and ends: the browser loads its formats once for
// the page's whole process, here off the page's thread while the page downloads (index.html).

new Intl.NumberFormat(navigator.language).formatToParts(1.5);
close();
