#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package as a user gets it: checked, installed, used, removed.

  check_package.py --deb-folder build/package --source .

Installs the package on this machine (as root, or through sudo) and removes it at the end,
whatever happened. It refuses to start when morvane is installed already or when a file of
the package is already on the system, since removing the package would take that file too.
"""

import argparse
import glob
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PACKAGE = "morvane"
STANDARD_PATH = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"


class CheckFailed(Exception):
    pass


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        raise CheckFailed(
            f"{shlex.join(command)} ended with {result.returncode}:\n{result.stdout}{result.stderr}"
        )
    return result.stdout


def as_root(command):
    return command if os.geteuid() == 0 else ["sudo", *command]


def the_deb(folder):
    debs = glob.glob(str(Path(folder) / f"{PACKAGE}_*.deb"))
    if len(debs) != 1:
        raise CheckFailed(f"expected one {PACKAGE}_*.deb in {folder}, found {debs}")
    return Path(debs[0]).resolve()


def package_paths(deb):
    """Every path the package holds, directories included, as absolute paths."""
    paths = []
    for line in run(["dpkg-deb", "--contents", str(deb)]).splitlines():
        name = line.split(maxsplit=5)[5].split(" -> ")[0]
        paths.append("/" + name.removeprefix("./").rstrip("/"))
    return [p for p in paths if p != "/"]


def installed_status():
    result = subprocess.run(
        ["dpkg-query", "--show", "--showformat=${Status}", PACKAGE], capture_output=True, text=True
    )
    return result.stdout if result.returncode == 0 else ""


def refuse_to_clobber(paths):
    if "installed" in installed_status():
        raise CheckFailed(f"{PACKAGE} is installed on this machine: remove it before this check")
    present = [p for p in paths if os.path.lexists(p) and not os.path.isdir(p)]
    if present:
        raise CheckFailed(f"files of the package are already on the system: {present}")


def check_metainfo_screenshots(deb, source):
    """Each screenshot the software centres show is a picture of the repository's docs."""
    with tempfile.TemporaryDirectory() as unpacked:
        run(["dpkg-deb", "--extract", str(deb), unpacked])
        metainfo = glob.glob(f"{unpacked}/usr/share/metainfo/*.metainfo.xml")
        if len(metainfo) != 1:
            raise CheckFailed(f"expected one metainfo file, found {metainfo}")
        images = [i.text for i in ElementTree.parse(metainfo[0]).iter("image")]
    if not images:
        raise CheckFailed("the metainfo shows no screenshot")
    for url in images:
        match = re.search(r"/(docs/screenshot-[^/]+\.png)$", url)
        if not match or not (Path(source) / match.group(1)).is_file():
            raise CheckFailed(f"screenshot {url} is not one of the repository's docs/screenshot-*.png")


def launcher_program(desktop_file, paths):
    """The program of the launcher's Exec line, found on the PATH as the desktop finds it."""
    exec_line = next(
        line.split("=", 1)[1]
        for line in Path(desktop_file).read_text().splitlines()
        if line.startswith("Exec=")
    )
    words = [w for w in shlex.split(exec_line) if not re.fullmatch(r"%[a-zA-Z]", w)]
    if len(words) != 1:
        raise CheckFailed(f"Exec={exec_line}: the check starts a program without arguments only")
    program = shutil.which(words[0], path=STANDARD_PATH)
    if program not in paths:
        raise CheckFailed(f"Exec={exec_line} starts {program}, not a file of the package")
    return program


def check_installed(version, paths, source, shots):
    render = "/usr/bin/morvane-render"
    answer = run([render, "--version"]).strip()
    if answer != f"morvane-render {version}":
        raise CheckFailed(f"morvane-render --version says {answer!r}, the package is {version}")

    environment = {k: v for k, v in os.environ.items() if k != "MANPATH"}
    page = run(["man", "-w", "morvane-render"], env=environment).strip()
    if page not in paths:
        raise CheckFailed(f"man -w morvane-render gives {page}, not the package's page")

    desktop_file = f"/usr/share/applications/{PACKAGE}.desktop"
    run(["desktop-file-validate", desktop_file])
    for metainfo in glob.glob("/usr/share/metainfo/*.metainfo.xml"):
        if metainfo in paths:
            run(["appstreamcli", "validate", "--no-net", metainfo])

    # The installed launcher's program, under Xvfb: its first picture is morvane-render's.
    run(
        [
            "/usr/bin/python3",
            str(Path(source) / "tests/e2e/scenarios.py"),
            "--binary", launcher_program(desktop_file, paths),
            "--render", render,
            "--shots", str(shots),
            "--scenario", "start-up",
        ],
        timeout=120,
    )


def purge():
    run(as_root(["apt-get", "purge", "--yes", "--quiet", PACKAGE]))


def check_removed(paths, present_before):
    if installed_status():
        raise CheckFailed(f"dpkg still knows {PACKAGE} after the purge: {installed_status()}")
    left = [p for p in paths if p not in present_before and os.path.lexists(p)]
    left += glob.glob(f"/var/lib/dpkg/info/{PACKAGE}.*")
    if left:
        raise CheckFailed(f"left behind after the purge: {left}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--deb-folder", required=True)
    parser.add_argument("--source", required=True, help="the repository's top folder")
    args = parser.parse_args()

    deb = the_deb(args.deb_folder)
    version = run(["dpkg-deb", "--field", str(deb), "Version"]).strip()
    paths = package_paths(deb)
    shots = Path(args.deb_folder).resolve() / "shots"
    refuse_to_clobber(paths)
    check_metainfo_screenshots(deb, args.source)
    # Warnings fail too: one that is kept gets an override in the package, with its reason.
    run(["lintian", "--fail-on", "error,warning", str(deb)])

    present_before = {p for p in paths if os.path.lexists(p)}
    environment = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    try:
        run(as_root(["apt-get", "install", "--yes", "--quiet", str(deb)]), env=environment)
        check_installed(version, paths, args.source, shots)
    finally:
        if installed_status():
            purge()
    check_removed(paths, present_before)
    print(f"package {deb.name}: lintian, install, programs, manual, launcher, removal passed")


if __name__ == "__main__":
    try:
        main()
    except CheckFailed as failure:
        print(f"package check failed: {failure}", file=sys.stderr)
        sys.exit(1)
