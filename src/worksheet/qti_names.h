// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pugixml.hpp>

// The namespaces of a QTI 2.1 content package's files, and where their schemas are published.

namespace morvane {

// On an assessmentItem's or an assessmentTest's root.
void DeclareQtiNamespace(pugi::xml_node root);

// On the package's <manifest>.
void DeclareManifestNamespace(pugi::xml_node manifest);

}  // namespace morvane
