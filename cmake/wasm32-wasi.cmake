# Builds for WebAssembly (wasm32-wasi) with clang 19, Debian's wasm32 libc++ and wasi-libc
# (packages clang-19, lld-19, libc++-19-dev-wasm32, libc++abi-19-dev-wasm32,
# libclang-rt-19-dev-wasm32, wasi-libc). Every sort's dispatcher takes its portable form there.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_AR llvm-ar-19 CACHE FILEPATH "Archiver of WebAssembly objects")
set(CMAKE_RANLIB llvm-ranlib-19 CACHE FILEPATH "Index of WebAssembly archives")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
# merge's scratch buffer alone takes 40 KB of stack, more than the linker's default 64 KB leaves
# comfortably.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-z,stack-size=1048576")
