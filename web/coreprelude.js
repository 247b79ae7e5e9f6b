// Runs inside the core's script before it loads its WebAssembly, which it
// carries as a data: URL. Fetching that would need connect-src data: under a
// Content-Security-Policy; decoding it needs nothing.
Module['instantiateWasm'] = function (imports, receiveInstance) {
    WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), imports).then(function (result) {
        receiveInstance(result.instance, result.module);
    });
    return {};
};
