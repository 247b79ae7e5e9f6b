// Each picture a 10 x 10 square changed at each tick.
const pictures = ['wykres1', 'wykres2'].map((id) => {
    const canvas = document.getElementById(id);
    const context = canvas.getContext('2d', { alpha: false, desynchronized: true });
    context.fillStyle = '#c0c0c0';
    context.fillRect(0, 0, canvas.width, canvas.height);
    return { context, width: canvas.width, height: canvas.height };
});
let ticks = 0;
document.getElementById('Start1').addEventListener('click', () => {
    document.documentElement.dataset.state = 'running';
    setInterval(() => {
        ++ticks;
        for (const { context, width, height } of pictures) {
            context.fillStyle = ticks % 2 ? '#ff0000' : '#0000ff';
            context.fillRect(ticks % (width - 10), height / 2, 10, 10);
        }
    }, 30);
}, { once: true });
document.documentElement.dataset.ready = 'true';
