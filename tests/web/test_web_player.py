"""The browser player on a small hand-made export (tests/web/fixture): every link kind, history,
sounds and music, the end screen, keyboard access, safety, served from disk and from a web server."""
import json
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


class FixturePlayer(h.PlayerTest):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix="scenova-web-")
        cls.folder = h.fixture_export(Path(cls.tmp.name) / "export")
        cls.url = cls.folder.joinpath("index.html").as_uri()
        cls.driver = h.chromium()

    # -- tests -----------------------------------------------------------------------------------

    def test_first_screen_waits_for_a_click_then_music_plays(self):
        self.open(start=False)
        h.wait_for(lambda: self.visible("accueil"), message="first screen")
        self.assertEqual(self.driver.find_element(By.ID, "accueil_titre").text, "La classe <i>verte</i>")
        self.assertIsNone(self.js("return window.scenova.pageCourante()"))
        self.assertFalse(self.visible("support_navigation"))
        self.driver.find_element(By.ID, "btn_commencer").click()
        self.wait_page("depart.dat")
        h.wait_for(lambda: self.playing("canal_musfond"), message="background music")
        self.assertTrue(self.media("canal_musfond")["src"].endswith("son/musique.wav"))
        self.assertTrue(self.visible("support_navigation"))
        self.assertEqual(self.severe_logs(), [])

    def test_page_shows_its_objects_texts_as_text(self):
        self.open()
        title = self.driver.find_element(By.ID, "etiq_titre")
        self.assertEqual(title.text, "Bonjour <b>la classe</b>")
        self.assertEqual(self.js("return document.querySelectorAll('#page b, #page img[src=\"x\"], #page i').length"), 0)
        zone = self.driver.find_element(By.ID, "zone_texte")
        # "R&D": the D underlined, the "&" hidden; "&&" shows one "&"; markup shown as typed.
        self.assertIn("Le service RD <img src=x onerror=alert(1)> & ses élèves.", zone.text)
        self.assertEqual(self.js("return [...document.querySelectorAll('#zone_texte u')].map(u => u.textContent)"), ["D"])
        shadow = self.js("const z = document.getElementById('zone_texte_ombre'), t = document.getElementById('zone_texte');"
                         "return [z.offsetLeft - t.offsetLeft, z.offsetTop - t.offsetTop, getComputedStyle(z).color];")
        self.assertEqual(shadow, [1, 1, "rgb(192, 0, 192)"])  # 12 points / 15, the colour 12583104
        title_shadow = self.js("const s = document.getElementById('etiq_titre_ombre'), t = document.getElementById('etiq_titre');"
                               "return [s.offsetLeft - t.offsetLeft, s.offsetTop - t.offsetTop];")
        self.assertEqual(title_shadow, [1, 1])  # 24 / 15 - 1, rounded
        thumb = self.driver.find_element(By.ID, "vignette_image")
        self.assertTrue(thumb.get_attribute("src").endswith("vignette/chat%20roux.png"))
        self.assertTrue(self.js("return arguments[0].complete && arguments[0].naturalWidth === 80", thumb))
        self.assertEqual(self.js("return getComputedStyle(document.getElementById('scene')).backgroundColor"),
                         "rgb(16, 24, 64)")
        # Every link is a button, in page order.
        names = self.js("return [...document.querySelectorAll('#page button.lien')].map(b => b.getAttribute('aria-label'))")
        self.assertEqual(names, ["Page suivante", "Afficher le texte HISTOIRE.TXT", "Voir le pré", "Voir la balle",
                                 "Écouter la fanfare", "Le site de l'école", "Adresse piégée", "Écrire à la classe",
                                 "La notice", "Calculatrice", "Page perdue", "Terminer la présentation"])
        self.assertEqual(self.button("Page suivante").get_attribute("title"), " Page suivante ")
        self.assertIn("pointeur.png", self.button("Page suivante").value_of_css_property("cursor"))

    def test_symbol_shadows_and_the_pointer_come_with_the_buttons(self):
        self.open()
        # A symbol's shadow is its text's, 20 points / 15 rounded down and right, in its colour.
        self.assertEqual(self.button("Page suivante").value_of_css_property("text-shadow"), "rgb(255, 255, 255) 1px 1px 0px")
        # The presentation's pointer is one rule for every button, not a picture fetched for each.
        cursors = self.js("return [...document.querySelectorAll('#page button.lien')]"
                          ".map(b => [getComputedStyle(b).cursor.includes('pointeur.png'), b.style.cursor]);")
        self.assertEqual(cursors, [[True, ""]] * 12)
        self.button("Page suivante").click()
        self.button("Une grande page").click()
        self.wait_page("grande.dat")
        self.assertEqual(self.button("Retour à l'accueil").value_of_css_property("text-shadow"), "none")

    def test_fonts_are_the_exported_ones(self):
        self.open()
        loaded = h.wait_for(lambda: self.js(
            "return document.fonts.status === 'loaded' && [...document.fonts].filter(f => f.status === 'loaded').map(f => f.family)"),
            message="fonts")
        joined = " ".join(loaded)
        for family in ("Liberation Sans Scenova", "Liberation Serif Scenova", "Symboles Scenova"):
            self.assertIn(family, joined)
        # The default symbol button: a symbol of 20 points is the height of Symbola's line at 27 px.
        self.assertEqual(self.button("Page suivante").size["height"], 34)

    def test_page_links_history_and_back(self):
        self.open()
        self.button("Page suivante").click()
        self.wait_page("suite.dat")
        self.assertTrue(self.driver.current_url.endswith("#suite.dat"))
        self.button("Une grande page").click()
        self.wait_page("grande.dat")
        self.assertEqual(self.js("return window.scenova.historique()"), ["depart", "suite", "grande"])
        self.driver.back()
        self.wait_page("suite.dat")
        self.driver.back()
        self.wait_page("depart.dat")
        # A link to a page that is not there does nothing.
        self.button("Page perdue").click()
        time.sleep(0.2)
        self.assertEqual(self.js("return window.scenova.pageCourante()"), "depart.dat")
        self.assertTrue(self.driver.current_url.endswith("#depart.dat"))

    def test_a_page_link_shows_its_page_in_the_click_then_takes_its_address(self):
        self.open()
        # Shown by the click itself, in the frame of the click; the address follows, and the page
        # is not loaded again when it changes.
        shown = self.js("document.querySelector('#page button.lien[aria-label=\"Page suivante\"]').click();"
                        "return [window.scenova.pageCourante(), document.getElementById('etiq_titre').textContent];")
        self.assertEqual(shown, ["suite.dat", "Les cadres"])
        h.wait_for(lambda: self.driver.current_url.endswith("#suite.dat"), message="the address")
        time.sleep(0.2)
        self.assertEqual(self.js("return window.scenova.historique()"), ["depart", "suite"])
        self.driver.back()
        self.wait_page("depart.dat")
        self.assertEqual(self.js("return window.scenova.historique()"), ["depart", "suite", "depart"])

    def test_a_window_resized_over_a_page_places_it_again(self):
        self.open()
        place = ("const r = document.getElementById('page').getBoundingClientRect();"
                 "return [Math.round(r.left), Math.round(r.top), Math.round(r.width), innerWidth, innerHeight];")

        def centred(width):
            left, top, shown, inner_width, inner_height = self.js(place)
            scale = min(1, inner_width / 480, inner_height / 320)
            return (inner_width == width and shown == round(480 * scale) and left == int((inner_width - 480 * scale) / 2)
                    and top == int((inner_height - 320 * scale) / 2))
        try:
            for width, height in ((1000, 700), (400, 300)):
                self.driver.set_window_size(width, height)
                h.wait_for(lambda: centred(width), message="the page placed in %d x %d" % (width, height))
        finally:
            self.driver.set_window_size(1280, 900)

    def test_navigation_buttons_and_escape(self):
        self.open()
        self.button("Page suivante").click()
        self.wait_page("suite.dat")
        self.button("Une grande page").click()
        self.wait_page("grande.dat")
        self.driver.find_element(By.ID, "btn_precedent").click()
        self.wait_page("suite.dat")
        self.assertEqual(self.js("return window.scenova.historique()"), ["depart", "suite"])
        self.driver.find_element(By.TAG_NAME, "body").send_keys(Keys.ESCAPE)
        self.wait_page("depart.dat")
        self.assertEqual(self.js("return window.scenova.historique()"), ["depart"])
        # At the first page alone, "previous" does nothing.
        self.driver.find_element(By.ID, "btn_precedent").click()
        time.sleep(0.2)
        self.assertEqual(self.js("return window.scenova.historique()"), ["depart"])
        self.button("Page suivante").click()
        self.wait_page("suite.dat")
        self.driver.find_element(By.ID, "btn_accueil").click()
        self.wait_page("depart.dat")

    def test_frame_buttons_and_invisible_zone(self):
        self.open()
        self.button("Page suivante").click()
        self.wait_page("suite.dat")
        frames = self.js("return [...document.querySelectorAll('#page .cadre')].map(c => "
                         "[c.offsetLeft, c.offsetTop, c.offsetWidth, c.offsetHeight, getComputedStyle(c).borderTopWidth])")
        # Rectangle as its box; a square centred with the smaller side; line widths as recorded.
        self.assertEqual(frames[0], [10, 60, 90, 70, "2px"])
        self.assertEqual(frames[1], [150, 60, 70, 70, "3px"])
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#page .cadre-ombre")), 6)
        # A tooltip of blanks gives none, and the name tells where the link goes.
        blank = self.driver.find_elements(By.CSS_SELECTOR, "#page button.lien")[2]
        self.assertFalse(self.js("return arguments[0].hasAttribute('title')", blank))
        self.assertEqual(blank.get_attribute("aria-label"), "Aller à la page suite")
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "#page button.lien")[3].get_attribute("aria-label"),
                         "Aller à la page depart")
        self.button("Zone cachée").click()
        self.wait_page("depart.dat")

    def test_text_link_hides_the_shown_text_then_shows_its_own(self):
        self.open()
        link = self.button("Afficher le texte HISTOIRE.TXT")
        link.click()
        self.assertEqual(self.driver.find_elements(By.ID, "zone_texte"), [])
        self.assertEqual(self.driver.find_elements(By.ID, "vignette_image"), [])
        link.click()
        zone = self.driver.find_element(By.ID, "zone_texte")
        self.assertEqual(zone.text, "Il était une fois un chat roux.")
        self.assertEqual(zone.value_of_css_property("text-align"), "center")
        self.assertTrue(self.media("canal_son")["src"].endswith("son/clic.wav"))
        link.click()
        self.assertEqual(self.driver.find_elements(By.ID, "zone_texte"), [])

    def test_picture_link_and_a_click_closes_the_picture(self):
        self.open()
        # A picture is asked for when it is shown, not before.
        self.assertFalse([u for u in h.requested_urls(self.driver) if u.endswith("vignette/pre.png")])
        self.button("Voir le pré").click()
        thumb = self.driver.find_element(By.ID, "vignette_image")
        self.assertTrue(thumb.get_attribute("src").endswith("vignette/pre.png"))
        self.assertEqual([thumb.size["width"], thumb.size["height"]], [120, 90])
        thumb.click()
        self.assertEqual(self.driver.find_elements(By.ID, "vignette_image"), [])
        self.button("Voir le pré").click()
        self.assertEqual(len(self.driver.find_elements(By.ID, "vignette_image")), 1)

    def test_sound_link_pauses_the_music_until_it_ends(self):
        self.open()
        h.wait_for(lambda: self.playing("canal_musfond"), message="background music")
        self.button("Écouter la fanfare").click()
        h.wait_for(lambda: self.playing("canal_son"), message="the sound link's sound")
        self.assertTrue(self.media("canal_musfond")["paused"])
        self.assertTrue(self.js("return window.scenova.sonInscrit()"))
        # Another sound link is ignored while the first plays.
        self.button("Écouter la fanfare").click()
        h.wait_for(lambda: not self.js("return window.scenova.sonInscrit()"), timeout=5, message="the end of the sound")
        h.wait_for(lambda: self.playing("canal_musfond"), message="the music again")

    def test_click_on_the_page_ends_the_registered_sound(self):
        self.open()
        self.button("Écouter la fanfare").click()
        h.wait_for(lambda: self.playing("canal_son"), message="the sound")
        self.driver.find_element(By.ID, "page").click()
        self.assertFalse(self.js("return window.scenova.sonInscrit()"))
        self.assertEqual(self.media("canal_son")["src"], "")
        h.wait_for(lambda: self.playing("canal_musfond"), message="the music again")

    def test_page_sound_pauses_music(self):
        self.open()
        h.wait_for(lambda: self.playing("canal_musfond"), message="background music")
        self.button("Page suivante").click()
        self.wait_page("suite.dat")
        self.button("Une grande page").click()
        self.wait_page("grande.dat")
        self.assertTrue(self.media("canal_son")["src"].endswith("son/clic.wav"))
        self.assertTrue(self.media("canal_musfond")["paused"])
        h.wait_for(lambda: self.playing("canal_musfond"), message="the music after the page's sound")

    def test_video_link_plays_over_the_page_and_pauses_the_music(self):
        self.open()
        h.wait_for(lambda: self.playing("canal_musfond"), message="background music")
        self.button("Voir la balle").click()
        h.wait_for(lambda: self.playing("support_video"), message="the video")
        self.assertEqual(self.driver.find_elements(By.ID, "vignette_image"), [])
        self.assertTrue(self.media("canal_musfond")["paused"])
        h.wait_for(lambda: not self.driver.find_elements(By.ID, "support_video"), timeout=6, message="the video's end")
        h.wait_for(lambda: self.playing("canal_musfond"), message="the music after the video")

    def test_web_mail_and_document_links(self):
        self.open()
        self.button("Le site de l'école").click()
        self.button("Écrire à la classe").click()
        self.button("La notice").click()
        opened = self.js("return window.__ouvertures")
        self.assertEqual(opened[0], ["https://www.example.org/", "_blank"])
        self.assertEqual(opened[1], ["mailto:classe@example.org", "_self"])
        self.assertEqual(opened[2][0], "document/notice.html")
        self.assertEqual(len(opened), 3)
        # javascript: is refused with a French note; nothing opens.
        self.button("Adresse piégée").click()
        self.assertTrue(self.visible("note"))
        self.assertIn("ne peut pas être ouverte", self.driver.find_element(By.ID, "note_texte").text)
        self.assertEqual(len(self.js("return window.__ouvertures")), 3)
        self.driver.find_element(By.ID, "btn_note").click()
        self.assertFalse(self.visible("note"))

    def test_unreadable_page_and_long_text(self):
        self.open()
        self.button("Page suivante").click()
        self.button("Une grande page").click()
        self.wait_page("grande.dat")
        self.button("Page abîmée").click()
        self.assertTrue(self.visible("note"))
        self.assertEqual(self.driver.find_element(By.ID, "note_texte").text, "La page n'a pas pu être lue.")
        self.driver.find_element(By.ID, "btn_note").click()
        self.assertEqual(self.js("return window.scenova.pageCourante()"), "grande.dat")
        # A text beyond 32,000 characters is shown up to the line that crossed that length.
        self.button("Un très long texte").click()
        lines = self.js("return document.getElementById('zone_texte').textContent.split('\\n')")
        self.assertEqual(len(lines), 320)
        self.assertTrue(lines[-1].startswith("319x"))

    def test_application_link_shows_a_note(self):
        self.open()
        self.button("Calculatrice").click()
        self.assertTrue(self.visible("note"))
        self.assertIn("lecteur Scenova", self.driver.find_element(By.ID, "note_texte").text)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "btn_note")
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertFalse(self.visible("note"))
        self.assertEqual(self.js("return window.scenova.pageCourante()"), "depart.dat")

    def test_end_screen_and_start_again(self):
        self.open()
        self.button("Terminer la présentation").click()
        self.assertTrue(self.visible("fin"))
        self.assertTrue(self.media("canal_musfond")["paused"])
        restart = self.driver.find_element(By.ID, "btn_recommencer")
        self.assertEqual(restart.text, "Recommencer")
        # The page behind the end screen takes no click and no focus.
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "btn_recommencer")
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        self.assertFalse(self.js("return document.getElementById('scene').contains(document.activeElement)"))
        self.assertTrue(self.js("return document.getElementById('scene').inert"))
        restart.click()
        self.assertFalse(self.visible("fin"))
        self.wait_page("depart.dat")
        h.wait_for(lambda: self.playing("canal_musfond"), message="the music from the start")
        # The browser's Back from the end screen goes on with the presentation and its music.
        self.button("Page suivante").click()
        self.wait_page("suite.dat")
        self.button("Zone cachée").click()
        self.wait_page("depart.dat")
        self.button("Terminer la présentation").click()
        self.driver.back()
        self.wait_page("suite.dat")
        self.assertFalse(self.visible("fin"))
        h.wait_for(lambda: self.playing("canal_musfond"), message="the music after Back")

    def test_keyboard_tab_order_names_and_enter(self):
        self.open()
        self.js("document.activeElement.blur()")
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        first = self.driver.switch_to.active_element
        self.assertEqual(first.get_attribute("aria-label"), "Page suivante")
        ring = first.value_of_css_property("outline-style")
        self.assertEqual(ring, "solid")
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        second = self.driver.switch_to.active_element
        self.assertEqual(second.get_attribute("aria-label"), "Afficher le texte HISTOIRE.TXT")
        first = self.driver.find_elements(By.CSS_SELECTOR, "#page button.lien")[0]
        first.send_keys(Keys.ENTER)
        self.wait_page("suite.dat")
        self.driver.find_elements(By.CSS_SELECTOR, "#page button.lien")[0].send_keys(Keys.SPACE)
        self.wait_page("depart.dat")

    def test_touch_follows_a_link_and_closes_a_picture(self):
        self.open()

        def touch(element):
            r = self.js("const r = arguments[0].getBoundingClientRect();"
                        "return [r.left + r.width / 2, r.top + r.height / 2];", element)
            point = [{"x": r[0], "y": r[1]}]
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        try:
            touch(self.driver.find_element(By.ID, "vignette_image"))
            h.wait_for(lambda: not self.driver.find_elements(By.ID, "vignette_image"), message="the picture closed")
            touch(self.button("Page suivante"))
            self.wait_page("suite.dat")
        finally:
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def test_no_request_outside_the_folder_and_no_error(self):
        self.open()
        self.button("Voir la balle").click()
        h.wait_for(lambda: self.playing("support_video"), message="the video")
        for name in ("Page suivante", "Une grande page"):
            self.button(name).click()
        self.wait_page("grande.dat")
        base = self.folder.as_uri() + "/"
        requested = h.requested_urls(self.driver)
        self.assertIn(base + "presentation.js", requested)
        self.assertIn(base + "polices/Symbola-Wingdings.woff2", requested)
        self.assertEqual([r for r in requested if not r.startswith(base)], [])
        self.assertEqual(self.severe_logs(), [])

    def test_address_of_a_page_opens_that_page(self):
        self.open(self.url + "#suite.dat", start=False)
        self.driver.find_element(By.ID, "btn_commencer").click()
        self.wait_page("suite.dat")

    def test_small_window_fits_the_page(self):
        self.driver.set_window_size(1024, 600)
        try:
            self.open()
            self.button("Page suivante").click()
            self.wait_page("suite.dat")
            self.button("Une grande page").click()
            self.wait_page("grande.dat")
            box = self.js("const r = document.getElementById('page').getBoundingClientRect();"
                          "return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight];")
            left, top, right, bottom, width, height = box
            self.assertGreaterEqual(left, 0)
            self.assertGreaterEqual(top, 0)
            self.assertLessEqual(right, width + 0.5)
            self.assertLessEqual(bottom, height + 0.5)
            # Proportions kept: 1280 x 900.
            self.assertAlmostEqual((right - left) / (bottom - top), 1280 / 900, places=2)
            # The page of 480 x 320 is shown at its size, centred.
            self.driver.back()
            self.driver.back()
            self.wait_page("depart.dat")
            left, top, right, bottom, width, height = self.js(
                "const r = document.getElementById('page').getBoundingClientRect();"
                "return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight];")
            self.assertEqual([right - left, bottom - top], [480, 320])
            self.assertAlmostEqual(left, (width - 480) / 2, delta=1)
        finally:
            self.driver.set_window_size(1280, 900)

    def test_served_by_a_static_web_server(self):
        with h.web_server(self.folder) as root:
            self.open(root + "index.html")
            self.button("Page suivante").click()
            self.wait_page("suite.dat")
            self.assertTrue(self.driver.current_url.startswith(root))
            resources = self.js("return performance.getEntriesByType('resource').map(r => r.name)")
            self.assertIn(root + "scenova.js", resources)
            self.assertEqual([r for r in resources if not r.startswith(root)], [])
            self.assertEqual([r for r in h.requested_urls(self.driver) if not r.startswith(root)], [])
            h.wait_for(lambda: self.playing("canal_musfond"), message="background music over http")
            self.assertEqual(self.severe_logs(), [])



