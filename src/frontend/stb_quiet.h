// stb_quiet.h: included right before compiling an stb single-file library:
// mutes the warnings of its code; `#pragma GCC diagnostic pop` after it.
// (No include guard: each inclusion pushes once.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
