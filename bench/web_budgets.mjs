// The web page's budgets, measured in headless Chromium after
// "scripts/test.sh" (or "scripts/web.sh build", "scripts/setup.sh test" and a
// desktop build, OSCILORA_DESKTOP naming its program):
//   node bench/web_budgets.mjs [size] [first-frame] [tick] [run] [idle]
// (all parts unless some are named)
// Two budgets are held against what a page can reach on this machine, the
// page and its floor measured in turn in the same run:
// - the first complete frame (both pictures drawn, the window fitted to the
//   screen), as painted, at most 1.2 times as late as that of the same window
//   written out as HTML and CSS with no script of the page's, medians of 15
//   loads; beside it, the page and that window against a blank page with two
//   filled canvases (bench/blankpage/);
// - the processor time the browser's processes take while a run goes, per
//   second of the run, with no DevTools client connected, at most 1.2 times
//   that of a page that does no more than change 100 pixels of each of two
//   canvases of the pictures' sizes at each tick (bench/floorpage/); beside
//   it, both against the desktop program with its X server's share.
// The others:
// - the whole site gzipped, at most 85 KB;
// - no layout or style recalculation forced by script before the first frame
//   (and beside it the time the page's script takes before that frame);
// - one tick (the core and putImageData of what changed), at most 2 ms at the
//   99th percentile;
// - the pixels handed to the canvases per tick, over whole runs, at most
//   12,000 on average;
// - no timer or animation frame pending while idle or paused.
// It prints the figures and exits with 1 when a budget is exceeded.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { copyFile, mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import { fileUrl, openPage, serveSite, siteDir, startBrowser, whileDetached } from '../tests/web/browser.mjs';

const budgets = { siteBytes: 85 * 1024, firstFrameOverStatic: 1.2, forcedLayouts: 0, tickP99: 2, pixelsPerTick: 12000,
    runCpuOverFloor: 1.2 };
const here = path.dirname(fileURLToPath(import.meta.url));
const blankDir = path.join(here, 'blankpage');
const floorDir = path.join(here, 'floorpage');
// The desktop program the page's processor time is held against.
const desktopProgram = path.resolve(process.env.OSCILORA_DESKTOP ?? path.join(here, '../build/ci-release/app/oscilora'));
const runRounds = 3;
// Parts to measure, all unless named: size first-frame tick run idle.
const parts = process.argv.slice(2);
const wanted = (part) => parts.length === 0 || parts.includes(part);
let over = false;

function report(name, figure, budget) {
    const within = budget === undefined || budget;
    over ||= !within;
    console.log(`${name.padEnd(60)} ${figure}${budget === undefined ? '' : within ? '  (within budget)' : '  OVER BUDGET'}`);
}

function percentile(sorted, p) {
    return sorted[Math.min(sorted.length - 1, Math.ceil(p / 100 * sorted.length) - 1)];
}

const median = (values) => percentile([...values].sort((a, b) => a - b), 50);
const ms = (value) => `${value.toFixed(3)} ms`;

// Counts the page's live timeouts, intervals and animation frame requests.
function trackPendingWork() {
    const live = { timers: new Set(), intervals: new Set(), frames: new Set() };
    const wrap = (set, clear, kind, once) => {
        const original = window[set];
        window[set] = (callback, ...rest) => {
            const id = original((...args) => {
                if (once)
                    live[kind].delete(id);
                callback(...args);
            }, ...rest);
            live[kind].add(id);
            return id;
        };
        const originalClear = window[clear];
        window[clear] = (id) => {
            live[kind].delete(id);
            originalClear(id);
        };
    };
    wrap('setTimeout', 'clearTimeout', 'timers', true);
    wrap('setInterval', 'clearInterval', 'intervals', false);
    wrap('requestAnimationFrame', 'cancelAnimationFrame', 'frames', true);
    window.pendingWork = {
        count: () => ({ timers: live.timers.size, intervals: live.intervals.size, frames: live.frames.size }),
    };
}

