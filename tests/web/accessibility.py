# SPDX-License-Identifier: GPL-3.0-or-later
"""axe-core, the accessibility engine, run on a page open in a tab: WCAG 2.0 and 2.1, levels A
and AA. axe.min.js comes from npm, pinned by package-lock.json beside this file (`npm ci`,
run by tools/setup.sh), and is put into the page through the DevTools session, so the site
itself never ships it.

    problems = violations(page.tab)      # [] when axe finds nothing
    assert not problems, report(problems)
"""

import json
from pathlib import Path

AXE = Path(__file__).resolve().parent / "node_modules" / "axe-core" / "axe.min.js"
WCAG_AA = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]


def violations(tab, context=None):
    """axe's violations in the tab's document (or within the CSS selector `context`), each
    {"id", "impact", "help", "nodes": [(target, summary)]}."""
    if not AXE.is_file():
        raise AssertionError(f"{AXE} is missing: run `npm ci --prefix tests/web` (tools/setup.sh does)")
    tab.evaluate(AXE.read_text(encoding="utf-8") + "\n;true")
    found = tab.evaluate(
        f"""(async () => {{
          const result = await axe.run({json.dumps(context) if context else "document"},
                                       {{ runOnly: {{ type: "tag", values: {json.dumps(WCAG_AA)} }} }});
          return result.violations.map(v => ({{
            id: v.id, impact: v.impact, help: v.help,
            nodes: v.nodes.map(n => [n.target.join(" "), n.failureSummary || ""]),
          }}));
        }})()""",
        timeout=120,
    )
    return found


def report(found):
    """The violations as lines a person reads: the rule, then each element and why."""
    lines = []
    for violation in found:
        lines.append(f"{violation['id']} ({violation['impact']}): {violation['help']}")
        for target, summary in violation["nodes"]:
            why = " ".join(summary.split())
            lines.append(f"  {target}: {why}")
    return "\n".join(lines)