def variant(folder, change):
    """The fixture's export with its presentation changed by change(presentation)."""
    h.fixture_export(folder)
    script = folder / "presentation.js"
    text = script.read_text(encoding="utf-8")
    prefix = "window.SCENOVA_PRESENTATION = "
    data = json.loads(text[text.index(prefix) + len(prefix):].rstrip().rstrip(";"))
    change(data)
    script.write_text(prefix + json.dumps(data, ensure_ascii=False) + ";\n", encoding="utf-8")
    return folder.joinpath("index.html").as_uri()


def silent(p):
    """No music, no sound, no video anywhere."""
    p["projet"] = p["projet"].replace("[FICHIER_MUSIQUE_0]musique.wav", "[FICHIER_MUSIQUE_0] ")
    kinds = ("[TYPE]son|", "[TYPE]lien son|", "[TYPE]lien vidéo|")
    for key, records in p["pages"].items():
        p["pages"][key] = [r.replace("[FICHIER_SON]clic.wav", "[FICHIER_SON]") for r in records
                           if not r.startswith(kinds)]


def awkward_name(p):
    """The second page under a name with blanks, accents, "#" and "%"."""
    name = "étape n°2 #1 %20.dat"
    p["pages"][name] = p["pages"].pop("suite.dat")
    p["cibles"]["suite.dat"] = name


