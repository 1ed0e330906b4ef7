// Ends the region of a vector target that avx2.h or avx512.h began: what follows is compiled for
// the build's own target again. A form's file includes it after its exported routine.
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
