// Writes the page: the template with the style sheet inside it, so that the
// first frame waits for one file fewer, and its hash in the
// Content-Security-Policy, which allows that style sheet alone.
//   node writepage.mjs TEMPLATE STYLE OUTPUT
import { createHash } from 'node:crypto';
import { readFile, writeFile } from 'node:fs/promises';

const [template, styleSheet, output] = process.argv.slice(2);
if (output === undefined) {
    console.error('usage: writepage.mjs TEMPLATE STYLE OUTPUT');
    process.exit(2);
}

const style = await readFile(styleSheet, 'utf8');
if (/<\/style/i.test(style)) {
    console.error('writepage.mjs: the style sheet holds </style, which would end it in the page');
    process.exit(1);
}
const hash = `'sha256-${createHash('sha256').update(style, 'utf8').digest('base64')}'`;
let page = await readFile(template, 'utf8');
for (const [from, to] of [['<link rel="stylesheet" href="oscilora.css">', `<style>${style}</style>`],
    ["'sha256-STYLE'", hash]]) {
    if (page.split(from).length !== 2) {
        console.error(`writepage.mjs: the template should hold ${from} once`);
        process.exit(1);
    }
    page = page.replace(from, () => to);
}
await writeFile(output, page, 'utf8');
