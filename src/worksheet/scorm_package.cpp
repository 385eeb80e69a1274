// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/scorm_package.h"

#include <algorithm>

#include <pugixml.hpp>

#include "exercises/class_levels.h"
#include "exercises/exercise_kinds.h"
#include "model/shown_as_data.h"
#include "settings/usage_error.h"
#include "texts/language.h"
#include "worksheet/class_set.h"
#include "worksheet/xml_bytes.h"

namespace morvane {

namespace {

// Builds a zip whose first entry is a manifest describing one launchable page and the files packed
// with it. MakeScormPackage checks the title, picks the page files and hands them to ManifestXml,
// then zips everything. ManifestXml takes its launch link from ScormLaunch, which writes the
// request's settings as a query string.
constexpr const char* kManifestFile = "imsmanifest.xml";
constexpr const char* kOrganization = "morvane-series";
constexpr const char* kItem = "morvane-series-item";
constexpr const char* kResource = "morvane-series-sco";

void Attribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.append_attribute(name) = value.c_str();
}

// The title goes in at creation, so it precedes every child the caller appends later.
pugi::xml_node Titled(pugi::xml_node parent, const char* name, const std::string& title) {
  pugi::xml_node node = parent.append_child(name);
  node.append_child("title").text().set(title.c_str());
  return node;
}

std::vector<std::uint8_t> ManifestXml(const WorksheetRequest& request,
                                      std::span<const ZipEntry> page_files) {
  pugi::xml_document document;
  DeclareXml(document);
  pugi::xml_node manifest = document.append_child("manifest");
  // The prefix keeps the identifier from starting with a digit or a minus sign, which an XML ID
  // may not: seed 42 gives "morvane-s42".
  Attribute(manifest, "identifier", "morvane-s" + std::to_string(request.seed));
  Attribute(manifest, "version", "1.0");
  Attribute(manifest, "xmlns", "http://www.imsproject.org/xsd/imscp_rootv1p1p2");
  Attribute(manifest, "xmlns:adlcp", "http://www.adlnet.org/xsd/adlcp_rootv1p2");
  pugi::xml_node metadata = manifest.append_child("metadata");
  metadata.append_child("schema").text().set("ADL SCORM");
  metadata.append_child("schemaversion").text().set("1.2");

  pugi::xml_node organizations = manifest.append_child("organizations");
  Attribute(organizations, "default", kOrganization);
  pugi::xml_node organization = Titled(organizations, "organization", SetTitle(request));
  Attribute(organization, "identifier", kOrganization);
  // The item's title first, its mastery score last, as ADL's schema orders them.
  pugi::xml_node item = Titled(organization, "item", SetTitle(request));
  Attribute(item, "identifier", kItem);
  Attribute(item, "identifierref", kResource);
  Attribute(item, "isvisible", "true");
  // Tests presence, not value: a mastery score of 0 is still written.
  if (request.mastery)
    item.append_child("adlcp:masteryscore").text().set(std::to_string(*request.mastery).c_str());

  pugi::xml_node resource = manifest.append_child("resources").append_child("resource");
  Attribute(resource, "identifier", kResource);
  Attribute(resource, "type", "webcontent");
  Attribute(resource, "adlcp:scormtype", "sco");
  // The link goes in with plain "&"; pugixml escapes it on writing, so escaping it here would do
  // so twice.
  Attribute(resource, "href", ScormLaunch(request));
  for (const ZipEntry& file : page_files)
    Attribute(resource.append_child("file"), "href", file.name);
  return XmlBytes(document);
}

}  // namespace

// Kinds keep the request's order. The tolerance is written even at its default, unlike in
// SameSetOptions.
std::string ScormLaunch(const WorksheetRequest& request) {
  std::string kinds;
  for (const ExerciseKind kind : request.kinds)
    kinds += (kinds.empty() ? "" : ",") + std::string(KindName(kind));
  std::string launch = std::string(kScormPageFiles[0]) + "?scorm=1&kinds=" + kinds +
                       "&n=" + std::to_string(request.variants) +
                       "&seed=" + std::to_string(request.seed) +
                       "&lang=" + std::string(About(request.language).code);
  if (request.level) launch += "&level=" + std::string(LevelName(*request.level));
  launch += "&tolerance=" + request.tolerance.ticks.Text('.');
  if (request.own) launch += "&" + OwnLinkWords(*request.own);
  return launch;
}

std::vector<std::uint8_t> MakeScormPackage(const WorksheetRequest& request,
                                           std::span<const ZipEntry> page_files) {
  // True for an empty title as well as one made only of spaces.
  if (SetTitle(request).find_first_not_of(' ') == std::string::npos) {
    throw UsageError(Message::usage_package_no_title);
  }
  // Slot 0 is held for the manifest, which can be written only once the files are known.
  std::vector<ZipEntry> entries(1);
  for (const std::string_view name : kScormPageFiles) {
    const auto file = std::find_if(page_files.begin(), page_files.end(),
                                   [name](const ZipEntry& entry) { return entry.name == name; });
    // Files outside kScormPageFiles are ignored; of two with the same name, the first is packed.
    if (file == page_files.end()) {
      throw UsageError(Message::usage_page_file_missing, {ShownAsData(name)});
    }
    entries.push_back(*file);
  }
  // Skipping slot 0 keeps the still empty manifest entry out of the manifest's own file list.
  entries[0] = {kManifestFile, ManifestXml(request, std::span<const ZipEntry>(entries).subspan(1))};
  return ZipArchive(entries);
}

}  // namespace morvane
