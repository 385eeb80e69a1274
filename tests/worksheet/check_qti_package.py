#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a QTI 2.1 content package of morvane-worksheet's as an importer would, beside the Moodle
bank of the same request, and prints every way it falls short; exits 1 if any.

Usage: check_qti_package.py PACKAGE BANK --lang fr|en

No schema of IMS's is to be had from Debian or npm, so the rules of the IMS content package and
of QTI 2.1's schema that the package relies on are checked here: the zip's entries, the
manifest's order and required attributes, resources whose files and dependencies exist and list
every file; each item's declarations, body, processing and feedback in the schema's order with
their required attributes, interactions where the schema allows them, every identifier used
declared. Each item's processing is then run, by this file's reading of QTI's rules, on the
right answer, the ends of its tolerance, beyond them and an empty box. Against the bank: every
question is an item, with the same answer, tolerance, score and picture, byte for byte; the
test draws one variant of each kind; no command in what students see.
"""

import argparse
import base64
import io
import re
import sys
import xml.etree.ElementTree as ElementTree
import zipfile
from fractions import Fraction

CP = "{http://www.imsglobal.org/xsd/imscp_v1p1}"
QTI = "{http://www.imsglobal.org/xsd/imsqti_v2p1}"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_.\-]*$")
FIRST_DAY = (1980, 1, 1, 0, 0, 0)

# QTI 2.1's sequences, as (element, at most once) in the order the schema requires.
ITEM_ORDER = [("responseDeclaration", False), ("outcomeDeclaration", False),
              ("templateDeclaration", False), ("templateProcessing", True),
              ("stylesheet", False), ("itemBody", True), ("responseProcessing", True),
              ("modalFeedback", False)]
DECLARATION_ORDER = [("defaultValue", True), ("correctResponse", True), ("mapping", True),
                     ("areaMapping", True)]
TEST_ORDER = [("outcomeDeclaration", False), ("timeLimits", True), ("testPart", False),
              ("outcomeProcessing", True)]
PART_ORDER = [("preCondition", False), ("branchRule", False), ("itemSessionControl", True),
              ("timeLimits", True), ("assessmentSection", False)]
SECTION_ORDER = [("preCondition", False), ("branchRule", False), ("itemSessionControl", True),
                 ("timeLimits", True), ("selection", True), ("ordering", True),
                 ("rubricBlock", False), ("assessmentSection|assessmentItemRef", False)]
MANIFEST_ORDER = [("metadata", True), ("organizations", True), ("resources", True),
                  ("manifest", False)]
RESOURCE_ORDER = [("metadata", True), ("file", False), ("dependency", False)]
REQUIRED = {
    "assessmentItem": ["identifier", "title", "adaptive", "timeDependent"],
    "responseDeclaration": ["identifier", "cardinality"],
    "outcomeDeclaration": ["identifier", "cardinality"],
    "textEntryInteraction": ["responseIdentifier"],
    "choiceInteraction": ["responseIdentifier", "shuffle", "maxChoices"],
    "simpleChoice": ["identifier"],
    "img": ["src", "alt"],
    "modalFeedback": ["outcomeIdentifier", "showHide", "identifier"],
    "setOutcomeValue": ["identifier"],
    "variable": ["identifier"],
    "correct": ["identifier"],
    "baseValue": ["baseType"],
    "assessmentTest": ["identifier", "title"],
    "testPart": ["identifier", "navigationMode", "submissionMode"],
    "assessmentSection": ["identifier", "title", "visible"],
    "assessmentItemRef": ["identifier", "href"],
    "selection": ["select"],
}
# Where the body's content model puts them: blocks in the body, inlines in a block.
BLOCKS = {"p", "ol", "ul", "div", "choiceInteraction"}
BODY_ELEMENTS = {"p": {"img", "br", "textEntryInteraction"}, "ol": {"li"}, "li": set(),
                 "img": set(), "br": set(), "textEntryInteraction": set(),
                 "choiceInteraction": {"simpleChoice"}, "simpleChoice": set()}
SUFFIX = {"fr": " \u2014 tirage ", "en": " \u2014 seed "}

problems = []


def problem(where, text):
    problems.append(f"{where}: {text}")


def local(element, namespace):
    return element.tag[len(namespace):] if element.tag.startswith(namespace) else element.tag


def check_order(where, element, namespace, order):
    """The children in the schema's sequence, each once where it may be only once."""
    at, seen = 0, set()
    for child in element:
        name = local(child, namespace)
        while at < len(order) and name not in order[at][0].split("|"):
            at += 1
        if at == len(order):
            problem(where, f"<{name}> out of the schema's order in <{local(element, namespace)}>")
            return
        if order[at][1] and order[at][0] in seen:
            problem(where, f"<{name}> twice in <{local(element, namespace)}>")
        seen.add(order[at][0])


