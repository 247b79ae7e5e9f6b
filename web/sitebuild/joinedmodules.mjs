// The page's script modules joined into one script, so that the page needs
// one file and works opened from a folder, where a browser loads no modules.
// Each module imports by name from its neighbours in web/page/
// ("import { a, b } from './name.js';") and marks what it offers with
// "export" before a declaration at the start of a line. The modules come in
// the order their imports ask, each after those it imports (a cycle is
// broken where it closes, as a browser breaks it), the import lines left
// out and the exports bare, all inside one function: they share its scope,
// so no two modules may declare the same name at their top level.
//   joinedModules(entryPath) -> the script's text
import { readFileSync } from 'node:fs';
import path from 'node:path';

const importLine = /^import\s*\{([^}]*)\}\s*from\s*'(\.\/[\w-]+\.js)';[ \t]*$/gm;
const exportPrefix = /^export (?=(?:async )?(?:function\*?|class|const|let) )/gm;
const declaration = /^(?:export )?(?:(?:async )?function\*?|class)\s+([\w$]+)|^(?:export )?(?:const|let|var)\s+([^=;]+)/gm;

export class JoinError extends Error {}

function modulesFrom(entryPath) {
    const modules = new Map();
    const order = [];
    const visit = (file, from) => {
        if (modules.has(file))
            return;
        let source;
        try {
            source = readFileSync(file, 'utf8');
        } catch {
            throw new JoinError(`${from}: no module ${path.basename(file)} to import`);
        }
        const module = { file, source, imports: [], exports: new Set(), declared: new Set() };
        modules.set(file, module);
        for (const [, names, target] of source.matchAll(importLine)) {
            module.imports.push({
                names: names.split(',').map((name) => name.trim()).filter(Boolean),
                file: path.join(path.dirname(file), target),
            });
        }
        const body = source.replace(importLine, '');
        const stray = /^(?:import|export)\b.*$/m.exec(body.replace(exportPrefix, ''));
        if (stray)
            throw new JoinError(`${path.basename(file)}: cannot join "${stray[0]}"`);
        for (const [line, single, list] of body.matchAll(declaration)) {
            const names = single ? [single] : list.match(/[\w$]+/g) ?? [];
            for (const name of names) {
                module.declared.add(name);
                if (line.startsWith('export '))
                    module.exports.add(name);
            }
        }
        for (const imported of module.imports)
            visit(imported.file, path.basename(file));
        order.push(module);
    };
    visit(path.resolve(entryPath), 'the build');
    return order;
}

function checkNames(modules) {
    const byFile = new Map(modules.map((module) => [module.file, module]));
    const declaredIn = new Map();
    for (const module of modules) {
        const name = path.basename(module.file);
        for (const imported of module.imports) {
            const target = byFile.get(imported.file);
            for (const wanted of imported.names) {
                if (!target.exports.has(wanted))
                    throw new JoinError(`${name}: ${path.basename(target.file)} exports no ${wanted}`);
            }
        }
        for (const declared of module.declared) {
            if (declaredIn.has(declared))
                throw new JoinError(`${name} and ${declaredIn.get(declared)} both declare ${declared}`);
            declaredIn.set(declared, name);
        }
    }
}

export function joinedModules(entryPath) {
    const modules = modulesFrom(entryPath);
    checkNames(modules);
    const bodies = modules.map((module) => module.source.replace(importLine, '').replace(exportPrefix, ''));
    return `'use strict';\n(function () {\n${bodies.join('\n')}\n}());\n`;
}

