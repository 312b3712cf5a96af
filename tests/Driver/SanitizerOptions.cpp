// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look for these names.

/// The GL driver leaves a few blocks behind when it is unloaded. No code of ours is ever in an unloaded module.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// NOLINTEND(bugprone-reserved-identifier)