def addresses_outside(p):
    """Addresses that leave the folder, as a damaged presentation.js could hold."""
    p["fichiers"]["vignette/chat roux.png"] = "https://example.org/chat.png"
    p["fichiers"]["son/musique.wav"] = "//example.org/musique.wav"
    p["fichiers"]["document/notice.html"] = "/etc/passwd"
    p["pointeur"]["url"] = "file:///etc/pointeur.png"


def two_musics(p):
    """Musics in columns 0 and 2 only: a short one and a longer one."""
    p["projet"] = (p["projet"].replace("[FICHIER_MUSIQUE_0]musique.wav", "[FICHIER_MUSIQUE_0]clic.wav")
                   .replace("[FICHIER_MUSIQUE_2] ", "[FICHIER_MUSIQUE_2]fanfare.wav"))


def only_third_music(p):
    p["projet"] = (p["projet"].replace("[FICHIER_MUSIQUE_0]musique.wav", "[FICHIER_MUSIQUE_0] ")
                   .replace("[FICHIER_MUSIQUE_2] ", "[FICHIER_MUSIQUE_2]clic.wav"))


def without_start(p):
    del p["pages"]["depart.dat"]
    p["depart"] = None


def video_not_converted(p):
    p["fichiers"]["video/balle.webm"] = None
    p["absents"]["video/balle.webm"] = "La vidéo « balle.webm » n'a pas pu être convertie."