def check_required(where, root, namespace):
    for element in root.iter():
        for attribute in REQUIRED.get(local(element, namespace), []):
            if not element.get(attribute):
                problem(where, f"<{local(element, namespace)}> without {attribute}")


def read_zip(path):
    with zipfile.ZipFile(path) as archive:
        if archive.testzip() is not None:
            problem(path, f"{archive.testzip()} fails its CRC")
        names = [info.filename for info in archive.infolist()]
        if len(set(names)) != len(names):
            problem(path, "a name twice in the zip")
        for info in archive.infolist():
            if info.date_time != FIRST_DAY or info.compress_type != zipfile.ZIP_STORED:
                problem(info.filename, f"dated {info.date_time}, compression {info.compress_type}")
            if info.filename.startswith("/") or ".." in info.filename.split("/"):
                problem(info.filename, "a name that leaves the package's folder")
        return {name: archive.read(name) for name in names}


def resolved(base_file, href):
    folder = base_file.rpartition("/")[0]
    return f"{folder}/{href}" if folder else href


def check_manifest(files):
    """{item identifier: (file, [files])} and the test's file, from the manifest."""
    if "imsmanifest.xml" not in files:
        problem("package", "no imsmanifest.xml at the root")
        return {}, None
    manifest = ElementTree.fromstring(files["imsmanifest.xml"])
    where = "imsmanifest.xml"
    if manifest.tag != CP + "manifest" or not manifest.get("identifier"):
        problem(where, "not an IMS CP 1.1 <manifest> with an identifier")
    check_order(where, manifest, CP, MANIFEST_ORDER)
    if manifest.findtext(f"{CP}metadata/{CP}schema") != "QTIv2.1 Package":
        problem(where, "the metadata's schema is not QTIv2.1 Package")
    resources = manifest.findall(f"{CP}resources/{CP}resource")
    identifiers = [resource.get("identifier") for resource in resources]
    if len(set(identifiers)) != len(identifiers):
        problem(where, "two resources share an identifier")
    items, tests, listed = {}, [], {"imsmanifest.xml"}
    for resource in resources:
        name = resource.get("identifier") or ""
        if not IDENTIFIER.match(name):
            problem(where, f"resource identifier {name!r} is not an XML identifier")
        check_order(name, resource, CP, RESOURCE_ORDER)
        own = [file.get("href") for file in resource.findall(f"{CP}file")]
        for href in own:
            if href not in files:
                problem(name, f"file {href} is not in the zip")
        listed.update(own)
        if resource.get("href") not in own:
            problem(name, f"href {resource.get('href')} is not among its files")
        for dependency in resource.findall(f"{CP}dependency"):
            if dependency.get("identifierref") not in identifiers:
                problem(name, f"depends on {dependency.get('identifierref')}, no resource")
        kind = resource.get("type")
        if kind == "imsqti_item_xmlv2p1":
            items[name] = (resource.get("href"), own)
        elif kind == "imsqti_test_xmlv2p1":
            tests.append((resource.get("href"),
                          {d.get("identifierref") for d in resource.findall(f"{CP}dependency")}))
        else:
            problem(name, f"type {kind}")
    for name in files:
        if name not in listed:
            problem(name, "in the zip, in no resource's files")
    if len(tests) != 1:
        problem(where, f"{len(tests)} tests")
        return items, None
    if tests[0][1] != set(items):
        problem(where, "the test does not depend on every item, or on more")
    return items, tests[0][0]


def student_texts(element):
    return " ".join("".join(part.itertext()) for part in element)


