"""The record keys the browser player reads, made from the desktop programs' own by
web/recordkeys.py: every key a script of the player names is made, and a source the generator
cannot read whole stops the build instead of leaving a key out."""
import json
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
GENERATOR = ROOT / "web" / "recordkeys.py"
SOURCE = ROOT / "src" / "core" / "RecordKeys.cpp"
HEADER = ROOT / "src" / "core" / "RecordKeys.h"


def generate(source, header, out):
    return subprocess.run([sys.executable, str(GENERATOR), str(source), str(header), str(out)],
                          capture_output=True, text=True)


def tables(script):
    """{namespace: {name: value}} of a generated recordkeys.js; a numbered key as the value of its
    slot 7, a list as a list."""
    found = {}
    for name, body in re.findall(r"^  (\w+): Object\.freeze\(\{\n(.*?)^  \}\),$", script, re.S | re.M):
        rows = {}
        for key, value in re.findall(r"^    (\w+): (.*),$", body, re.M):
            numbered = re.fullmatch(r'\(n\) => ("[^"]*") \+ n \+ ("[^"]*")', value)
            if numbered:
                rows[key] = json.loads(numbered.group(1)) + "7" + json.loads(numbered.group(2))
            elif value.startswith("Object.freeze("):
                rows[key] = json.loads(value[len("Object.freeze("):-1])
            else:
                rows[key] = json.loads(value)
        found[name] = rows
    return found


SMALL_SOURCE = """namespace cle {
const QString kType SCENOVA_KEY_FIRST = QStringLiteral("[TYPE]");
}  // namespace cle
namespace genre {
const QString kVideo SCENOVA_KEY_FIRST = QStringLiteral("vidéo");
const QString kLienSon SCENOVA_KEY_FIRST = QStringLiteral("lien son");
const QString kLiens[1] SCENOVA_KEY_FIRST = {kLienSon};
}  // namespace genre
"""
SMALL_HEADER = """namespace cle {
extern const QString kType;
inline QString fichierMusique(int n) { return QStringLiteral("[FICHIER_MUSIQUE_%1]").arg(n); }
}  // namespace cle
namespace genre {
extern const QString kVideo;
extern const QString kLienSon;
extern const QString kLiens[1];
}  // namespace genre
"""


class RecordKeys(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="scenova-recordkeys-")
        self.dir = Path(self.tmp.name)

    def tearDown(self):
        self.tmp.cleanup()

    def run_on(self, source, header):
        (self.dir / "RecordKeys.cpp").write_text(source, encoding="utf-8")
        (self.dir / "RecordKeys.h").write_text(header, encoding="utf-8")
        out = self.dir / "recordkeys.js"
        return generate(self.dir / "RecordKeys.cpp", self.dir / "RecordKeys.h", out), out

    def test_every_key_the_player_names_is_made(self):
        out = self.dir / "recordkeys.js"
        run = generate(SOURCE, HEADER, out)
        self.assertEqual(run.returncode, 0, run.stderr)
        made = tables(out.read_text(encoding="utf-8"))
        self.assertEqual(made["cle"]["kBtnOmbreCouleur"], "[BTN_OMBRE_COULEUR]")
        self.assertEqual(made["genre"]["kLienVideo"], "lien vidéo")
        self.assertEqual(len(made["genre"]["kLiens"]), 9)
        used = set()
        for script in (ROOT / "web").glob("*.js"):
            for namespace, name in re.findall(r"\b(cle|genre)\.(\w+)", script.read_text(encoding="utf-8")):
                used.add((namespace, name))
        self.assertTrue(used)
        self.assertEqual(sorted(u for u in used if u[1] not in made[u[0]]), [])

    def test_a_small_table_as_the_player_reads_it(self):
        run, out = self.run_on(SMALL_SOURCE, SMALL_HEADER)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(tables(out.read_text(encoding="utf-8")), {
            "cle": {"kType": "[TYPE]", "fichierMusique": "[FICHIER_MUSIQUE_7]"},
            "genre": {"kVideo": "vidéo", "kLienSon": "lien son", "kLiens": ["lien son"]},
        })

    def test_a_source_it_cannot_read_whole_stops_it(self):
        cases = [
            ("a key declared and not defined",
             SMALL_SOURCE.replace('const QString kType SCENOVA_KEY_FIRST = QStringLiteral("[TYPE]");\n', ""), SMALL_HEADER),
            ("a key defined and not declared", SMALL_SOURCE, SMALL_HEADER.replace("extern const QString kType;\n", "")),
            ("a key spelt in a way it does not read",
             SMALL_SOURCE.replace('QStringLiteral("[TYPE]")', 'QString("[TYPE]")'), SMALL_HEADER),
            ("a key with an escape", SMALL_SOURCE.replace('"[TYPE]"', '"[TY\\"PE]"'), SMALL_HEADER),
            ("a list naming an unknown kind", SMALL_SOURCE.replace("{kLienSon}", "{kLienSonore}"), SMALL_HEADER),
            ("a list of the wrong length", SMALL_SOURCE.replace("kLiens[1]", "kLiens[2]"), SMALL_HEADER),
            ("a numbered key it does not read",
             SMALL_SOURCE, SMALL_HEADER.replace('"[FICHIER_MUSIQUE_%1]").arg(n)', '"[FICHIER_MUSIQUE_%1]").arg(n + 1)')),
            ("no namespace genre", SMALL_SOURCE.split("namespace genre")[0], SMALL_HEADER),
        ]
        for why, source, header in cases:
            with self.subTest(why):
                run, out = self.run_on(source, header)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn("recordkeys.py:", run.stderr)
                self.assertFalse(out.exists())


if __name__ == "__main__":
    unittest.main(verbosity=2)