class FixtureVariants(h.PlayerTest):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix="scenova-web-variants-")
        cls.driver = h.chromium()

    def variant(self, name, change):
        self.folder = Path(self.tmp.name) / name
        return variant(self.folder, change)

    def test_without_sound_the_first_page_comes_at_once(self):
        self.open(self.variant("silent", silent), start=False)
        self.wait_page("depart.dat")
        self.assertFalse(self.visible("accueil"))
        self.assertTrue(self.visible("support_navigation"))
        self.assertEqual(self.severe_logs(), [])

    def test_a_silent_presentation_sets_up_no_media(self):
        # The sound and music channels are made by the first sound: none for a silent presentation.
        self.open(self.variant("silent-media", silent), start=False)
        self.wait_page("depart.dat")
        self.button("Page suivante").click()
        self.wait_page("suite.dat")
        self.assertEqual(self.js("return document.querySelectorAll('audio, video').length"), 0)
        self.assertEqual(self.severe_logs(), [])

    def test_page_name_with_blanks_accents_hash_and_percent(self):
        self.open(self.variant("awkward", awkward_name))
        self.button("Page suivante").click()
        self.wait_page("étape n°2 #1 %20.dat")
        self.assertEqual(self.js("return window.scenova.historique()"), ["depart", "étape n°2 #1 %20"])
        self.button("Retour").click()
        self.wait_page("depart.dat")
        self.driver.back()
        self.wait_page("étape n°2 #1 %20.dat")
        self.driver.find_element(By.ID, "btn_precedent").click()
        self.wait_page("depart.dat")

    def test_addresses_outside_the_folder_are_not_followed(self):
        self.open(self.variant("outside", addresses_outside))
        self.assertFalse(self.js("return window.scenova.musique().active"))
        self.assertFalse(self.driver.find_element(By.ID, "vignette_image").get_attribute("src"))
        self.assertEqual(self.button("Page suivante").value_of_css_property("cursor"), "pointer")
        self.button("La notice").click()
        self.assertEqual(self.js("return window.__ouvertures"), [])
        self.assertTrue(self.visible("note"))
        base = self.folder.as_uri() + "/"
        self.assertEqual([u for u in h.requested_urls(self.driver) if not u.startswith(base)], [])

    def musics_played(self, count, timeout):
        """The musics started from now on, until count of them (or the timeout)."""
        self.js("window.__musiques = [];"
                "document.getElementById('canal_musfond').addEventListener('playing',"
                " e => window.__musiques.push(e.target.getAttribute('src')));")
        end = time.monotonic() + timeout
        while time.monotonic() < end and len(self.js("return window.__musiques")) < count:
            time.sleep(0.1)
        return self.js("return window.__musiques")

    def test_background_musics_play_in_turn(self):
        self.open(self.variant("two-musics", two_musics))
        played = self.musics_played(4, 10)
        self.assertEqual(len(played), 4)
        # Columns 0 and 2 alternate, whichever was playing when counting began.
        self.assertEqual(set(played), {"son/clic.wav", "son/fanfare.wav"})
        self.assertTrue(all(a != b for a, b in zip(played, played[1:])))

    def test_a_single_music_beyond_the_first_column_plays_once(self):
        self.open(self.variant("third-music", only_third_music), start=False)
        self.driver.find_element(By.ID, "btn_commencer").click()
        self.wait_page("depart.dat")
        h.wait_for(lambda: self.media("canal_musfond")["src"] == "son/clic.wav", message="the music")
        h.wait_for(lambda: self.js("return document.getElementById('canal_musfond').ended"), message="its end")
        # Column 0 names no music: the cycle does not start again.
        self.assertEqual(self.musics_played(1, 1.5), [])

    def test_missing_start_page_says_so(self):
        self.open(self.variant("no-start", without_start), start=False)
        wait = h.wait_for(lambda: self.visible("fin"), message="the message")
        self.assertTrue(wait)
        self.assertEqual(self.driver.find_element(By.ID, "fin_texte").text,
                         "La page de démarrage DEPART n'a pas été trouvée !\nArrêt de la présentation.")
        self.assertFalse(self.visible("btn_recommencer"))

    def test_video_that_could_not_be_converted_shows_why(self):
        self.open(self.variant("no-video", video_not_converted))
        self.button("Voir la balle").click()
        self.assertTrue(self.visible("note"))
        self.assertEqual(self.driver.find_element(By.ID, "note_texte").text,
                         "La vidéo « balle.webm » n'a pas pu être convertie.")
        self.assertEqual(self.driver.find_elements(By.ID, "support_video"), [])


if __name__ == "__main__":
    h.main()
