// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/qti_names.h"

#include <string>

namespace morvane {

namespace {

// Gives a root element its default namespace, the xsi prefix and the place of its schema, for QTI
// files and for the manifest. Children named without a prefix then belong to that default
// namespace.
constexpr const char* kInstance = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kQti = "http://www.imsglobal.org/xsd/imsqti_v2p1";
constexpr const char* kQtiSchema = "http://www.imsglobal.org/xsd/qti/qtiv2p1/imsqti_v2p1.xsd";
constexpr const char* kContentPackage = "http://www.imsglobal.org/xsd/imscp_v1p1";
constexpr const char* kContentPackageSchema = "http://www.imsglobal.org/xsd/imscp_v1p1.xsd";

}  // namespace

void DeclareQtiNamespace(pugi::xml_node root) {
  root.append_attribute("xmlns") = kQti;
  root.append_attribute("xmlns:xsi") = kInstance;
  // schemaLocation is a pair parted by a blank, and its first half must equal the xmlns above for
  // a validator to apply the schema.
  root.append_attribute("xsi:schemaLocation") = (std::string(kQti) + " " + kQtiSchema).c_str();
}

void DeclareManifestNamespace(pugi::xml_node manifest) {
  manifest.append_attribute("xmlns") = kContentPackage;
  manifest.append_attribute("xmlns:xsi") = kInstance;
  manifest.append_attribute("xsi:schemaLocation") =
      (std::string(kContentPackage) + " " + kContentPackageSchema).c_str();
}

}  // namespace morvane
