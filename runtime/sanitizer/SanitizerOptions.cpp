// Linked into every program of a sanitizer build (tests, the game, tools, fuzz targets), so the
// options hold however a program is started; ASAN_OPTIONS in the environment still wins.
//
// intercept_tls_get_addr=0: the leak checker otherwise records the thread-local blocks of
// libraries opened at run time (the software GL driver) and guesses a block's extent from a header
// that this C library no longer writes. Where a block happens to start just past a page boundary,
// it scans a made-up range and crashes at exit after every test has passed. Without it, only those
// libraries' thread-local data goes unscanned; what they hold is theirs, not ours.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