def check_body(where, body, declared, files, item_file):
    for child in body:
        if local(child, QTI) not in BLOCKS:
            problem(where, f"<{local(child, QTI)}> straight in <itemBody>, where blocks go")
    pictures = []
    for parent in body.iter():
        allowed = BODY_ELEMENTS.get(local(parent, QTI))
        if parent is body:
            continue
        if allowed is None:
            problem(where, f"<{local(parent, QTI)}> in the body, which this package never writes")
            continue
        for child in parent:
            if local(child, QTI) not in allowed:
                problem(where, f"<{local(child, QTI)}> in <{local(parent, QTI)}>")
    for image in body.iter(QTI + "img"):
        pictures.append(resolved(item_file, image.get("src", "")))
        if pictures[-1] not in files:
            problem(where, f"picture {image.get('src')} is not in the zip")
    for interaction in [*body.iter(QTI + "textEntryInteraction"),
                        *body.iter(QTI + "choiceInteraction")]:
        if interaction.get("responseIdentifier") not in declared:
            problem(where, "an interaction of an undeclared response")
    return pictures


def evaluate(expression, response, correct):
    """A value of the expressions this package writes; None is QTI's NULL."""
    name = local(expression, QTI)
    if name == "variable":
        return response
    if name == "correct":
        return correct
    if name == "baseValue":
        return expression.text
    values = [evaluate(child, response, correct) for child in expression]
    if name == "isNull":
        return values[0] is None
    if None in values:
        return None
    if name == "match":
        return values[0] == values[1]
    if name == "equal":
        if expression.get("toleranceMode") != "absolute":
            raise ValueError(f"toleranceMode {expression.get('toleranceMode')}")
        tolerances = [Fraction(t) for t in expression.get("tolerance").split()]
        low, high = tolerances[0], tolerances[-1]
        x, y = Fraction(values[0]), Fraction(values[1])
        include_low = expression.get("includeLowerBound", "true") == "true"
        include_high = expression.get("includeUpperBound", "true") == "true"
        return (x - low <= y if include_low else x - low < y) and \
            (y <= x + high if include_high else y < x + high)
    raise ValueError(f"<{name}>")


def run_rules(rules, outcomes, response, correct):
    for rule in rules:
        name = local(rule, QTI)
        if name == "setOutcomeValue":
            outcomes[rule.get("identifier")] = evaluate(rule[0], response, correct)
        elif name == "responseCondition":
            for branch in rule:
                if local(branch, QTI) == "responseElse" or \
                        evaluate(branch[0], response, correct):
                    run_rules(branch if local(branch, QTI) == "responseElse" else branch[1:],
                              outcomes, response, correct)
                    break
        else:
            raise ValueError(f"<{name}>")


def graded(item, response):
    """SCORE and FEEDBACK after `response`, by the item's own processing."""
    outcomes = {o.get("identifier"): o.findtext(f"{QTI}defaultValue/{QTI}value")
                for o in item.findall(QTI + "outcomeDeclaration")}
    correct = item.findtext(f"{QTI}responseDeclaration/{QTI}correctResponse/{QTI}value")
    run_rules(item.find(QTI + "responseProcessing"), outcomes, response, correct)
    return Fraction(outcomes["SCORE"]), outcomes["FEEDBACK"]


def check_grading(where, item, tolerance, choices):
    """What students get for the right answer, the ends of the range, beyond and no answer."""
    correct = item.findtext(f"{QTI}responseDeclaration/{QTI}correctResponse/{QTI}value")
    most = Fraction(item.findtext(f"{QTI}outcomeDeclaration[@identifier='MAXSCORE']/"
                                  f"{QTI}defaultValue/{QTI}value"))
    feedbacks = {f.get("identifier") for f in item.findall(QTI + "modalFeedback")}
    if choices:
        cases = [(choice, most if choice == correct else 0) for choice in choices]
    else:
        value, step = Fraction(correct), Fraction(tolerance)
        cases = [(str(value), most), (str(float(value - step)), most),
                 (str(float(value + step)), most), (str(float(value + step * 101 / 100)), 0),
                 (str(float(value - step * 101 / 100)), 0), (None, 0)]
    try:
        for response, score in cases:
            got, feedback = graded(item, response)
            if got != score:
                problem(where, f"{response!r} scores {got}, not {score}")
            if feedback not in feedbacks:
                problem(where, f"after {response!r}, feedback {feedback} has no modalFeedback")
    except (ValueError, KeyError, TypeError, IndexError) as error:
        problem(where, f"processing this checker cannot run: {error}")


