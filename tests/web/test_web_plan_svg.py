"""The map of a presentation saved by atelivo3 --plan as SVG and opened in headless Chromium, as
someone who is sent the picture would open it: whatever the presentation's title, the pages'
titles and their file names hold, the picture parses, holds no script element and runs nothing."""
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

import web_harness as h

if __name__ == "__main__":
    h.exit_if_missing()

from selenium.common.exceptions import NoAlertPresentException, UnexpectedAlertPresentException

# A presentation title, a page title and a page file name, each meant to close an element or an
# attribute and run a script.
CASES = [
    ("</title><script>alert(1)</script><title>", "<script>alert(2)</script>", "p<b&\"c'.dat"),
    ("Sons & lumières", "<svg onload=\"alert(3)\"> && <img src=x onerror=alert(4)>", "page&amp;.dat"),
    ("]]><script>alert(5)</script><![CDATA[", "<![CDATA[<script>alert(6)</script>]]>", "<script>.dat"),
]


def record_line(text):
    """One record line as the presentation's files hold them: Windows-1252, CR LF."""
    return (text + "\r\n").encode("cp1252")


def presentation(folder, title, page_title, page_name):
    """A presentation "essai" whose start page leads to a page of that name and title."""
    root = Path(folder) / "essai"
    (root / "scenario").mkdir(parents=True)
    (root / "descr.txt").write_bytes(record_line("[TITRE_PRESENTATION]%s|[DOSSIER_PRESENTATION]essai|" % title))
    page = "[TYPE]page|[FICHIER_PAGE]%s|[LARGEUR]640|[HAUTEUR]480|"
    link = "[TYPE]lien page|[BTN_X]10|[BTN_Y]10|[BTN_LARGEUR]60|[BTN_HAUTEUR]40|[FICHIER_PAGE]%s|"
    (root / "scenario" / "depart.dat").write_bytes(
        record_line(page % "depart.dat") + record_line("[TYPE]titre|[LIGNE_TITRE]%s|" % page_title)
        + record_line(link % page_name))
    (root / "scenario" / page_name).write_bytes(record_line(page % page_name) + record_line(link % "depart.dat"))
    return root


def save_map(folder, svg):
    editor = h.program_dir() / "atelivo3"
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    return subprocess.run([str(editor), "--plan", str(folder), str(svg)], env=env, capture_output=True, timeout=120)


class PlanSvg(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not (h.program_dir() / "atelivo3").is_file():
            raise unittest.SkipTest("atelivo3 n'est pas construit")
        cls.tmp = tempfile.TemporaryDirectory(prefix="scenova-plan-svg-")
        cls.driver = h.chromium()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.tmp.cleanup()

    def alert_shown(self):
        try:
            text = self.driver.switch_to.alert.text
        except NoAlertPresentException:
            return None
        self.driver.switch_to.alert.dismiss()
        return text

    def test_no_script_whatever_the_texts(self):
        xmllint = shutil.which("xmllint")
        for n, (title, page_title, page_name) in enumerate(CASES):
            with self.subTest(title=title):
                folder = presentation(Path(self.tmp.name) / str(n), title, page_title, page_name)
                svg = Path(self.tmp.name) / ("plan%d.svg" % n)
                run = save_map(folder, svg)
                self.assertEqual(run.returncode, 0, run.stderr.decode("utf-8", "replace"))
                if xmllint:
                    lint = subprocess.run([xmllint, "--noout", str(svg)], capture_output=True)
                    self.assertEqual(lint.returncode, 0, lint.stderr.decode("utf-8", "replace"))
                self.driver.get("about:blank")
                self.driver.get(svg.as_uri())
                try:
                    seen = self.driver.execute_script(
                        "return {root: document.documentElement.localName,"
                        " scripts: document.getElementsByTagNameNS('*', 'script').length,"
                        " errors: document.getElementsByTagNameNS('*', 'parsererror').length,"
                        " handlers: Array.from(document.querySelectorAll('*')).filter("
                        "   e => Array.from(e.attributes).some(a => a.name.toLowerCase().startsWith('on'))).length,"
                        " title: (document.getElementsByTagNameNS('*', 'title')[0] || {}).textContent,"
                        " texts: Array.from(document.getElementsByTagNameNS('*', 'text')).map(e => e.textContent)};")
                except UnexpectedAlertPresentException as alert:
                    self.fail("the SVG ran a script, which showed %r" % alert.alert_text)
                self.assertIsNone(self.alert_shown())
                self.assertEqual(seen["root"], "svg")
                self.assertEqual(seen["errors"], 0)
                self.assertEqual(seen["scripts"], 0)
                self.assertEqual(seen["handlers"], 0)
                self.assertEqual(seen["title"], "Plan de la présentation « %s »" % title)
                # A long title goes on two lines, broken at a blank or after a "/".
                self.assertIn(page_title.replace("&&", "&").replace(" ", ""), "".join(seen["texts"]).replace(" ", ""))
                self.assertIn(page_name, seen["texts"])


if __name__ == "__main__":
    h.main()
