// The page's modules joined into its one script: in the order their imports
// ask, run as one script, and refused where the join would change what the
// modules mean.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import vm from 'node:vm';

import { JoinError, joinedModules } from '../../web/sitebuild/joinedmodules.mjs';

const folders = [];
after(() => folders.forEach((folder) => rmSync(folder, { recursive: true })));

// The modules in a folder of their own; the path of the first, the entry.
function modules(files) {
    const folder = mkdtempSync(path.join(tmpdir(), 'oscilora-join-'));
    folders.push(folder);
    for (const [name, text] of Object.entries(files))
        writeFileSync(path.join(folder, name), text);
    return path.join(folder, Object.keys(files)[0]);
}

// What the joined script leaves in `shown` when run.
function run(script) {
    const context = { shown: [] };
    vm.runInNewContext(script, context);
    return context.shown;
}

describe('joined modules', () => {
    test('each after those it imports, run as one script', () => {
        const script = joinedModules(modules({
            'main.js': "import { twice } from './twice.js';\nimport { base } from './base.js';\nshown.push(twice(base));\n",
            'twice.js': "import { base } from './base.js';\nexport function twice(n) {\n    return 2 * n + base - base;\n}\n",
            'base.js': 'shown.push(\'base\');\nexport const base = 21;\n',
        }));
        assert.doesNotMatch(script, /^\s*(import|export)\b/m);
        assert.deepEqual(run(script), ['base', 42]);
    });

    test('a cycle of calls', () => {
        const script = joinedModules(modules({
            'main.js': "import { even } from './even.js';\nshown.push(even(4), even(7));\n",
            'even.js': "import { odd } from './odd.js';\nexport function even(n) {\n    return n === 0 || odd(n - 1);\n}\n",
            'odd.js': "import { even } from './even.js';\nexport function odd(n) {\n    return n !== 0 && even(n - 1);\n}\n",
        }));
        assert.deepEqual(run(script), [true, false]);
    });

    const refused = [
        { name: 'a module that is not there', files: { 'main.js': "import { a } from './gone.js';\n" }, says: /no module gone\.js/ },
        { name: 'a name the module does not export', files: {
            'main.js': "import { b } from './a.js';\n", 'a.js': 'export const a = 1;\nconst b = 2;\n' }, says: /a\.js exports no b/ },
        { name: 'one name declared by two modules', files: {
            'main.js': "import { a } from './a.js';\nfunction helper() {}\n", 'a.js': 'export const a = 1;\nfunction helper() {}\n' },
        says: /both declare helper/ },
        { name: 'a default export', files: { 'main.js': "import { a } from './a.js';\n", 'a.js': 'export default 1;\nexport const a = 1;\n' },
            says: /cannot join "export default 1;"/ },
        { name: 'an import from outside the folder', files: { 'main.js': "import { minify } from 'terser';\n" },
            says: /cannot join "import \{ minify \} from 'terser';"/ },
    ];
    for (const { name, files, says } of refused) {
        test(`refused: ${name}`, () => {
            assert.throws(() => joinedModules(modules(files)), (error) => error instanceof JoinError && says.test(error.message));
        });
    }
});
