#!/usr/bin/python3
"""Poppet's web build played in headless Chromium, checked against the desktop build.

At 375 x 812 CSS pixels: waits for the title (the canvas shows what poppet-play shows after the
splash, the debug lines are poppet-play's), taps Play at its place with a finger, pages to panel 2
with the next arrow and compares the canvas's tab row with poppet-play's; clicks hair colour
swatches and idles, for the frame times; pages through every other panel (each screen compared
whole) to the scene, saves, and finds a PNG of the scene's size downloaded; then, at a device pixel ratio of 2, the title and
the dressing room drawn at twice the pixels as poppet-play --density 2 draws them. Every point clicked is one the
page reports for a control's path, and the desktop build is asked first that a tap there does the
same. Prints the median frame time seen and `ratio` lines of the web frame times over the native
build's (bench_web_frames_bench). Exit 0 only when every check passed.

    tests/web/browser_test.py --url http://127.0.0.1:PORT/ --play build/poppet-play \
        --bench build/bench_web_frames_bench --downloads DIR
"""
import argparse
import base64
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngfile  # noqa: E402

WIDTH, HEIGHT = 375, 812
SEED = 1
MENU = "characters.#top.panels"
SWATCHES = [MENU + ".panels2.hairColours.#8", MENU + ".panels2.hairColours.#3"]

# Two drawings match when no channel differs by more than MAX_DIFF and at most NOISY_SHARE of the
# pixels differ by more than NOISY: the libraries are the same sources, but pixman's SIMD paths and
# libm differ from wasm's plain C in the last bits of some blends. Another font, a missing or moved
# control, swapped colour channels or a shifted canvas all fail this by far.
MAX_DIFF = 6
NOISY = 1
NOISY_SHARE = 0.001
MAX_ANIMATED = 0.01  # the share of a drawing that may be left out as animated


class Failure(Exception):
    pass


seen = []  # (largest difference, noisy share, animated share) of each matched drawing, printed at the end


# --- the desktop build ------------------------------------------------------------------------------

class Native:
    """poppet-play at the same size and seed; each query replays the steps taken so far."""

    def __init__(self, play, workdir, density=1):
        self.play, self.workdir, self.density, self.steps = play, workdir, density, ["tick 80"]

    def run(self, extra):
        script = "\n".join(self.steps + extra) + "\n"
        r = subprocess.run([self.play, "--size", "%dx%d" % (WIDTH, HEIGHT), "--density", str(self.density),
                            "--seed", str(SEED), "-"],
                           input=script, capture_output=True, text=True, timeout=300)
        if r.returncode != 0:
            raise Failure("poppet-play failed: " + r.stderr.strip())
        return r.stdout

    def shot(self, name, extra=()):
        path = os.path.join(self.workdir, name + ".png")
        self.run(list(extra) + ["shot " + path])
        with open(path, "rb") as f:
            return pngfile.rgba(f.read())

    def get(self, path, prop, extra=()):
        for line in self.run(list(extra) + ["get %s %s" % (path, prop)]).splitlines():
            if line.startswith(path + " "):
                return line.split(prop + "=", 1)[1].split()[0]
        raise Failure("poppet-play printed no %s of %s" % (prop, path))

    def tap(self, x, y, ticks):
        self.steps += ["tap %r %r" % (x, y), "tick %d" % ticks]


# --- the page ---------------------------------------------------------------------------------------

def emulate_phone(driver, density):
    """A phone's viewport of WIDTH x HEIGHT CSS pixels at `density` device pixels each."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": WIDTH, "height": HEIGHT, "deviceScaleFactor": density, "mobile": False})


def open_browser(downloads):
    options = Options()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--window-size=%d,%d" % (WIDTH, HEIGHT), "--force-device-scale-factor=1",
                 "--disable-gpu", "--hide-scrollbars", "--mute-audio", "--no-first-run"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to start its sandbox as root
    options.add_experimental_option("prefs", {"download.default_directory": downloads,
                                              "download.prompt_for_download": False})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
    # A headless window has a least width of its own; the viewport is set as a phone's.
    emulate_phone(driver, 1)
    return driver


def canvas_rows(driver, top, bottom):
    """RGBA rows top..bottom-1 of the canvas's pixels, as bytes."""
    data = driver.execute_script("""
        var c = document.getElementById('poppet');
        if (!c.width) return null;
        var d = c.getContext('2d').getImageData(0, arguments[0], c.width, arguments[1] - arguments[0]).data;
        var s = '';
        for (var i = 0; i < d.length; i += 8192) s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));
        return btoa(s);""", top, bottom)
    if data is None:
        return None
    raw = base64.b64decode(data)
    stride = len(raw) // (bottom - top)  # the canvas's pixels: CSS pixels x the device pixel ratio
    return [raw[i * stride:(i + 1) * stride] for i in range(bottom - top)]


