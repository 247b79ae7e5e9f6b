// Writes the page's two files. The script: the core's JavaScript and the
// page's modules, joined from PAGE_MAIN on (joinedmodules.mjs), minified
// together, inside one function so that neither leaves globals behind, with
// the core's WebAssembly carried in it so that the page also works opened
// from a folder, and the page's setup as the core prints it (SETUP_JS, run
// under node). The page: the template with the style sheet inside it,
// followed by the faces, colours and controls' places and stacking the setup
// gives, so that the first frame waits for one file fewer and lays the window
// out with no script, and with the windows' texts and controls written in
// (filledpage.mjs); the style's hash goes into the page's
// Content-Security-Policy, which allows that style alone.
//   node writesite.mjs CORE_JS CORE_WASM SETUP_JS PAGE_MAIN TEMPLATE STYLE SITE_DIR
// Terser comes from Debian's package: run with NODE_PATH=/usr/share/nodejs.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { readFile, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import path from 'node:path';

import { fillPage } from './filledpage.mjs';
import { JoinError, joinedModules } from './joinedmodules.mjs';

const { minify } = createRequire(import.meta.url)('terser');

const [coreScript, coreBinary, setupScript, pageMain, template, styleSheet, siteDir] = process.argv.slice(2);
if (siteDir === undefined) {
    console.error('usage: writesite.mjs CORE_JS CORE_WASM SETUP_JS PAGE_MAIN TEMPLATE STYLE SITE_DIR');
    process.exit(2);
}

function fail(message) {
    console.error(`writesite.mjs: ${message}`);
    process.exit(1);
}

// The WebAssembly as a string literal of one character per byte, U+0000 to
// U+00FF, read back with charCodeAt (web/exports/coreprelude.js). Gzipped it
// costs little more than the bytes themselves, where base64 hides the
// repetitions gzip would find and costs a quarter more. Only the quote, the backslash
// and line ends need escapes.
function byteString(bytes) {
    const escapes = { 0x27: "\\'", 0x5c: '\\\\', 0x0a: '\\n', 0x0d: '\\r' };
    let text = "'";
    for (const byte of bytes)
        text += escapes[byte] ?? String.fromCharCode(byte);
    return `${text}'`;
}

// The windowed controls stack above the labels (web/page/oscilora.css).
const firstWindowedLayer = 3;

// The setup's faces and colours on the root, each window's client area at
// its size and each control at its place (a width of 0: the control's own),
// the windowed ones stacked in the setup's order.
function layoutStyle(faces, layout, stacking) {
    const px = (value) => `${value}px`;
    const rule = (selector, declarations) =>
        `${selector}{${Object.entries(declarations).map(([name, value]) => `${name}:${value}`).join(';')}}\n`;
    let style = rule(':root', faces);
    const clients = { Form1: '#client', form3: '#form3 .client', form2: '#form2 .client' };
    for (const [name, window] of Object.entries(layout)) {
        if (!(name in clients))
            fail(`no client area known for the window ${name}`);
        style += rule(clients[name], { width: px(window.width), height: px(window.height) });
        for (const [id, [left, top, width, height]] of Object.entries(window.controls)) {
            const size = width > 0 ? { width: px(width), height: px(height) } : {};
            const layer = stacking.indexOf(id);
            const stacked = layer < 0 ? {} : { 'z-index': firstWindowedLayer + layer };
            style += rule(`#${id}`, { left: px(left), top: px(top), ...size, ...stacked });
        }
    }
    return style;
}

// The core's JavaScript and the page's share the one scope: the page calls
// the core's functions by their names there, and minified together both keep
// agreeing on the shorter names. The byte string stays out of the minifier,
// which would fold it into what it knows of it.
function pageScript() {
    try {
        return joinedModules(pageMain);
    } catch (error) {
        if (error instanceof JoinError)
            fail(error.message);
        throw error;
    }
}

const code = `${await readFile(coreScript, 'utf8')}\n${pageScript()}`;
const minified = await minify(code, {
    ecma: 2020,
    toplevel: true,
    compress: { passes: 2 },
    mangle: true,
    format: { comments: false },
});
const bytes = await readFile(coreBinary);
// Checked here: the page would stop at a text it cannot parse.
const setupText = execFileSync(process.execPath, [setupScript], { encoding: 'utf8' });
const setup = JSON.parse(setupText);
// The faces and colours are the page's style alone; the windows' texts
// stand in the page. The rest goes into the script as a string for
// JSON.parse, which reads it faster than a literal.
const { style: faces, ...pageSetup } = setup;
const { page: filledTemplate, scriptSetup } = fillPage(await readFile(template, 'utf8'), pageSetup);
const script = `(function(){var coreBinary=${byteString(bytes)};var pageSetupText=${JSON.stringify(JSON.stringify(scriptSetup))};${minified.code}}());\n`;
// A byte order mark: the browser reads the script as UTF-8 whatever charset
// a server names for it, so every character stands for its byte.
await writeFile(path.join(siteDir, 'oscilora.js'), `\ufeff${script}`, 'utf8');

// The style sheet's comments are for its readers, not for the page's bytes.
const ownStyle = (await readFile(styleSheet, 'utf8')).replace(/\/\*[\s\S]*?\*\/\n?/g, '');
const style = `${ownStyle}\n${layoutStyle(faces, setup.layout, setup.stacking)}`;
if (/<\/style/i.test(style))
    fail('the style holds </style, which would end it in the page');
const hash = `'sha256-${createHash('sha256').update(style, 'utf8').digest('base64')}'`;
let page = filledTemplate;
for (const [from, to] of [['<link rel="stylesheet" href="oscilora.css">', `<style>${style}</style>`],
    ["'sha256-STYLE'", hash]]) {
    if (page.split(from).length !== 2)
        fail(`the template should hold ${from} once`);
    page = page.replace(from, () => to);
}
await writeFile(path.join(siteDir, 'index.html'), page, 'utf8');