// Adds up the pixels of every putImageData, its dirty rectangle where given.
function countPixelsShown() {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    window.pixelsShown = 0;
    CanvasRenderingContext2D.prototype.putImageData = function (image, x, y, ...dirty) {
        window.pixelsShown += dirty.length === 4 ? dirty[2] * dirty[3] : image.width * image.height;
        return put.call(this, image, x, y, ...dirty);
    };
}

// Whole runs of each of the settings, the controls set as a user would, ticked
// by the test clock, all repeated; each tick's time, the fastest of the
// repetitions and those of the first, and the pixels the ticks showed, where
// the page counts them (countPixelsShown).
async function wholeRuns(page, settings, repetitions = 1) {
    return page.evaluate((settingsList, count) => {
        const click = (id) => document.getElementById(id).click();
        const fastest = [];
        const single = [];
        let shown = 0;
        for (let repetition = 0; repetition < count; ++repetition) {
            let index = 0;
            for (const [d, a, t, m] of settingsList) {
                click('Wyczy1');
                for (const [id, value] of [['dlugosc', d], ['wychyl', a], ['tlumienie', t]]) {
                    const bar = document.getElementById(id);
                    bar.dispatchEvent(new KeyboardEvent('keydown', { key: 'Home', bubbles: true }));
                    for (let v = Number(bar.getAttribute('aria-valuemin')); v < value; ++v)
                        bar.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowRight', bubbles: true }));
                }
                click(`opcje1_${m}`);
                click('Start1');
                while (window.testClock.pending().length > 0) {
                    const shownBefore = window.pixelsShown;
                    const begin = performance.now();
                    window.testClock.tick(1);
                    const took = performance.now() - begin;
                    shown += window.pixelsShown - shownBefore;
                    fastest[index] = Math.min(fastest[index] ?? Infinity, took);
                    if (repetition === 0)
                        single.push(took);
                    ++index;
                }
            }
        }
        return { fastest, single, shown };
    }, settings, repetitions);
}

const runSettings = [[5, 15, 0, 0], [15, 25, 100, 0], [10, 20, 50, 1]];

// Before the page's first frame, as Chromium's trace shows it: the layouts
// and style recalculations script forced, named with the script that asked,
// and the milliseconds the page's script held the main thread (its run and
// the callbacks it had called, timed with the trace's own cost in them: a
// figure to compare between builds, steadier than the frame's time).
async function traceFirstFrame(browser, url) {
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
    await page.tracing.start({ categories: ['devtools.timeline', 'blink.user_timing',
        'disabled-by-default-devtools.timeline', 'disabled-by-default-devtools.timeline.stack'] });
    await page.goto(url);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: 20000 });
    const events = JSON.parse(Buffer.from(await page.tracing.stop()).toString()).traceEvents;
    await page.close();
    const mark = events.find((event) => event.name === 'oscilora-first-frame');
    const forced = events.filter((event) => ['Layout', 'UpdateLayoutTree'].includes(event.name)
        && event.ts < mark.ts && event.args?.beginData?.stackTrace)
        .map((event) => `${event.name} from ${event.args.beginData.stackTrace[0]?.functionName || '(anonymous)'}`);
    const script = events.filter((event) => ['EvaluateScript', 'FunctionCall'].includes(event.name)
        && event.ph === 'X' && event.tid === mark.tid && event.ts < mark.ts);
    // Outermost only: a callback may run inside the script's run.
    const outermost = script.filter((event) => !script.some((other) => other !== event
        && other.ts <= event.ts && other.ts + other.dur >= event.ts + event.dur));
    return { forced, scriptMs: outermost.reduce((sum, event) => sum + event.dur, 0) / 1000 };
}

