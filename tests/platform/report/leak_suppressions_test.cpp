// Fontconfig, which pango uses to find fonts, keeps caches it never frees;
// under LeakSanitizer they would fail every test program that draws text.
// The suppression names that library only: a leak of ours still fails.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
