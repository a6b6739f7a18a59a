#pragma once

#include <future>
#include <string>

namespace platform {

/// A shared library that starts to open on a thread of its own when it is made, or once the gate of
/// `openAfter` is open if one was set by then, so that loading it, with all the libraries that it brings
/// along, goes on beside the game instead of holding it up. It stays open for as long as the process runs.
class Library {
public:
    explicit Library(std::string fileName);

    /// The libraries made from now on open only once `gate` is ready, so that they do not slow down the
    /// loading of what is needed first.
    static void openAfter(std::shared_future<void> gate);

    /// Whether the opening has ended, well or not.
    bool settled() const;
    /// Waits for the opening to end; false when the library cannot be opened.
    bool waitUntilOpen() const;

    /// Why it cannot be opened. This and `function` may be asked only once the opening has settled, and
    /// throw a `std::logic_error` before, so that nothing waits for it unawares.
    const std::string& error() const;

    /// The function of that name; null when the library has none or cannot be opened.
    template <class Function>
    Function* function(const char* name) const {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): what the system gives for a name.
        return reinterpret_cast<Function*>(symbol(name));
    }

private:
    struct Opened {
        void* handle = nullptr;
        std::string error;
    };

    const Opened& opened() const;
    void* symbol(const char* name) const;

    std::shared_future<Opened> mOpened;
};

/// The base of a table of a library's functions, whose constructor looks each one up with `find`. The base
/// is made before the members, so whatever their order, `error` says afterwards what is missing.
class FunctionTable {
public:
    /// Why the table cannot be used: why its library cannot be opened, or the functions that the library
    /// lacks; empty when it has them all.
    const std::string& error() const { return mError; }

protected:
    /// Once `library` has settled.
    explicit FunctionTable(const Library& library);

    template <class Function>
    Function* find(const char* name) {
        Function* const found = mLibrary.function<Function>(name);
        if (!found) noteMissing(name);
        return found;
    }

private:
    void noteMissing(const char* name);

    const Library& mLibrary;
    std::string mError;
};

}  // namespace platform
