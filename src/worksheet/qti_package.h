// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "worksheet/worksheet_request.h"

// A class set as an IMS content package of QTI 2.1 (a zip), which OpenOlat, ILIAS, Canvas,
// Blackboard and itslearning import: every question of the Moodle bank as an assessmentItem
// (qti_item.h), each picture once as the PNG the bank embeds, and an assessmentTest.
//
// The test has a section per kind that selects one of its variants, and in each variant's own
// section that variant's readings in order: a student reads the period and works the frequency
// out on one picture, as on the paper set. (Moodle's random questions can only draw each
// reading apart.) A platform that takes items alone files them by their identifiers.
//
//   imsmanifest.xml               the test's resource and one an item, with their files
//   test.xml                      the assessmentTest
//   items/s42-period-v07-r2.xml   an item (qti_item.h)
//   items/pictures/v07-1.png      a variant's picture, as the item's <img> names it

namespace morvane {

// The whole zip. The same request gives the same bytes. Throws TooFewReadable (variant_draw.h)
// when a kind has fewer readable exercises than variants asked for, UsageError when the test
// would have no title, ExportError when a picture cannot be encoded.
std::vector<std::uint8_t> MakeQtiPackage(const WorksheetRequest& request);

}  // namespace morvane
