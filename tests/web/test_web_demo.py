"""The demo presentation exported by atelivo3 --exporter-web and played in headless Chromium, as a
pupil would: every page and link kind, the history and Back, sounds, music and video, the end
screen, the keyboard, a small window, from disk and from a static web server."""
import tempfile
import time
import unittest
from pathlib import Path

import web_harness as h

if __name__ == "__main__":
    h.exit_if_missing()

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys


class DemoExport(h.PlayerTest):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix="scenova-web-demo-")
        cls.folder = h.demo_export(Path(cls.tmp.name) / "export")
        if cls.folder is None:
            cls.tmp.cleanup()
            raise unittest.SkipTest("atelivo3 --exporter-web n'a pas exporté la démonstration")
        cls.url = cls.folder.joinpath("index.html").as_uri()
        cls.driver = h.chromium()

    def go(self, *names):
        """Follows page links by their tooltips; the last page reached."""
        for name in names:
            before = len(self.js("return window.scenova.historique()"))
            self.button(name).click()
            h.wait_for(lambda: len(self.js("return window.scenova.historique()")) > before, message=name)
        return self.js("return window.scenova.pageCourante()")

    def test_pages_history_and_back(self):
        self.open()
        self.assertEqual(self.go("Les six formes de boutons"), "formes.dat")
        self.assertEqual(self.go("Le carré : sons et vidéos"), "medias.dat")
        self.assertEqual(self.go("Page suivante : adresses et documents"), "liens.dat")
        self.assertEqual(self.go("Page suivante : la carte du village"), "carte.dat")
        self.assertEqual(self.js("return window.scenova.historique()"), ["depart", "formes", "medias", "liens", "carte"])
        self.driver.back()
        self.wait_page("liens.dat")
        self.driver.back()
        self.wait_page("medias.dat")
        self.driver.find_element(By.ID, "btn_accueil").click()
        self.wait_page("depart.dat")
        # The hidden zone of the shapes page.
        self.go("Les six formes de boutons")
        self.assertEqual(self.go("Bravo ! Vous avez trouvé la zone cachée."), "carte.dat")
        self.assertEqual(self.button("L’école : cliquez pour voir son chat").text, "")
        self.assertEqual(self.severe_logs(), [])

    def test_media_page_sound_video_text_and_picture(self):
        self.open()
        h.wait_for(lambda: self.playing("canal_musfond"), message="background music")
        self.go("Sons et vidéos")
        # The page's chime and its video play; the music waits.
        self.assertTrue(self.media("canal_son")["src"].endswith("son/carillon.wav"))
        h.wait_for(lambda: self.playing("support_video"), message="the page's video")
        self.assertTrue(self.media("canal_musfond")["paused"])
        # The page's text zone: a first click on the text link hides it, a second shows the story.
        self.button("Lire l’histoire du chat").click()
        self.assertEqual(self.driver.find_elements(By.ID, "zone_texte"), [])
        self.assertEqual(self.driver.find_elements(By.ID, "support_video"), [])
        self.button("Lire l’histoire du chat").click()
        self.assertIn("chat", self.driver.find_element(By.ID, "zone_texte").text)
        self.button("Voir l’école").click()
        picture = self.driver.find_element(By.ID, "vignette_image")
        self.assertTrue(picture.get_attribute("src").endswith("vignette/ecole.jpg"))
        picture.click()
        self.assertEqual(self.driver.find_elements(By.ID, "vignette_image"), [])
        self.button("Revoir la vidéo en grand").click()
        video = self.driver.find_element(By.ID, "support_video")
        self.assertEqual([video.size["width"], video.size["height"]], [480, 360])
        h.wait_for(lambda: self.playing("support_video"), message="the link's video")
        self.assertEqual(self.severe_logs(), [])

    def test_sound_link_pauses_and_gives_back_the_music(self):
        self.open()
        h.wait_for(lambda: self.playing("canal_musfond"), message="background music")
        self.go("Les six formes de boutons")
        self.button("Le rectangle arrondi : une petite fanfare").click()
        h.wait_for(lambda: self.playing("canal_son"), message="the fanfare")
        self.assertTrue(self.media("canal_musfond")["paused"])
        h.wait_for(lambda: not self.js("return window.scenova.sonInscrit()"), timeout=15, message="the fanfare's end")
        h.wait_for(lambda: self.playing("canal_musfond"), message="the music again")

    def test_links_that_leave_the_presentation_and_the_end(self):
        self.open()
        self.go("Adresses, documents et programmes")
        self.button("Ouvrir le site de l’école").click()
        self.button("Écrire à la classe").click()
        self.button("Lire la notice de la sortie").click()
        opened = [u for u, _ in self.js("return window.__ouvertures")]
        self.assertEqual(opened[0], "https://www.example.org/")
        self.assertTrue(opened[1].startswith("mailto:"))
        self.assertEqual(opened[2], "document/notice.html")
        for name in ("Lancer la calculatrice", "Ouvrir le bloc-notes"):
            self.button(name).click()
            self.assertTrue(self.visible("note"))
            self.driver.find_element(By.ID, "btn_note").click()
        self.button("Terminer la présentation").click()
        self.assertTrue(self.visible("fin"))
        self.driver.find_element(By.ID, "btn_recommencer").click()
        self.wait_page("depart.dat")

    def test_keyboard_from_the_first_page(self):
        self.open()
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        focused = self.driver.switch_to.active_element
        self.assertEqual(focused.get_attribute("aria-label"), "Les six formes de boutons")
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.wait_page("formes.dat")
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.wait_page("depart.dat")

    def test_small_window_and_no_request_outside(self):
        self.driver.set_window_size(1024, 600)
        try:
            self.open()
            base = self.folder.as_uri() + "/"
            for names in (["Les six formes de boutons"], ["Le carré : sons et vidéos"],
                          ["Page suivante : adresses et documents"], ["Page suivante : la carte du village"]):
                self.go(*names)
                r = self.js("const r = document.getElementById('page').getBoundingClientRect();"
                            "return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight];")
                self.assertGreaterEqual(min(r[0], r[1]), 0)
                self.assertLessEqual(r[2], r[4] + 0.5)
                self.assertLessEqual(r[3], r[5] + 0.5)
            self.assertEqual([u for u in h.requested_urls(self.driver) if not u.startswith(base)], [])
            self.assertEqual(self.severe_logs(), [])
        finally:
            self.driver.set_window_size(1280, 900)

    def test_served_by_a_static_web_server(self):
        with h.web_server(self.folder) as root:
            self.open(root + "index.html")
            self.go("La carte du village")
            self.button("L’école : cliquez pour voir son chat").click()
            self.assertTrue(self.driver.find_element(By.ID, "vignette_image").get_attribute("src")
                            .endswith("vignette/chat.jpg"))
            self.assertEqual([u for u in h.requested_urls(self.driver) if not u.startswith(root)], [])
            self.assertEqual(self.severe_logs(), [])


if __name__ == "__main__":
    h.main()
