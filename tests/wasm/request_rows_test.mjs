// SPDX-License-Identifier: GPL-3.0-or-later
// The practice page's link against the table of requests every front end reads alike
// (tests/requests/request_rows.json), through the module's exports as practice.js calls them.
// Usage: node request_rows_test.mjs MODULE.js ROWS.json

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { test } from "node:test";

const createMorvane = createRequire(import.meta.url)(path.resolve(process.argv[2]));
const rows = JSON.parse(readFileSync(process.argv[3], "utf8"));
const module = await createMorvane({ practice: { showPicture() {} } });
const call = (name, args) => module.ccall(name, "string", args.map(() => "string"), args);

// The link's words as the page's address holds them, percent-encoded.
function linkOf(words) {
  const query = new URLSearchParams();
  for (const [name, value] of Object.entries(words)) if (value !== undefined) query.set(name, value);
  return query.toString();
}

// As practice.js starts from a link: the page's language from the lang word, then the series.
function openLink(query) {
  const params = new URLSearchParams(query);
  const language = params.has("lang")
    ? call("morvane_practice_language", [params.get("lang"), "fr"])
    : "fr";
  return { language, answer: JSON.parse(call("morvane_practice_series", [query, language])) };
}

test("the link gives each row of the requests' table its verdict", () => {
  assert.ok(rows.length > 0);
  for (const row of rows) {
    const query = linkOf({
      kinds: row.kinds,
      n: row.count,
      seed: row.seed,
      lang: row.lang,
      level: row.level,
      tolerance: row.tolerance,
      mastery: row.mastery,
      exercise: row.exercise,
      ask: row.ask,
      "exercise-place": row.place,
    });
    const { language, answer } = openLink(query);
    if (row.refused) {
      assert.ok(answer.error?.includes(row.refused), `${row.name}: ${JSON.stringify(answer)}`);
      assert.ok(answer.error.length < 400, row.name);
      continue;
    }
    assert.equal(answer.error, undefined, row.name);
    assert.deepEqual(answer.kinds, row.kinds_read, row.name);
    // The own exercise's readings first, then the drawn ones unless it is alone.
    const own = row.asked_read ?? [];
    const drawn = row.place_read === "only" ? 0 : row.count_read;
    assert.equal(answer.exercises.length, own.length + drawn, row.name);
    if (row.lang_read) assert.equal(language, row.lang_read, row.name);
    if (row.tolerance_read) assert.equal(answer.tolerance, row.tolerance_read, row.name);
  }
});

// The chooser offers the counts the reader takes, and no more: the most it offers is drawn, one
// more is refused with what would help.
test("the chooser's limits are the reader's", () => {
  for (const [kinds, most] of [
    ["period", 45],
    ["phase", 50],
    ["amplitude,phase", 50],
    ["phase,period", 45],
  ]) {
    const limits = JSON.parse(call("morvane_practice_counts", [linkOf({ kinds, seed: "42" }), "en"]));
    assert.deepEqual(limits, { least: 1, most, usual: 10 }, kinds);
    const drawn = openLink(linkOf({ kinds, n: String(most), seed: "42", lang: "en" })).answer;
    assert.equal(drawn.exercises.length, most, kinds);
    const refused = openLink(linkOf({ kinds, n: String(most + 1), seed: "42", lang: "en" })).answer;
    assert.match(refused.error, most === 50 ? /from 1 to 50\./ : /leave|ask for 45 or fewer/, kinds);
  }
  // With no kind ticked yet, every kind's limit.
  assert.equal(JSON.parse(call("morvane_practice_counts", ["kinds=", "fr"])).most, 45);
});

// A time as the page writes it ("40 ms", "2.5 µs"), in seconds.
function seconds(text) {
  const [, number, prefix] = text.match(/([\d.]+) ?(n|µ|m|)s/);
  return Number(number) * { n: 1e-9, µ: 1e-6, m: 1e-3, "": 1 }[prefix];
}

const checkFirstBox = (typed) =>
  JSON.parse(
    module.ccall(
      "morvane_practice_check",
      "string",
      ["number", "number", "string", "number", "string"],
      [0, 0, typed, 0, "en"],
    ),
  );

// The link's tolerance is the one the answers are checked with: a period read 0.15 division
// off is within one small tick (a fifth of a division) and not within half of one, 0.09
// division off within both.
test("the link's tolerance grades the answers", () => {
  for (const [words, verdicts] of [
    [{}, { 0.09: "right", 0.15: "right", 0.25: "wrong" }],
    [{ tolerance: "1" }, { 0.09: "right", 0.15: "right", 0.25: "wrong" }],
    [{ tolerance: "0.5" }, { 0.09: "right", 0.15: "wrong", 0.25: "wrong" }],
    [{ tolerance: "0,5", level: "seconde" }, { 0.09: "right", 0.15: "wrong", 0.25: "wrong" }],
  ]) {
    const link = linkOf({ kinds: "period", n: "1", seed: "42", lang: "en", ...words });
    const { exercises } = openLink(link).answer;
    const timeBase = seconds(exercises[0].legends.at(-1).split(": ")[1]);
    const period = seconds(checkFirstBox("").worked.split(" = ").at(-1));
    for (const [off, verdict] of Object.entries(verdicts)) {
      const typed = `${(period + Number(off) * timeBase).toPrecision(6)} s`;
      assert.equal(checkFirstBox(typed).verdict, verdict, `${link}: ${typed}`);
    }
  }
});