def difference(rows_a, rows_b, moving=None):
    """(largest channel difference, share of noisy pixels) of two equal-sized lists of RGBA rows,
    leaving out the pixels in moving[row] (sets of x)."""
    worst, noisy = 0, 0
    pixels = sum(len(a) // 4 for a in rows_a)
    for y, (a, b) in enumerate(zip(rows_a, rows_b)):
        if a == b:
            continue
        skip = moving[y] if moving else ()
        for i in range(0, len(a), 4):
            if i // 4 in skip:
                continue
            d = max(abs(a[i] - b[i]), abs(a[i + 1] - b[i + 1]), abs(a[i + 2] - b[i + 2]), abs(a[i + 3] - b[i + 3]))
            worst = max(worst, d)
            noisy += d > NOISY
    return worst, noisy / max(pixels, 1)


def changed_pixels(rows_a, rows_b):
    """Per row, the set of x where the two drawings differ."""
    out = []
    for a, b in zip(rows_a, rows_b):
        out.append(set() if a == b else {i // 4 for i in range(0, len(a), 4) if a[i:i + 4] != b[i:i + 4]})
    return out


def wait_for_drawing(driver, expected, top, bottom, what, timeout=30):
    """Waits until the canvas rows top..bottom match the expected ones, and fails with the closest
    seen. What animates in the page (a pixel seen to change between two of the recent reads) is left
    out of the comparison, as long as it is a small part of the drawing: the page and poppet-play cannot be
    caught on the same frame of a loop, but a drawing that differs stays put and is compared."""
    deadline, best, last = time.time() + timeout, None, None
    changes = []  # what changed between the recent reads (2 s of them): a transition drops out
    while time.time() < deadline:
        error = driver.execute_script("return window.poppetError || null")
        if error:
            raise Failure("the page did not start: " + error)
        rows = canvas_rows(driver, top, bottom)
        if rows is not None and len(rows[0]) == len(expected[0]):
            if last is not None:
                changes = (changes + [changed_pixels(last, rows)])[-10:]
            last = rows
            moving = [set().union(*(c[y] for c in changes)) for y in range(bottom - top)]
            animated = sum(len(xs) for xs in moving) / (len(expected[0]) // 4 * (bottom - top))
            d = difference(rows, expected, moving)
            if animated <= MAX_ANIMATED and d[0] <= MAX_DIFF and d[1] <= NOISY_SHARE:
                seen.append(d + (animated,))
                return
            best = d if best is None or d < best else best
        time.sleep(0.2)
    raise Failure("%s: the canvas never drew what the desktop build draws (closest: largest channel difference "
                  "%s, %.2f%% of pixels off)" % (what, best[0] if best else "-", 100 * best[1] if best else 100))


def point_of(driver, path, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        p = driver.execute_script("return poppet.pointOf(arguments[0])", path)
        if p:
            return p
        time.sleep(0.1)
    raise Failure("no point of the page targets " + path)


def click(driver, p, touch=False):
    """A real mouse click, or a finger's tap, at a client (CSS viewport) point."""
    pointer = PointerInput(interaction.POINTER_TOUCH, "finger") if touch else None
    actions = ActionBuilder(driver, mouse=pointer) if touch else ActionBuilder(driver)
    actions.pointer_action.move_to_location(int(round(p["x"])), int(round(p["y"])))
    actions.pointer_action.pointer_down()
    actions.pointer_action.pointer_up()
    actions.perform()


def click_control(driver, native, path, ticks, check=None, touch=False):
    """Clicks (or taps with a finger) the control at `path` where the page says it is, once the
    desktop build agrees that a tap at that display point does what the control does (`check`: a
    (path, prop, value) after it)."""
    p = point_of(driver, path)
    x, y = int(round(p["x"])), int(round(p["y"]))  # the mouse lands on whole CSS pixels
    dx, dy = driver.execute_script("return Module.poppetToDisplay(arguments[0], arguments[1])", x, y)
    native.tap(dx, dy, ticks)
    if check:
        got = native.get(check[0], check[1])
        if got != check[2]:
            raise Failure("on the desktop build a tap at %g,%g does not reach %s (%s=%s after: %s)"
                          % (dx, dy, path, check[1], got, "; ".join(native.steps)))
    click(driver, {"x": x, "y": y}, touch)


# --- the run ------------------------------------------------------------------------------------------

def frames(driver):
    return driver.execute_script("return (Module.poppetFrames || []).slice()")


def native_times(bench):
    out = tempfile.NamedTemporaryFile(suffix=".json", delete=False).name
    subprocess.run([bench, "--benchmark_out=" + out, "--benchmark_out_format=json",
                    "--benchmark_filter=BM_IdleFrame|BM_SwatchTapFrame"], check=True, capture_output=True, timeout=600)
    with open(out) as f:
        runs = json.load(f)["benchmarks"]
    os.unlink(out)
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    return {r["run_name"].split("/")[0]: r["real_time"] * scale[r["time_unit"]]
            for r in runs if r.get("aggregate_name") == "median"}


# A phone's browser: a coarse pointer and a share sheet for files, which the player first closes
# without choosing anything, then uses.
PHONE_WITH_SHARE_SHEET = """
    window.poppetShared = [];
    window.poppetShareAnswer = 'dismiss';
    Object.defineProperty(navigator, 'canShare', {configurable: true,
        value: function(data) { return !!(data && data.files && data.files.length); }});
    Object.defineProperty(navigator, 'share', {configurable: true, value: function(data) {
        var f = data.files[0];
        window.poppetShared.push([f.name, f.type, f.size]);
        return window.poppetShareAnswer === 'dismiss' ? Promise.reject(new DOMException('closed', 'AbortError'))
                                                       : Promise.resolve();
    }});
    var matchMedia = window.matchMedia.bind(window);
    window.matchMedia = function(query) {
        return query === '(pointer: coarse)' ? {matches: true, media: query} : matchMedia(query);
    };
"""


def share_sheet(driver, url, downloads):
    """Saves twice from the scene on a phone-like page: the sheet dismissed, then used."""
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PHONE_WITH_SHARE_SHEET})
    driver.get(url + "?seed=%d" % SEED)
    click(driver, point_of(driver, "titleScreen.playGame", timeout=60), touch=True)
    for _ in range(16):
        click(driver, point_of(driver, MENU + ".nextPanel"), touch=True)
        time.sleep(0.3)
    click(driver, point_of(driver, MENU + ".panels17.doneDoll"), touch=True)
    before = set(os.listdir(downloads))
    not_saved = "photo not saved: the share sheet was closed without saving"

    def log():
        return driver.execute_script("return Module.poppetLog")

    click(driver, point_of(driver, "backgrounds.saveToDisc"), touch=True)
    deadline = time.time() + 10
    while time.time() < deadline and not_saved not in log():
        time.sleep(0.1)
    if not_saved not in log():
        raise Failure("a dismissed share sheet was not reported to the game (log: %s)" % log()[-3:])
    driver.execute_script("window.poppetShareAnswer = 'share'")
    click(driver, point_of(driver, "backgrounds.saveToDisc"), touch=True)
    deadline = time.time() + 10
    while time.time() < deadline and len(driver.execute_script("return window.poppetShared")) < 2:
        time.sleep(0.1)
    time.sleep(1)
    shared = driver.execute_script("return window.poppetShared")
    if len(shared) != 2 or any(not (n.startswith("poppet-") and n.endswith(".png") and t == "image/png" and size > 1000)
                               for n, t, size in shared):
        raise Failure("the share sheet was not handed the two pictures: %s" % shared)
    if log().count(not_saved) != 1:
        raise Failure("the shared picture was reported as not saved (log: %s)" % log()[-3:])
    if set(os.listdir(downloads)) - before:
        raise Failure("a picture was downloaded besides the share sheet")


def sharp_on_a_hidpi_screen(driver, url, native):
    """At a device pixel ratio of 2 the canvas has two pixels a CSS pixel each way and draws what
    poppet-play draws at density 2, and a finger's tap lands where it does at density 1."""
    emulate_phone(driver, 2)
    driver.get(url + "?seed=%d" % SEED)
    wait_for_drawing(driver, native.shot("title")[2], 0, 2 * HEIGHT, "the title at a pixel ratio of 2", timeout=60)
    click_control(driver, native, "titleScreen.playGame", 4, ("titleScreen", "visible", "false"), touch=True)
    wait_for_drawing(driver, native.shot("menu")[2], 0, 2 * HEIGHT, "the dressing room at a pixel ratio of 2")


def run(args):
    checks = []
    workdir = tempfile.mkdtemp(prefix="poppet-web-test-")
    native = Native(args.play, workdir)
    driver = open_browser(args.downloads)
    try:
        driver.get(args.url + "?seed=%d" % SEED)
        size = driver.execute_script("return [window.innerWidth, window.innerHeight]")
        if size != [WIDTH, HEIGHT]:
            raise Failure("the browser's viewport is %sx%s, not %dx%d" % (size[0], size[1], WIDTH, HEIGHT))

        title = native.shot("title")[2]
        wait_for_drawing(driver, title, 0, HEIGHT, "the title", timeout=60)
        log = driver.execute_script("return Module.poppetLog")
        native_log = [line[5:] for line in native.run([]).splitlines() if line.startswith("log: ")]
        if log != native_log:
            raise Failure("the page's debug log %s is not the desktop build's %s" % (log, native_log))
        checks.append("the page starts and shows the title, and writes the debug lines, as the desktop build does")

        click_control(driver, native, "titleScreen.playGame", 4, ("titleScreen", "visible", "false"), touch=True)
        menu = native.shot("menu")[2]
        wait_for_drawing(driver, menu, 0, HEIGHT, "the dressing room after Play")
        checks.append("a finger's tap on Play opens the dressing room")

        click_control(driver, native, MENU + ".nextPanel", 10, (MENU + ".panels2", "visible", "true"))
        tab = point_of(driver, MENU + ".panels2.tab1")
        top, bottom = int(tab["displayY"]) - 28, int(tab["displayY"]) + 28
        tabs = native.shot("panel2")[2][top:bottom]
        wait_for_drawing(driver, tabs, top, bottom, "panel 2's tab row")
        checks.append("a click on the next arrow pages to panel 2, whose tab row matches the desktop build's")

        # Frame times: swatch taps (each re-tints the hair), then idle frames.
        start = len(frames(driver))
        for i in range(8):
            before = len(frames(driver))
            click_control(driver, native, SWATCHES[i % 2], 1)
            deadline = time.time() + 5
            while time.time() < deadline and not any(f[2] for f in frames(driver)[before:]):
                time.sleep(0.05)
            time.sleep(0.3)
        tap_frames = [f for f in frames(driver)[start:] if f[3] > 0 or f[2]]
        tap_frames = [f for f in tap_frames if f[2] and f[3] > 0]
        taps = [f[0] for f in tap_frames]
        time.sleep(2)
        idle_start = len(frames(driver))
        time.sleep(2)
        idle_frames = [f for f in frames(driver)[idle_start:] if f[1] == 1 and f[3] == 0]
        idle = [f[0] for f in idle_frames]
        if len(taps) < 4:
            raise Failure("only %d of 8 swatch clicks rendered a frame with their input" % len(taps))
        if len(idle) < 10:
            raise Failure("only %d idle frames in 2 s" % len(idle))

        # Through to the scene: every panel in turn with the next arrow, each drawn as the desktop
        # build draws it once its opening has run, then panel 17's done button, then the save.
        for panel in range(3, 18):
            click_control(driver, native, MENU + ".nextPanel", 24, (MENU + ".panels%d" % panel, "visible", "true"))
            wait_for_drawing(driver, native.shot("panel%d" % panel)[2], 0, HEIGHT, "panel %d" % panel)
        checks.append("the next arrow pages through panels 3 to 17, each drawn as the desktop build draws it")
        click_control(driver, native, MENU + ".panels17.doneDoll", 10, ("backgrounds", "visible", "true"))
        scene = native.shot("scene")[2]
        wait_for_drawing(driver, scene, 0, HEIGHT, "the scene")
        checks.append("the next arrow and the done button bring the doll into the scene")

        before = set(os.listdir(args.downloads))
        click_control(driver, native, "backgrounds.saveToDisc", 2)
        photos = native.run(["photos"]).split("photos: ", 1)[1].split()
        if photos[0] != "1":
            raise Failure("the desktop build saved %s pictures" % photos[0])
        expected = tuple(int(v) for v in photos[1].split("x"))
        deadline, got = time.time() + 20, None
        while time.time() < deadline and got is None:
            for name in set(os.listdir(args.downloads)) - before:
                if name.endswith(".png"):
                    got = os.path.join(args.downloads, name)
            time.sleep(0.2)
        if got is None:
            raise Failure("no PNG was downloaded after the save button")
        time.sleep(0.5)
        with open(got, "rb") as f:
            saved = pngfile.size(f.read())
        if saved != expected:
            raise Failure("the downloaded picture is %dx%d, the scene's is %dx%d" % (saved + expected))
        checks.append("the save button downloads a %dx%d PNG, as the desktop build saves" % expected)

        all_frames = [f[0] for f in frames(driver) if f[1] > 0]
        print("browser: median frame time %.2f ms over %d frames (work in the page: input, ticks, render, "
              "copy to the canvas)" % (statistics.median(all_frames), len(all_frames)))
        web = {"BM_SwatchTapFrame": statistics.median(taps), "BM_IdleFrame": statistics.median(idle)}
        def phases(fs):  # medians of the input, tick, render and copy parts
            return "input %.2f, tick %.2f, render %.2f, copy %.2f" % tuple(
                statistics.median(f[i] for f in fs) for i in (3, 4, 5, 6))
        print("browser: swatch tap frame %.2f ms (median of %d; %s)" % (web["BM_SwatchTapFrame"], len(taps), phases(tap_frames)))
        print("browser: idle frame %.3f ms (median of %d; %s)" % (web["BM_IdleFrame"], len(idle), phases(idle_frames)))
        if args.bench:
            nat = native_times(args.bench)
            for name, label in (("BM_SwatchTapFrame", "web_swatch_tap"), ("BM_IdleFrame", "web_idle_frame")):
                print("ratio %s %.2f (web %.3f ms / native %.3f ms)" % (label, web[name] / nat[name], web[name], nat[name]))

        # The page is loaded again for this one: the frame times above are the first page's.
        share_sheet(driver, args.url, args.downloads)
        checks.append("on a touch screen with a share sheet the picture goes to the sheet; a dismissed sheet "
                      "is no save, and the save button works again")

        sharp_on_a_hidpi_screen(driver, args.url, Native(args.play, workdir, density=2))
        checks.append("at a device pixel ratio of 2 the page draws twice the pixels each way, as the desktop "
                      "build draws at density 2, and a finger's tap on Play opens the dressing room")
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
        console = []
        try:
            console = driver.get_log("browser")
        except Exception:
            pass
        driver.quit()
        for entry in console:
            if entry.get("level") == "SEVERE":
                print("browser console: " + entry.get("message", ""), file=sys.stderr)
    return checks


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--url", required=True)
    parser.add_argument("--play", required=True)
    parser.add_argument("--bench")
    parser.add_argument("--downloads", required=True)
    args = parser.parse_args()
    try:
        checks = run(args)
    except Failure as f:
        print("browser: FAILED: %s" % f)
        print("browser: 0 passed, 1 failed")
        return 1
    for c in checks:
        print("browser: ok: " + c)
    print("browser: %d drawings matched the desktop build's: largest channel difference %d, at most %.3f%% of "
          "pixels off by more than %d, at most %.3f%% left out as animated"
          % (len(seen), max(d[0] for d in seen), 100 * max(d[1] for d in seen), NOISY, 100 * max(d[2] for d in seen)))
    print("browser: %d passed, 0 failed" % len(checks))
    return 0


if __name__ == "__main__":
    sys.exit(main())
