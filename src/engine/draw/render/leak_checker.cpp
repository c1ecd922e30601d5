// What the leak checker must be told about OpenGL drivers, in the builds that have one.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)

// A driver that stays loaded keeps its own tables reachable, and its name readable in a report.
extern "C" int dlclose(void*) {
    return 0;
}

// Pango, which letters the baker's contact sheets, never frees Fontconfig's settings.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\nleak:_dri.so\nleak:libfontconfig.so\n";
}

#endif
#endif
