/*
 * Opens shared libraries and looks up functions by name, with one loader gathering the outcome of
 * all its calls. Callers may therefore make a whole row of calls and ask for the failure once at
 * the end, since the first one is kept.
 */
#include "base/library_loader.h"

#include <cstring>

#include <gmock/gmock.h>

namespace base {
namespace {

TEST(LibraryLoader, FindsFunctionsAndKeepsTheFirstThatIsMissing) {
    LibraryLoader loader("The C library");
    void* const c = loader.Open("libc.so.6");
    ASSERT_NE(c, nullptr);
    // The type is taken from the declaration of strlen, so the call below has the right signature.
    decltype(&::strlen) length = nullptr;
    loader.Find(c, "strlen", length);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("four"), 4u);
    EXPECT_EQ(loader.failure(), "");

    int (*missing)() = nullptr;
    loader.Find(c, "yumora_no_such_function", missing);
    EXPECT_EQ(missing, nullptr);
    loader.Find(c, "yumora_another_missing_function", missing);
    // Two more failures follow the first, yet the message must still name the first missing
    // function, as that is where the trouble began.
    EXPECT_EQ(loader.Open("libyumora-no-such-library.so.0"), nullptr);
    EXPECT_EQ(loader.failure(), "The C library has no function yumora_no_such_function");
}

TEST(LibraryLoader, ALibraryThatCannotBeOpenedIsTheFailure) {
    LibraryLoader loader("Nothing");
    void* const opened = loader.Open("libyumora-no-such-library.so.0");
    EXPECT_EQ(opened, nullptr);
    int (*function)() = nullptr;
    // Looking in a library that did not open leaves the pointer null and keeps the message from
    // Open.
    loader.Find(opened, "anything", function);
    EXPECT_EQ(function, nullptr);
    EXPECT_THAT(loader.failure(), testing::HasSubstr("libyumora-no-such-library.so.0"));
}

}  // namespace
}  // namespace base
