// Runs inside the core's script before it loads its WebAssembly, which the
// page's script carries as coreBinary, a string of one character per byte
// (web/sitebuild/writesite.mjs): fetching a file would fail in a page opened
// from a folder. Compiled and started when the page calls instantiateCore, right
// after its first frame, synchronously, so that the core is there when the
// call returns (a browser compiles a module this size lazily, function by
// function as they are first called).
let instantiateCore = null;

Module['instantiateWasm'] = function (imports, receiveInstance) {
    instantiateCore = () => {
        const length = coreBinary.length;
        const bytes = new Uint8Array(length);
        for (let i = 0; i < length; ++i)
            bytes[i] = coreBinary.charCodeAt(i);
        const module = new WebAssembly.Module(bytes);
        receiveInstance(new WebAssembly.Instance(module, imports), module);
    };
    // Nothing yet: the runtime starts when receiveInstance is called.
    return {};
};
