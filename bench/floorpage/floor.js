const context = document.getElementById('wykres2').getContext('2d', { alpha: false, desynchronized: true });
context.fillStyle = '#c0c0c0';
context.fillRect(0, 0, 400, 250);
let ticks = 0;
document.getElementById('Start1').addEventListener('click', () => {
    document.documentElement.dataset.state = 'running';
    setInterval(() => {
        context.fillStyle = ++ticks % 2 ? '#ff0000' : '#0000ff';
        context.fillRect(ticks % 390, 120, 10, 10);
    }, 30);
}, { once: true });
document.documentElement.dataset.ready = 'true';
