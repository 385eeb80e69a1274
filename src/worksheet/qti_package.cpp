// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/qti_package.h"

#include <string>

#include <pugixml.hpp>

#include "exercises/exercise_kinds.h"
#include "exercises/exercise_texts.h"
#include "export/zip_archive.h"
#include "settings/usage_error.h"
#include "worksheet/class_set.h"
#include "worksheet/qti_item.h"
#include "worksheet/qti_names.h"
#include "worksheet/reading_question.h"
#include "worksheet/screen_picture.h"
#include "worksheet/xml_bytes.h"

namespace morvane {

namespace {

// Draws a class set and packs it as a zip of a manifest, a test, the items and their pictures.
// PackItems runs first: it makes the item and picture entries and returns a tree of kinds,
// variants and items with their identifiers and paths. TestXml and ManifestXml are both written
// from that tree, so their references agree with each other and with the zip's entries.
constexpr const char* kManifestFile = "imsmanifest.xml";
constexpr const char* kTestFile = "test.xml";
constexpr const char* kItemFolder = "items/";
constexpr const char* kPictureFolder = "pictures/";  // within the items' folder

// The one identifier serves as the item's own, as its reference's in the test and as its
// resource's in the manifest.
struct PackedItem {
  std::string identifier;
  std::string file;     // from the package's root
  std::string picture;  // from the package's root
};

// The items of one variant of one kind, in the order of its readings.
struct VariantItems {
  std::string identifier;  // of the variant's section
  std::string title;
  std::vector<PackedItem> items;
};

struct KindItems {
  std::string identifier;  // of the kind's section
  std::string title;
  std::vector<VariantItems> variants;
};

pugi::xml_node Child(pugi::xml_node parent, const char* name) { return parent.append_child(name); }

void Attribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.append_attribute(name) = value.c_str();
}

// Also the stem of the other identifiers: seed 42 gives "s42", then "s42-part", "s42-manifest",
// "s42-period" for a kind and "s42-period-v07" for its variant.
std::string TestIdentifier(const WorksheetRequest& request) {
  return "s" + std::to_string(request.seed);
}

// Every item and picture into `entries`, and their places.
std::vector<KindItems> PackItems(const WorksheetRequest& request, const ClassSet& set,
                                 std::vector<ZipEntry>& entries) {
  const auto seed = static_cast<std::int64_t>(request.seed);
  std::vector<KindItems> kinds;
  // The set is indexed by variant, then by kind, while the test groups variants under kinds, so
  // the loops run the other way round. front() needs at least one variant, and each variant must
  // have as many kinds as the first.
  for (std::size_t k = 0; k < set.front().size(); ++k) {
    const SetExercise& first = set.front()[k];
    KindItems kind{TestIdentifier(request) + (first.own ? "-own-" : "-") +
                       std::string(KindName(first.exercise.kind)),
                   SetExerciseTitle(first, request.language),
                   {}};
    // Taken once, from the first variant, and used for them all: reading r must ask for the same
    // thing in every variant of the kind.
    const std::vector<BankReading> readings = BankReadings(set.front()[k].exercise);
    for (std::size_t v = 0; v < set.size(); ++v) {
      const SetExercise& exercise = set[v][k];
      // Variants count from 1 in what people see, and from 0 in the set.
      const BankPlace place{v + 1, set.size(), seed};
      const std::string picture = std::string(kPictureFolder) + exercise.picture;
      const std::string variant = VariantNumber(v + 1, set.size());
      VariantItems items{kind.identifier + "-v" + variant,
                         Say(Message::sheet_variant_number, request.language, {variant}),
                         {}};
      // Added once a variant, outside the loop over the readings, whose items all show this same
      // file.
      entries.push_back({kItemFolder + picture, ScreenPng(exercise)});
      for (std::size_t r = 0; r < readings.size(); ++r) {
        const std::string identifier = QtiItemIdentifier(seed, exercise, place, r + 1);
        const std::string file = kItemFolder + identifier + ".xml";
        // The item is given the picture's path from its own folder, "pictures/v07-1.png", while
        // the manifest below needs it from the package's root, "items/pictures/v07-1.png".
        entries.push_back({file, QtiItemXml(request.language, request.tolerance, place, exercise,
                                            readings[r], r + 1, picture)});
        items.items.push_back({identifier, file, kItemFolder + picture});
      }
      kind.variants.push_back(std::move(items));
    }
    kinds.push_back(std::move(kind));
  }
  return kinds;
}

// One attempt, submitted with the whole test; then the worked answers, and the answers
// reviewed.
void AppendSessionControl(pugi::xml_node part) {
  // Set on the test part, so it holds for all the items in its sections.
  pugi::xml_node control = Child(part, "itemSessionControl");
  Attribute(control, "maxAttempts", "1");
  Attribute(control, "showFeedback", "true");
  Attribute(control, "allowReview", "true");
  Attribute(control, "showSolution", "true");
}

// The test's score: the sum of its items'.
void AppendScore(pugi::xml_node test) {
  pugi::xml_node processing = Child(test, "outcomeProcessing");
  pugi::xml_node set = Child(processing, "setOutcomeValue");
  Attribute(set, "identifier", "SCORE");
  // testVariables with no section or category named gathers SCORE from the items the student was
  // given: 1, 0.5 and 0 sum to 1.5. The outcome set is the test's own SCORE, a variable apart from
  // the items'.
  Attribute(Child(Child(set, "sum"), "testVariables"), "variableIdentifier", "SCORE");
}

std::vector<std::uint8_t> TestXml(const WorksheetRequest& request,
                                  const std::vector<KindItems>& kinds) {
  pugi::xml_document document;
  DeclareXml(document);
  pugi::xml_node test = document.append_child("assessmentTest");
  DeclareQtiNamespace(test);
  Attribute(test, "identifier", TestIdentifier(request));
  Attribute(test, "title", SetTitle(request));
  pugi::xml_node score = Child(test, "outcomeDeclaration");
  Attribute(score, "identifier", "SCORE");
  Attribute(score, "cardinality", "single");
  Attribute(score, "baseType", "float");
  pugi::xml_node part = Child(test, "testPart");
  Attribute(part, "identifier", TestIdentifier(request) + "-part");
  Attribute(part, "navigationMode", "nonlinear");
  // Answers go in together when the part is submitted, which is why one attempt is all that the
  // session control can allow.
  Attribute(part, "submissionMode", "simultaneous");
  AppendSessionControl(part);
  for (const KindItems& kind : kinds) {
    pugi::xml_node section = Child(part, "assessmentSection");
    Attribute(section, "identifier", kind.identifier);
    Attribute(section, "title", kind.title);
    Attribute(section, "visible", "true");
    // The selection counts the section's direct children, which are whole variants. With 7
    // variants of 3 readings, a student gets the 3 items of one variant, not 1 item out of 21.
    Attribute(Child(section, "selection"), "select", "1");
    for (const VariantItems& variant : kind.variants) {
      pugi::xml_node variant_section = Child(section, "assessmentSection");
      Attribute(variant_section, "identifier", variant.identifier);
      Attribute(variant_section, "title", variant.title);
      // The student sees the kind's section and title but not the variant's, which would otherwise
      // tell which variant was drawn.
      Attribute(variant_section, "visible", "false");
      for (const PackedItem& item : variant.items) {
        pugi::xml_node reference = Child(variant_section, "assessmentItemRef");
        Attribute(reference, "identifier", item.identifier);
        // test.xml lies at the package's root, so a path from the root is also the right one from
        // the test.
        Attribute(reference, "href", item.file);
      }
    }
  }
  AppendScore(test);
  return XmlBytes(document);
}

// The href names the file to open, and the content package has it listed again among the
// resource's files. The node is returned so that the caller can add further files or dependencies
// after it.
pugi::xml_node AppendResource(pugi::xml_node resources, const std::string& identifier,
                              const char* type, const std::string& file) {
  pugi::xml_node resource = Child(resources, "resource");
  Attribute(resource, "identifier", identifier);
  Attribute(resource, "type", type);
  Attribute(resource, "href", file);
  Attribute(Child(resource, "file"), "href", file);
  return resource;
}

std::vector<std::uint8_t> ManifestXml(const WorksheetRequest& request,
                                      const std::vector<KindItems>& kinds) {
  pugi::xml_document document;
  DeclareXml(document);
  pugi::xml_node manifest = document.append_child("manifest");
  DeclareManifestNamespace(manifest);
  Attribute(manifest, "identifier", TestIdentifier(request) + "-manifest");
  pugi::xml_node metadata = Child(manifest, "metadata");
  Child(metadata, "schema").text().set("QTIv2.1 Package");
  Child(metadata, "schemaversion").text().set("1.0.0");
  // Left empty, as the test gives the structure; the packaging schema requires the element all the
  // same, between the metadata and the resources.
  Child(manifest, "organizations");
  pugi::xml_node resources = Child(manifest, "resources");
  pugi::xml_node test =
      AppendResource(resources, TestIdentifier(request), "imsqti_test_xmlv2p1", kTestFile);
  for (const KindItems& kind : kinds) {
    for (const VariantItems& variant : kind.variants) {
      for (const PackedItem& item : variant.items) {
        // Dependencies point by identifier, so they may be written before the item resources they
        // name, which the next loops append.
        Attribute(Child(test, "dependency"), "identifierref", item.identifier);
      }
    }
  }
  for (const KindItems& kind : kinds) {
    for (const VariantItems& variant : kind.variants) {
      for (const PackedItem& item : variant.items) {
        pugi::xml_node resource =
            AppendResource(resources, item.identifier, "imsqti_item_xmlv2p1", item.file);
        // Each item that shows the picture lists it, so the resource is complete when a platform
        // takes the item alone; the zip still holds the picture once.
        Attribute(Child(resource, "file"), "href", item.picture);
      }
    }
  }
  return XmlBytes(document);
}

}  // namespace

std::vector<std::uint8_t> MakeQtiPackage(const WorksheetRequest& request) {
  // An empty title and one of blanks alone both give npos. Checked before the set is drawn, so
  // that a refused request costs no drawing.
  if (SetTitle(request).find_first_not_of(' ') == std::string::npos) {
    throw UsageError(Message::qti_test_needs_title);
  }
  const ClassSet set = DrawClassSet(request, kScreenScale);
  // The first two places are kept for the manifest and the test, which can be written only once
  // PackItems has returned the items' places; PackItems appends after them, so the manifest still
  // comes first in the zip.
  std::vector<ZipEntry> entries(2);
  const std::vector<KindItems> kinds = PackItems(request, set, entries);
  entries[0] = {kManifestFile, ManifestXml(request, kinds)};
  entries[1] = {kTestFile, TestXml(request, kinds)};
  return ZipArchive(entries);
}

}  // namespace morvane