def check_item(identifier, item_file, own_files, files, lang):
    """The item's facts for comparing with the bank."""
    where = item_file
    item = ElementTree.fromstring(files[item_file])
    if item.tag != QTI + "assessmentItem":
        problem(where, "not a QTI 2.1 assessmentItem")
        return None
    check_order(where, item, QTI, ITEM_ORDER)
    check_required(where, item, QTI)
    if item.get("identifier") != identifier or not IDENTIFIER.match(identifier):
        problem(where, f"identifier {item.get('identifier')}, the manifest says {identifier}")
    if item.get(XML_LANG) != lang:
        problem(where, f"xml:lang {item.get(XML_LANG)}")
    declared = {}
    for declaration in [*item.findall(QTI + "responseDeclaration"),
                        *item.findall(QTI + "outcomeDeclaration")]:
        check_order(where, declaration, QTI, DECLARATION_ORDER)
        declared[declaration.get("identifier")] = declaration.get("baseType")
    responses = item.findall(QTI + "responseDeclaration")
    if len(responses) != 1 or responses[0].get("identifier") != "RESPONSE":
        problem(where, "not one response, RESPONSE")
        return None
    for used in item.find(QTI + "responseProcessing").iter():
        if local(used, QTI) in ("variable", "correct", "setOutcomeValue") and \
                used.get("identifier") not in declared:
            problem(where, f"{used.get('identifier')} used, never declared")
    for feedback in item.findall(QTI + "modalFeedback"):
        if declared.get(feedback.get("outcomeIdentifier")) != "identifier":
            problem(where, "a modalFeedback on an outcome that is no identifier")
    body = item.find(QTI + "itemBody")
    pictures = check_body(where, body, declared, files, item_file)
    for picture in pictures:
        if picture not in own_files:
            problem(where, f"{picture} is not among its resource's files")
    seen = student_texts(body) + " " + " ".join(
        student_texts(f) for f in item.findall(QTI + "modalFeedback"))
    if "morvane" in seen or " --" in seen or "\u2212" in seen:
        problem(where, "a command or a Unicode minus in what students see")
    offered = list(body.iter(QTI + "simpleChoice"))
    choices = [c.get("identifier") for c in offered]
    equal = item.find(f".//{QTI}equal")
    tolerance = equal.get("tolerance") if equal is not None else None
    check_grading(where, item, tolerance, choices)
    title = item.get("title")
    return {"title": title, "base": responses[0].get("baseType"),
            "correct": responses[0].findtext(f"{QTI}correctResponse/{QTI}value"),
            "tolerance": tolerance, "choices": choices,
            "options": ["".join(c.itertext()).strip() for c in offered],
            "score": item.findtext(f"{QTI}outcomeDeclaration[@identifier='MAXSCORE']/"
                                   f"{QTI}defaultValue/{QTI}value"),
            "picture": files[pictures[0]] if len(pictures) == 1 else None}


def check_test(test_file, files, items):
    """Each kind's section draws one of its variants, which holds that variant's readings."""
    where = test_file
    test = ElementTree.fromstring(files[test_file])
    if test.tag != QTI + "assessmentTest":
        problem(where, "not a QTI 2.1 assessmentTest")
        return
    check_order(where, test, QTI, TEST_ORDER)
    check_required(where, test, QTI)
    referenced = []
    for part in test.findall(QTI + "testPart"):
        check_order(where, part, QTI, PART_ORDER)
        control = part.find(QTI + "itemSessionControl")
        if control is None or control.get("showFeedback") != "true":
            problem(where, "the test hides the items' feedback")
        for kind in part.findall(QTI + "assessmentSection"):
            check_order(where, kind, QTI, SECTION_ORDER)
            if kind.find(QTI + "selection") is None or \
                    kind.find(QTI + "selection").get("select") != "1":
                problem(where, f"{kind.get('identifier')} does not draw one variant")
            for variant in kind.findall(QTI + "assessmentSection"):
                check_order(where, variant, QTI, SECTION_ORDER)
                prefixes = set()
                for reference in variant.findall(QTI + "assessmentItemRef"):
                    referenced.append(reference.get("identifier"))
                    prefixes.add(reference.get("identifier").rpartition("-r")[0])
                    target = resolved(test_file, reference.get("href"))
                    if items.get(reference.get("identifier"), (None,))[0] != target:
                        problem(where, f"{reference.get('identifier')} refers to {target}")
                if prefixes != {variant.get("identifier")}:
                    problem(where, f"{variant.get('identifier')} holds another's items")
    if sorted(referenced) != sorted(items):
        problem(where, "the test does not hold every item once")


