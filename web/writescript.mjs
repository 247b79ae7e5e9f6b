// Writes the page's one script: the core's JavaScript and the page's, minified
// together, inside one function so that neither leaves globals behind, with
// the core's WebAssembly carried in it so that the page also works opened
// from a folder, and the page's setup as the core prints it (SETUP_JS, run
// under node).
//   node writescript.mjs CORE_JS CORE_WASM SETUP_JS PAGE_JS OUTPUT
// Terser comes from Debian's package: run with NODE_PATH=/usr/share/nodejs.
import { execFileSync } from 'node:child_process';
import { readFile, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';

const { minify } = createRequire(import.meta.url)('terser');

const [coreScript, coreBinary, setupScript, pageScript, output] = process.argv.slice(2);
if (output === undefined) {
    console.error('usage: writescript.mjs CORE_JS CORE_WASM SETUP_JS PAGE_JS OUTPUT');
    process.exit(2);
}

// The WebAssembly as a string literal of one character per byte, U+0000 to
// U+00FF, read back with charCodeAt (web/coreprelude.js). Gzipped it costs
// little more than the bytes themselves, where base64 hides the repetitions
// gzip would find and costs a quarter more. Only the quote, the backslash
// and line ends need escapes.
function byteString(bytes) {
    const escapes = { 0x27: "\\'", 0x5c: '\\\\', 0x0a: '\\n', 0x0d: '\\r' };
    let text = "'";
    for (const byte of bytes)
        text += escapes[byte] ?? String.fromCharCode(byte);
    return `${text}'`;
}

// The core's JavaScript and the page's share the one scope: the page calls
// the core's functions by their names there, and minified together both keep
// agreeing on the shorter names. The byte string stays out of the minifier,
// which would fold it into what it knows of it.
const code = `${await readFile(coreScript, 'utf8')}\n${await readFile(pageScript, 'utf8')}`;
const minified = await minify(code, {
    ecma: 2020,
    toplevel: true,
    compress: { passes: 2 },
    mangle: true,
    format: { comments: false },
});
const bytes = await readFile(coreBinary);
// Checked here: the page would stop at a text it cannot parse.
const setup = JSON.stringify(JSON.parse(execFileSync(process.execPath, [setupScript], { encoding: 'utf8' })));
// The setup as a string for JSON.parse, which reads it faster than a literal.
const script = `(function(){var coreBinary=${byteString(bytes)};var pageSetupText=${JSON.stringify(setup)};${minified.code}}());\n`;

// A byte order mark: the browser reads the script as UTF-8 whatever charset
// a server names for it, so every character stands for its byte.
await writeFile(output, `\ufeff${script}`, 'utf8');
