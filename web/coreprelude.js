// Runs inside the core's script before it loads its WebAssembly, which the
// page's script carries as coreBinary, a string of one character per byte
// (web/writescript.mjs): fetching a file would fail in a page opened from a
// folder.
Module['instantiateWasm'] = function (imports, receiveInstance) {
    var bytes = new Uint8Array(coreBinary.length);
    for (var i = 0; i < bytes.length; ++i)
        bytes[i] = coreBinary.charCodeAt(i);
    WebAssembly.instantiate(bytes, imports).then(function (result) {
        receiveInstance(result.instance, result.module);
    });
    return {};
};