def read_bank(path):
    """{question name: facts} of the Moodle bank's numerical and multiple-choice questions."""
    questions = {}
    for question in ElementTree.parse(path).getroot().iter("question"):
        kind = question.get("type")
        if kind == "category":
            continue
        name = question.findtext("name/text")
        file = question.find("questiontext/file")
        facts = {"type": kind, "score": question.findtext("defaultgrade"),
                 "idnumber": question.findtext("idnumber"),
                 "picture": base64.b64decode(file.text) if file is not None else None}
        if kind == "numerical":
            facts["correct"] = question.findtext("answer/text")
            facts["tolerance"] = question.findtext("answer/tolerance")
        else:
            answers = question.findall("answer")
            facts["options"] = [a.findtext("text") for a in answers]
            right = [i for i, a in enumerate(answers) if a.get("fraction") == "100"]
            facts["correct"] = right[0] if len(right) == 1 else None
        if name in questions:
            problem(path, f"two questions named {name}")
        questions[name] = facts
    return questions


def compare(identifier, facts, bank, lang):
    where = identifier
    name, _, seed = facts["title"].rpartition(SUFFIX[lang])
    question = bank.pop(name, None)
    if question is None:
        problem(where, f"no question {name!r} in the bank")
        return
    seed_and_variant = question["idnumber"].split("-")[:2]
    words = identifier.replace("-own-", "-").split("-")  # the teacher's own readings' too
    if words[0] != "s" + seed or words[2] != "v" + seed_and_variant[1] or \
            seed_and_variant[0] != seed:
        problem(where, f"seed or variant other than the bank's {question['idnumber']}")
    if question["type"] == "numerical":
        same = facts["base"] == "float" and facts["correct"] == question["correct"] and \
            Fraction(facts["tolerance"]) == Fraction(question["tolerance"])
        wanted = f"{question['correct']} ± {question['tolerance']}"
    else:
        # The options in the bank's order and words, each choice's identifier its own.
        same = facts["choices"] in (["CH1", "CH2"], ["RISING", "FALLING"]) and \
            facts["options"] == question["options"] and question["correct"] is not None and \
            facts["correct"] == facts["choices"][question["correct"]]
        wanted = f"{question['options']}, option {question['correct']} right"
    if not same:
        problem(where, f"{facts['correct']} ± {facts['tolerance']}, the bank's {wanted}")
    if Fraction(facts["score"]) != Fraction(question["score"]):
        problem(where, f"worth {facts['score']}, the bank's {question['score']}")
    if facts["picture"] is None or facts["picture"] != question["picture"]:
        problem(where, "its picture is not the bank's, byte for byte")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("package")
    parser.add_argument("bank")
    parser.add_argument("--lang", required=True)
    arguments = parser.parse_args()
    files = read_zip(arguments.package)
    items, test_file = check_manifest(files)
    if test_file in files:
        check_test(test_file, files, items)
    bank = read_bank(arguments.bank)
    for identifier, (item_file, own_files) in items.items():
        if item_file not in files:
            continue
        facts = check_item(identifier, item_file, own_files, files, arguments.lang)
        if facts:
            compare(identifier, facts, bank, arguments.lang)
    for name in bank:
        problem(name, "a question of the bank with no item")
    for line in problems[:50]:
        print(line)
    print(f"{len(items)} items checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
