// The settings' elements the build writes into the page's template, one for
// each row of the setting table: a setting added to the table needs no line
// of the template.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { withSettingElements } from '../../web/sitebuild/filledpage.mjs';

const template = '<div>\n    <!-- The settings\' labels -->\n    <canvas></canvas>\n'
    + '  <!-- The settings\' controls -->\n</div>\n';

const slider = (control, valueLabel, captions) => ({ control, kind: 'slider', valueLabel, valueLabelFace: 'sans', captions });
const setup = {
    settings: [
        slider('dlugosc', 'lwah', [{ id: 'Label2', face: 'arial' }]),
        { control: 'opcje1', kind: 'choice', items: 3 },
        slider('masa', 'Label9', [{ id: 'Label10', face: 'arial' }, { id: 'Label11', face: 'symbol15' }]),
    ],
    tabOrder: ['masa', 'dlugosc', 'opcje1'],
};

describe('the settings\' elements in the page', () => {
    test('labels in the table\'s order, controls in the tab order, the first focused, at the marks\' indents', () => {
        assert.equal(withSettingElements(template, setup), [
            '<div>',
            '    <span id="Label2" class="label arial"></span>',
            '    <span id="lwah" class="label sans"></span>',
            '    <span id="Label10" class="label arial"></span>',
            '    <span id="Label11" class="label symbol15"></span>',
            '    <span id="Label9" class="label sans"></span>',
            '    <canvas></canvas>',
            '  <div id="masa" class="scrollbar" role="slider" tabindex="0" aria-orientation="horizontal" autofocus></div>',
            '  <div id="dlugosc" class="scrollbar" role="slider" tabindex="0" aria-orientation="horizontal"></div>',
            '  <div id="opcje1" class="radiogroup" role="radiogroup" aria-labelledby="opcje1_caption">',
            '    <span id="opcje1_caption" class="groupcaption"></span>',
            '    <div id="opcje1_0" class="radio" role="radio" aria-checked="true" tabindex="0"></div>',
            '    <div id="opcje1_1" class="radio" role="radio" aria-checked="false" tabindex="-1"></div>',
            '    <div id="opcje1_2" class="radio" role="radio" aria-checked="false" tabindex="-1"></div>',
            '  </div>',
            '</div>',
            ''].join('\n'));
    });

    test('a template without a mark on a line of its own is refused', () => {
        for (const broken of [template.replace('    <!-- The settings\' labels -->\n', ''),
            template.replace('<!-- The settings\' controls -->\n', '<!-- The settings\' controls --></div>\n'),
            template + template])
            assert.throws(() => withSettingElements(broken, setup), /should hold <!-- The settings' (labels|controls) --> once/);
    });
});