// The window as the page's script leaves it at the first frame, written out
// as a page of HTML and CSS alone, its canvases filled as the blank page's
// are (by a script of its own, holding the rendering as the page's does):
// what the first frame costs with no script of the page's to run, the least
// the page could reach. In a temporary folder, removed by the caller.
async function staticWindow(browser, url) {
    const folder = await mkdtemp(path.join(tmpdir(), 'oscilora-static-'));
    const page = await openPage(browser, url, { clock: false });
    const html = await page.evaluate(() => {
        for (const element of document.querySelectorAll('script, meta[http-equiv]'))
            element.remove();
        document.head.insertAdjacentHTML('beforeend', '<script src="fill.js" defer blocking="render"></script>');
        return `<!DOCTYPE html>\n${document.documentElement.outerHTML}`;
    });
    await page.close();
    const blankPage = await readFile(path.join(blankDir, 'index.html'), 'utf8');
    await writeFile(path.join(folder, 'fill.js'), /<script>([^]*)<\/script>/.exec(blankPage)[1]);
    await writeFile(path.join(folder, 'index.html'), html);
    for (const name of await readdir(siteDir)) {
        if (!name.endsWith('.js') && !name.endsWith('.html'))
            await copyFile(path.join(siteDir, name), path.join(folder, name));
    }
    return folder;
}

// ---- Processor time while a run goes, the page's and the desktop program's

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The processes under a root (itself included), each with its kind as
// Chromium names it (--type=renderer, ...; the browser has none).
function processTree(root) {
    const parents = new Map();
    for (const entry of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
        try {
            const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
            // The command name may hold spaces and parentheses: fields follow the last ')'.
            parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
        } catch {
            // gone meanwhile
        }
    }
    const under = (pid) => {
        for (let at = pid; at > 1; at = parents.get(at) ?? 0) {
            if (at === root)
                return true;
        }
        return false;
    };
    return [...parents.keys()].filter(under).map((pid) => {
        let kind = 'browser';
        try {
            kind = /--type=([\w-]+)/.exec(readFileSync(`/proc/${pid}/cmdline`, 'utf8'))?.[1] ?? kind;
        } catch {
            // gone meanwhile
        }
        return { pid, kind };
    });
}

// The processor time of a process's threads, in seconds, to the nanosecond
// (schedstat: ticks of 10 ms would blur a few seconds' figures).
function processSeconds(pid) {
    let nanoseconds = 0;
    let threads = [];
    try {
        threads = readdirSync(`/proc/${pid}/task`);
    } catch {
        return 0;  // gone
    }
    for (const thread of threads) {
        try {
            nanoseconds += Number(readFileSync(`/proc/${pid}/task/${thread}/schedstat`, 'utf8').split(' ')[0]);
        } catch {
            // ended meanwhile
        }
    }
    return nanoseconds / 1e9;
}

const secondsOf = (pids) => pids.reduce((sum, pid) => sum + processSeconds(pid), 0);

// The renderer that shows a page: the one whose time grows while the page's
// script keeps its thread busy.
async function pageRenderer(browser, page) {
    const renderers = processTree(browser.process().pid).filter(({ kind }) => kind === 'renderer').map(({ pid }) => pid);
    const before = renderers.map(processSeconds);
    await page.evaluate(() => {
        const end = performance.now() + 200;
        while (performance.now() < end) { /* busy */ }
    });
    const grown = renderers.map((pid, i) => processSeconds(pid) - before[i]);
    return renderers[grown.indexOf(Math.max(...grown))];
}

// Waits, 10 s at most, for half a second in which the browser took less than
// 10 ms: what a new tab starts in the browser (its own pages among them) is
// over before the run is measured.
async function settle(browser) {
    for (let round = 0; round < 20; ++round) {
        const pids = processTree(browser.process().pid).map(({ pid }) => pid);
        const before = secondsOf(pids);
        await sleep(500);
        if (secondsOf(pids) - before < 0.010)
            return;
    }
}

