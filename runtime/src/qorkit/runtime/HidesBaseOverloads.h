// Brackets a declaration that hides its base's overloads of the same name on purpose. A class's
// set-up function (init) with its own arguments replaces the base's: make<T>(args...) picks the
// two-phase path by whether T's init takes those arguments, so bringing the base's init into scope
// would change which objects run it. clang's -Woverloaded-virtual reports the hiding; GCC's -Wall
// does not.
#pragma once

#if defined(__clang__)
#define QORKIT_HIDES_BASE_OVERLOADS_BEGIN \
    _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Woverloaded-virtual\"")
#define QORKIT_HIDES_BASE_OVERLOADS_END _Pragma("clang diagnostic pop")
#else
#define QORKIT_HIDES_BASE_OVERLOADS_BEGIN
#define QORKIT_HIDES_BASE_OVERLOADS_END
#endif
