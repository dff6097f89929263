"""What the browser tests share: an export folder to open, headless Chromium driven by
chromium-driver, a static web server, and reads of what the page shows."""
import contextlib
import functools
import json
import http.server
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

try:
    from selenium.webdriver.common.by import By
except ImportError:  # reported by exit_if_missing
    By = None
from pathlib import Path

HERE = Path(__file__).resolve().parent
FIXTURE = HERE / "fixture"
# ctest's code for a test that skipped itself.
SKIP_CODE = 77


def program_dir():
    return Path(os.environ.get("SCENOVA_PROGRAM_DIR", HERE.parents[1] / "build" / "release" / "scenova"))


def web_player_dir():
    return program_dir() / "_ressources" / "web"


def missing_tools():
    """Why the browser tests cannot run here, or None."""
    try:
        import selenium  # noqa: F401
    except ImportError:
        return "python3-selenium n'est pas installé"
    for tool in ("chromium", "chromedriver"):
        if not shutil.which(tool):
            return tool + " n'est pas installé"
    if not (web_player_dir() / "index.html").is_file():
        return "le lecteur web n'est pas construit (" + str(web_player_dir()) + ")"
    return None


def fixture_export(target):
    """The hand-made export: the web player's files, then the fixture's presentation and media."""
    target = Path(target)
    shutil.copytree(web_player_dir(), target, dirs_exist_ok=True)
    shutil.copytree(FIXTURE, target, dirs_exist_ok=True)
    return target


def demo_export(target):
    """The demo presentation exported by atelivo3 --exporter-web, or None when the program
    cannot export it yet."""
    editor = program_dir() / "atelivo3"
    demo = program_dir() / "demo"
    if not editor.is_file() or not demo.is_dir():
        return None
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    try:
        run = subprocess.run([str(editor), "--exporter-web", str(demo), str(target)], env=env,
                             capture_output=True, timeout=120)
    except (OSError, subprocess.TimeoutExpired):
        return None
    if run.returncode == 2 or not (Path(target) / "presentation.js").is_file():
        return None
    return Path(target)


def chromium(width=1280, height=900, user_gesture_needed=True, extra_args=(), trace_categories=None):
    """Headless Chromium at an inner size. With trace_categories, Chromium's performance trace of
    those categories is recorded from the start and read once, by the first get_log("performance")."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                "--mute-audio", "--no-first-run", "--disable-extensions", "--disable-background-networking",
                "--disable-component-update", "--disable-default-apps", "--disable-sync",
                "--window-size=%d,%d" % (width, height), "--hide-scrollbars", "--force-device-scale-factor=1"):
        options.add_argument(arg)
    for arg in extra_args:
        options.add_argument(arg)
    if not user_gesture_needed:
        options.add_argument("--autoplay-policy=no-user-gesture-required")
    # The browser's console, and every request it makes (Resource Timing records none for file://).
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    if trace_categories:
        options.add_experimental_option("perfLoggingPrefs", {"traceCategories": trace_categories})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
    driver.set_page_load_timeout(30)
    driver.set_script_timeout(30)
    # The window's outer size holds no browser frame in headless mode; make the inner one exact.
    driver.set_window_size(width, height)
    return driver


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def web_server(folder):
    """A static web server of the folder on a free port, as python3 -m http.server serves it."""
    handler = functools.partial(QuietHandler, directory=str(folder))
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        try:
            yield "http://127.0.0.1:%d/" % server.server_address[1]
        finally:
            server.shutdown()


def requested_urls(driver):
    """Every address the browser asked for since the last call (from its performance log)."""
    urls = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message.get("method") == "Network.requestWillBeSent":
            urls.append(message["params"]["request"]["url"])
    return urls


def wait_for(predicate, timeout=10.0, step=0.05, message="condition"):
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for " + message)
        time.sleep(step)


# Replaces window.open so that no test leaves the folder: what the page asked to open is kept.
STUB_OPEN = "window.__ouvertures = []; window.open = function (u, t) { window.__ouvertures.push([String(u), t]); return null; };"


class PlayerTest(unittest.TestCase):
    """A browser on an export (cls.driver, cls.url, cls.folder set by the subclass), and reads of
    what the player shows."""

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.tmp.cleanup()

    # -- helpers ---------------------------------------------------------------------------------

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def open(self, url=None, start=True):
        self.driver.get("about:blank")
        self.driver.get_log("browser")
        requested_urls(self.driver)
        self.driver.get(url or self.url)
        if start:
            wait_for(lambda: self.js("return !!window.scenova"), message="the player")
            self.driver.find_element(By.ID, "btn_commencer").click()
            self.wait_page("depart.dat")
        self.js(STUB_OPEN)

    def wait_page(self, key):
        wait_for(lambda: self.js("return window.scenova.pageCourante()") == key, message="page " + key)

    def button(self, name):
        return self.driver.find_element(By.CSS_SELECTOR, '#page button.lien[aria-label="%s"]' % name)

    def media(self, element_id):
        return self.js("const m = document.getElementById(arguments[0]);"
                       "return m ? {paused: m.paused, t: m.currentTime, src: m.getAttribute('src') || ''} : null;",
                       element_id)

    def playing(self, element_id):
        # Playing means not paused and its time moving.
        first = self.media(element_id)
        if not first or first["paused"]:
            return False
        time.sleep(0.25)
        second = self.media(element_id)
        return bool(second) and not second["paused"] and second["t"] > first["t"]

    def severe_logs(self):
        return [e for e in self.driver.get_log("browser") if e.get("level") == "SEVERE"]

    def visible(self, element_id):
        return self.js("const e = document.getElementById(arguments[0]);"
                       "return !!e && !e.hidden && e.getClientRects().length > 0;", element_id)


def exit_if_missing():
    """Ends the run as skipped, with a message, when the browser tests cannot run here."""
    why = missing_tools()
    if why:
        print("Tests du navigateur sautés : " + why, file=sys.stderr)
        sys.exit(SKIP_CODE)


def main():
    """Runs the tests of the calling module."""
    unittest.main(module="__main__", verbosity=2)
