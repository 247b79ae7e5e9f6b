# The core built a second time, with emscripten, in a build tree of its own inside
# this one: configured and built with the rest of the project, so that the test
# only runs both builds. Sets OSCILORA_NODE and OSCILORA_WASM_SWEEP.
include(ExternalProject)

find_program(OSCILORA_EMCMAKE emcmake)
find_program(OSCILORA_NODE NAMES node nodejs)
if(NOT OSCILORA_EMCMAKE OR NOT OSCILORA_NODE)
    message(FATAL_ERROR "OSCILORA_WASM_CHECK needs emscripten and node (scripts/setup.sh test installs them)")
endif()

set(wasm_dir ${CMAKE_BINARY_DIR}/wasm)
set(OSCILORA_WASM_SWEEP ${wasm_dir}/tests/core/oscilora_sweep.js)
ExternalProject_Add(oscilora_wasm_core
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${wasm_dir}
    CONFIGURE_COMMAND ${OSCILORA_EMCMAKE} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR>
                      -G ${CMAKE_GENERATOR} -DCMAKE_BUILD_TYPE=Release
    INSTALL_COMMAND ""
    # The core's sources are this project's: let the inner build decide what is stale.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${OSCILORA_WASM_SWEEP})