// Milliseconds of processor time per second over `seconds` of a run started
// by the page's "Start", in a browser of its own, measured with no DevTools
// client connected: the browser's processes that show the page (the browser,
// the GPU and utility processes, and the page's renderer), and all of them,
// the renderers of the browser's own pages included.
async function pageRun(url, seconds) {
    const browser = await startBrowser();
    try {
        const page = await openPage(browser, url, { clock: false });
        // Settled first: a new browser's other renderers are still starting.
        await settle(browser);
        const renderer = await pageRenderer(browser, page);
        await settle(browser);
        const tree = processTree(browser.process().pid);
        const own = tree.filter(({ pid, kind }) => kind !== 'renderer' || pid === renderer).map(({ pid }) => pid);
        const all = tree.map(({ pid }) => pid);
        await page.click('#Start1');
        const { result, again } = await whileDetached(browser, async () => {
            const [ownBefore, allBefore] = [secondsOf(own), secondsOf(all)];
            const begin = performance.now();
            await sleep(seconds * 1000);
            const [ownAfter, allAfter] = [secondsOf(own), secondsOf(all)];
            const elapsed = (performance.now() - begin) / 1000;
            return { page: (ownAfter - ownBefore) / elapsed * 1000, all: (allAfter - allBefore) / elapsed * 1000 };
        });
        const shown = (await again.pages()).find((each) => each.url() === page.url());
        const state = await shown.evaluate(() => document.documentElement.dataset.state);
        await again.disconnect();
        assert.equal(state, 'running', 'the run ended before it was measured');
        return result;
    } finally {
        await browser.close();
    }
}

