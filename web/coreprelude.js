// Runs inside the core's script before it loads its WebAssembly, which the
// page's script carries as coreBinary, a string of one character per byte
// (web/writescript.mjs): fetching a file would fail in a page opened from a
// folder. Compiled and started at once, while the script runs, so that the
// page's first frame already shows it (a browser compiles a module this
// size lazily, function by function as they are first called).
Module['instantiateWasm'] = function (imports, receiveInstance) {
    const length = coreBinary.length;
    const bytes = new Uint8Array(length);
    for (let i = 0; i < length; ++i)
        bytes[i] = coreBinary.charCodeAt(i);
    const module = new WebAssembly.Module(bytes);
    const instance = new WebAssembly.Instance(module, imports);
    receiveInstance(instance, module);
    return instance.exports;
};
