#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a SCORM 1.2 package of morvane-worksheet's as a learning platform imports it, and
prints every way it falls short of SCORM 1.2's content packaging rules; exits 1 if any.

Usage: check_scorm_package.py PACKAGE [--site FOLDER] [--mastery PERCENT]
                              [--launch WORD=VALUE ...]

No schema of ADL's or IMS's is to be had from Debian or npm, so the rules the package relies on
are checked here: a zip with imsmanifest.xml at its root; the manifest in IMS CP 1.1.2's
namespace with ADL's extension, its metadata naming ADL SCORM 1.2, its children in the schema's
order; a default organization that exists, with a title, and items whose identifierref names a
resource and whose ADL elements come in ADL's order; a mastery score a whole number from 0 to
100; identifiers unique and xsd:ID; every resource a webcontent SCO or asset, the launch file
(its href without the query) in the zip and among its files, every file listed in the zip and
every entry of the zip but the manifest listed. With --site, each listed file holds the site's
bytes; with --mastery, the item's mastery score is that one (none without it); each --launch
word is in the launch link's query.
"""

import argparse
import re
import sys
import xml.etree.ElementTree as ElementTree
import zipfile
from pathlib import Path
from urllib.parse import parse_qs, urlsplit

CP = "{http://www.imsproject.org/xsd/imscp_rootv1p1p2}"
ADLCP = "{http://www.adlnet.org/xsd/adlcp_rootv1p2}"
NCNAME = re.compile(r"[A-Za-z_][A-Za-z0-9_.\-]*$")

MANIFEST_ORDER = [CP + "metadata", CP + "organizations", CP + "resources"]
# ADL's item: the title, then its own elements in this order, each at most once.
ITEM_ORDER = [CP + "title", CP + "metadata", ADLCP + "prerequisites", ADLCP + "maxtimeallowed",
              ADLCP + "timelimitaction", ADLCP + "datafromlms", ADLCP + "masteryscore"]


class Check:
    def __init__(self):
        self.problems = []

    def expect(self, condition, problem):
        if not condition:
            self.problems.append(problem)
        return condition


def in_order(check, element, order, what):
    """The children of `element` in `order`, each at most once; none other but items."""
    at = -1
    for child in element:
        if child.tag == CP + "item":
            continue
        if not check.expect(child.tag in order, f"{what}: unexpected <{child.tag}>"):
            continue
        place = order.index(child.tag)
        check.expect(place > at, f"{what}: <{child.tag}> out of order or twice")
        at = place


def read_items(check, parent, items):
    for item in parent.findall(CP + "item"):
        items.append(item)
        read_items(check, item, items)


def check_package(path, site, mastery, launch_words):
    check = Check()
    with zipfile.ZipFile(path) as archive:
        names = archive.namelist()
        check.expect(len(names) == len(set(names)), "the zip names an entry twice")
        if not check.expect("imsmanifest.xml" in names, "no imsmanifest.xml at the zip's root"):
            return check.problems
        check.expect(archive.testzip() is None, "an entry's CRC is wrong")
        manifest = ElementTree.fromstring(archive.read("imsmanifest.xml"))
        contents = {name: archive.read(name) for name in names}

    check.expect(manifest.tag == CP + "manifest", f"the root is <{manifest.tag}>")
    in_order(check, manifest, MANIFEST_ORDER, "manifest")
    identifiers = []
    for element in manifest.iter():
        identifier = element.get("identifier")
        if identifier is not None:
            identifiers.append(identifier)
            check.expect(NCNAME.match(identifier), f"identifier {identifier!r} is no xsd:ID")
    check.expect(len(identifiers) == len(set(identifiers)), "an identifier is used twice")
    check.expect(manifest.get("identifier"), "the manifest has no identifier")

    metadata = manifest.find(CP + "metadata")
    if check.expect(metadata is not None, "no metadata"):
        check.expect(metadata.findtext(CP + "schema") == "ADL SCORM", "schema is not ADL SCORM")
        check.expect(metadata.findtext(CP + "schemaversion") == "1.2", "schemaversion is not 1.2")

    resources = {}
    for resource in manifest.iterfind(f"{CP}resources/{CP}resource"):
        resources[resource.get("identifier")] = resource

    organizations = manifest.find(CP + "organizations")
    default = organizations.get("default") if organizations is not None else None
    chosen = [o for o in manifest.iterfind(f"{CP}organizations/{CP}organization")
              if o.get("identifier") == default]
    items = []
    if check.expect(len(chosen) == 1, f"the default organization {default!r} is not one"):
        organization = chosen[0]
        check.expect((organization.findtext(CP + "title") or "").strip(),
                     "the organization has no title")
        read_items(check, organization, items)
    check.expect(len(items) == 1, f"{len(items)} items, not one")
    for item in items:
        what = f"item {item.get('identifier')!r}"
        in_order(check, item, ITEM_ORDER, what)
        check.expect((item.findtext(CP + "title") or "").strip(), f"{what} has no title")
        reference = item.get("identifierref")
        check.expect(reference in resources, f"{what} refers to no resource ({reference!r})")
        score = item.findtext(ADLCP + "masteryscore")
        if score is not None:
            check.expect(re.fullmatch(r"[0-9]+", score) and int(score) <= 100,
                         f"mastery score {score!r} is no whole number from 0 to 100")
        wanted = None if mastery is None else str(mastery)
        check.expect(score == wanted, f"mastery score {score!r}, not {wanted!r}")

    listed = set()
    scos = 0
    for identifier, resource in resources.items():
        what = f"resource {identifier!r}"
        check.expect(resource.get("type") == "webcontent", f"{what}: type is not webcontent")
        kind = resource.get(ADLCP + "scormtype")
        check.expect(kind in ("sco", "asset"), f"{what}: adlcp:scormtype {kind!r}")
        files = [file.get("href") for file in resource.iterfind(CP + "file")]
        listed.update(files)
        for file in files:
            check.expect(file in contents, f"{what} lists {file}, which the zip lacks")
        href = resource.get("href")
        if kind == "sco":
            scos += 1
            launch = urlsplit(href or "")
            check.expect(launch.path in contents, f"{what}: the launch file {launch.path} is missing")
            check.expect(launch.path in files, f"{what}: the launch file is not among its files")
            query = parse_qs(launch.query, keep_blank_values=True)
            for word in launch_words:
                name, value = word.split("=", 1)
                check.expect(query.get(name) == [value],
                             f"the launch link has {name}={query.get(name)}, not {value}")
    check.expect(scos == 1, f"{scos} SCOs, not one")
    for name in contents:
        check.expect(name == "imsmanifest.xml" or name in listed, f"{name} is listed nowhere")
    if site is not None:
        for name in sorted(listed):
            source = Path(site) / name
            check.expect(source.is_file() and source.read_bytes() == contents.get(name),
                         f"{name} is not the site's")
    print(f"{len(listed)} files checked, {len(check.problems)} problems")
    return check.problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("package")
    parser.add_argument("--site")
    parser.add_argument("--mastery", type=int)
    parser.add_argument("--launch", action="append", default=[])
    arguments = parser.parse_args()
    problems = check_package(arguments.package, arguments.site, arguments.mastery,
                             arguments.launch)
    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