// The same for the desktop program on a private Xvfb, its "Start" clicked as
// a user would (the menu bar's first entry): its own time and the X server's.
async function desktopRun(program, seconds) {
    const runtime = await mkdtemp(path.join(tmpdir(), 'oscilora-desktop-'));
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
        { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    let app = null;
    try {
        let number = '';
        for await (const chunk of xvfb.stdio[3]) {
            number += chunk;
            if (number.endsWith('\n'))
                break;
        }
        const env = { ...process.env, DISPLAY: `:${number.trim()}`, XDG_RUNTIME_DIR: runtime, XDG_SESSION_TYPE: 'x11' };
        for (const name of ['WAYLAND_DISPLAY', 'QT_QPA_PLATFORM', 'DBUS_SESSION_BUS_ADDRESS'])
            delete env[name];
        app = spawn(program, [], { env, stdio: 'ignore' });
        const xdotool = (...args) => {
            try {
                return execFileSync('xdotool', args, { env, encoding: 'utf8' }).trim();
            } catch {
                return '';  // no such window yet
            }
        };
        let window = '';
        for (let tries = 0; window === '' && tries < 300; ++tries) {
            await sleep(100);
            window = xdotool('search', '--onlyvisible', '--pid', String(app.pid)).split('\n')[0];
        }
        assert.notEqual(window, '', 'the desktop program showed no window');
        await sleep(2000);
        const pids = [app.pid, xvfb.pid];
        const before = pids.map(processSeconds);
        const begin = performance.now();
        xdotool('mousemove', '--window', window, '20', '10', 'click', '1');
        await sleep(seconds * 1000);
        const elapsed = (performance.now() - begin) / 1000;
        const [own, server] = pids.map((pid, i) => (processSeconds(pid) - before[i]) / elapsed * 1000);
        return { program: own, server };
    } finally {
        app?.kill();
        xvfb.kill();
        await rm(runtime, { recursive: true, force: true });
    }
}

// Size
if (wanted('size')) {
    let total = 0;
    for (const name of (await readdir(siteDir)).sort()) {
        const bytes = gzipSync(await readFile(path.join(siteDir, name)), { level: 9 }).length;
        total += bytes;
        report(`  ${name}, gzipped`, `${(bytes / 1024).toFixed(1)} KB`);
    }
    report('site, gzipped', `${(total / 1024).toFixed(1)} KB`, total <= budgets.siteBytes);
}

const browser = await startBrowser();
const site = await serveSite({ isolated: true });
const plain = await serveSite();
const blank = await serveSite({ folder: blankDir });
const floor = await serveSite({ folder: floorDir });
try {
    // Navigation to the first complete frame, the page and the blank page in
    // turn, so that both meet the same load of the machine. The frame counts
    // as the browser times its painting for both alike, once it is on the
    // screen (first-contentful-paint, to 4 ms where the page is not isolated):
    // a mark in the page's script would come before the frame is painted, and
    // before its style and layout in the blank page's. The page's script holds
    // its rendering until its window is fitted, so its first painted frame is
    // already complete; its mark, made right before the paint, confirms it.
    if (wanted('first-frame')) {
        const blankFile = pathToFileURL(path.join(blankDir, 'index.html')).href;
        const staticDir = await staticWindow(browser, plain.url);
        const staticSite = await serveSite({ folder: staticDir });
        const staticFile = pathToFileURL(path.join(staticDir, 'index.html')).href;
        for (const [where, pageUrl, blankUrl, staticUrl] of [['served', plain.url, blank.url, staticSite.url],
            ['from a folder', fileUrl(), blankFile, staticFile]]) {
            const times = { page: [], blank: [], static: [] };
            for (let i = 0; i < 15; ++i) {
                for (const [kind, url] of [['page', pageUrl], ['blank', blankUrl], ['static', staticUrl]]) {
                    const page = await openPage(browser, url, { clock: false });
                    await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0,
                        { timeout: 20000 });
                    const { mark, painted } = await page.evaluate(() => ({
                        mark: performance.getEntriesByName('oscilora-first-frame')[0].startTime,
                        painted: performance.getEntriesByName('first-contentful-paint')[0].startTime,
                    }));
                    // The paint is timed to 4 ms: it may round below the mark by that much.
                    assert.ok(painted >= mark - 4, `${kind}: painted at ${painted} ms before its first complete frame at ${mark} ms`);
                    times[kind].push(painted);
                    await page.close();
                }
            }
            const [shown, blank, scriptFree] = [median(times.page), median(times.blank), median(times.static)];
            report(`first complete frame painted, ${where} (median of 15)`, ms(shown));
            report(`  slowest of 15`, ms(Math.max(...times.page)));
            report(`  the window as HTML and CSS, no script (median of 15)`, ms(scriptFree));
            report(`  page / the window with no script`, (shown / scriptFree).toFixed(2),
                shown <= budgets.firstFrameOverStatic * scriptFree);
            report(`  blank page with two canvases (median of 15)`, ms(blank));
            report(`  page / blank page`, (shown / blank).toFixed(2));
            report(`  the window with no script / blank page`, (scriptFree / blank).toFixed(2));
        }
        await staticSite.close();
        await rm(staticDir, { recursive: true, force: true });
        const traced = [];
        for (let i = 0; i < 7; ++i)
            traced.push(await traceFirstFrame(browser, fileUrl()));
        const forced = traced.flatMap((trace) => trace.forced);
        report('layouts forced by script before the first frame', forced.length === 0 ? 'none' : [...new Set(forced)].join(', '),
            forced.length <= budgets.forcedLayouts);
        report('  the page\'s script before it, from a folder, traced (median of 7)',
            ms(median(traced.map((trace) => trace.scriptMs))));
    }
    if (wanted('tick')) {
        // One tick, over whole runs of several settings. The same runs are
        // repeated and each tick's fastest time is kept: a tick does the same work
        // every time, and what the other processes of a busy machine add is not
        // the page's. The slowest of a single pass is shown as well.
        const page = await openPage(browser, site.url);
        const repetitions = 7;
        const { fastest: samples, single } = await wholeRuns(page, runSettings, repetitions);
        report('browser clock isolated (fine resolution)', String(await page.evaluate(() => crossOriginIsolated)));
        samples.sort((a, b) => a - b);
        report(`one tick, ${samples.length} ticks, fastest of ${repetitions} (median)`, ms(percentile(samples, 50)));
        report('one tick (99th percentile)', ms(percentile(samples, 99)), percentile(samples, 99) <= budgets.tickP99);
        report('one tick (slowest)', ms(samples.at(-1)));
        single.sort((a, b) => a - b);
        report('one tick, single pass (99th percentile)', ms(percentile(single, 99)));
        await page.close();

        // Pixels handed to the canvases per tick, over the same whole runs.
        const counted = await openPage(browser, site.url, { init: countPixelsShown });
        const { single: ticks, shown } = await wholeRuns(counted, runSettings);
        const shownPerTick = shown / ticks.length;
        report(`pixels handed on per tick, ${ticks.length} ticks (mean)`, shownPerTick.toFixed(0),
            shownPerTick <= budgets.pixelsPerTick);
        await counted.close();
    }

    // The processor time of a run, the page's, the floor page's and the
    // desktop program's, in turn, over the same stretch of the run (it lasts
    // 5.5 s); the desktop program where it is built.
    if (wanted('run')) {
        const seconds = 4;
        const withDesktop = existsSync(desktopProgram);
        const runs = { desktop: [], page: [], floor: [] };
        for (let round = 0; round < runRounds; ++round) {
            if (withDesktop)
                runs.desktop.push(await desktopRun(desktopProgram, seconds));
            runs.page.push(await pageRun(site.url, seconds));
            runs.floor.push(await pageRun(floor.url, seconds));
        }
        const of = (list, key) => median(list.map((run) => run[key]));
        const [page, floorPage] = [of(runs.page, 'page'), of(runs.floor, 'page')];
        const perSecond = (value) => `${value.toFixed(0)} ms per s`;
        report(`a run, ${seconds} s of it, median of ${runRounds} in turn: the page`, perSecond(page));
        report('  the page: all the browser\'s processes', perSecond(of(runs.page, 'all')));
        // What animating the two pictures at all costs this browser.
        report('  the floor page, changing 100 px of each picture a tick', perSecond(floorPage));
        report('  the page / the floor page', (page / floorPage).toFixed(2), page <= budgets.runCpuOverFloor * floorPage);
        if (withDesktop) {
            const desktop = of(runs.desktop, 'program') + of(runs.desktop, 'server');
            report('  the desktop program', perSecond(of(runs.desktop, 'program')));
            report('  its X server', perSecond(of(runs.desktop, 'server')));
            report('  the page / the desktop program alone', (page / of(runs.desktop, 'program')).toFixed(1));
            report('  the page / the desktop program and its X server', (page / desktop).toFixed(1));
            report('  the floor page / the desktop program and its X server', (floorPage / desktop).toFixed(1));
        } else {
            report('  beside the desktop program', `not measured: no ${desktopProgram}`);
        }
    }

    if (wanted('idle')) {
        // Nothing pending while idle or paused
        const idle = await openPage(browser, site.url, { clock: false, init: trackPendingWork });
        const pendingNow = () => idle.evaluate(() => ({ ...window.pendingWork.count() }));
        const atRest = await pendingNow();
        report('idle: timers and animation frames pending', JSON.stringify(atRest),
            atRest.timers === 0 && atRest.intervals === 0 && atRest.frames === 0);
        await idle.click('#Start1');
        const runningNow = await pendingNow();
        report('running: intervals pending', String(runningNow.intervals), runningNow.intervals === 1);
        await idle.click('#Pauza1');
        const paused = await pendingNow();
        report('paused: timers and animation frames pending', JSON.stringify(paused),
            paused.timers === 0 && paused.intervals === 0 && paused.frames === 0);
        await idle.close();
    }
} finally {
    await browser.close();
    await site.close();
    await plain.close();
    await blank.close();
    await floor.close();
}
process.exitCode = over ? 1 : 0;
