#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""check_scorm_package.py finds each fault of a small package made to hold it, and passes the
same package without it."""

import io
import sys
import tempfile
import unittest
import zipfile
from contextlib import redirect_stdout
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_scorm_package  # noqa: E402

MANIFEST = """<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="m" xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2">
  <metadata><schema>ADL SCORM</schema><schemaversion>1.2</schemaversion></metadata>
  <organizations default="o">
    <organization identifier="o"><title>T</title>
      <item identifier="i" identifierref="r"><title>T</title>{ITEM}</item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="r" type="webcontent" adlcp:scormtype="sco" href="{LAUNCH}">
      <file href="page.html"/><file href="page.js"/>
    </resource>
  </resources>
</manifest>
"""
SOUND = {"ITEM": "<adlcp:masteryscore>80</adlcp:masteryscore>", "LAUNCH": "page.html?seed=4"}
FILES = {"page.html": b"<p>", "page.js": b";"}


class FindsEachFault(unittest.TestCase):
    def problems(self, changes=None, files=FILES, mastery=80, launch=("seed=4",)):
        manifest = MANIFEST
        for key, value in {**SOUND, **(changes or {})}.items():
            manifest = manifest.replace("{" + key + "}", value)
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "p.zip"
            with zipfile.ZipFile(path, "w") as archive:
                archive.writestr("imsmanifest.xml", manifest)
                for name, data in files.items():
                    archive.writestr(name, data)
            with redirect_stdout(io.StringIO()):
                return check_scorm_package.check_package(path, None, mastery, list(launch))

    def test_the_sound_package_passes(self):
        self.assertEqual(self.problems(), [])

    def test_each_fault_is_found(self):
        cases = [
            ("a listed file missing", {}, {"page.html": b"<p>"}, 80, "lists page.js, which the zip lacks"),
            ("an entry listed nowhere", {}, {**FILES, "extra.css": b""}, 80, "extra.css is listed nowhere"),
            ("the launch file missing", {"LAUNCH": "start.html?seed=4"}, FILES, 80, "the launch file start.html is missing"),
            ("a mastery score past 100", {"ITEM": "<adlcp:masteryscore>120</adlcp:masteryscore>"}, FILES, 120,
             "no whole number from 0 to 100"),
            ("another mastery score", {}, FILES, 70, "mastery score '80', not '70'"),
            ("ADL's elements out of order",
             {"ITEM": "<adlcp:masteryscore>80</adlcp:masteryscore><adlcp:datafromlms>x</adlcp:datafromlms>"},
             FILES, 80, "out of order"),
            ("the launch link's words", {"LAUNCH": "page.html?seed=5"}, FILES, 80, "not 4"),
        ]
        for name, changes, files, mastery, found in cases:
            with self.subTest(name):
                problems = self.problems(changes, files, mastery)
                self.assertTrue(any(found in p for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
