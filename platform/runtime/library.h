#pragma once

#include <future>
#include <string>

namespace platform {

/// A shared library that is opened on a thread of its own as soon as it is named, so that loading it, with
/// all the libraries that it brings along, goes on beside the start of the game instead of before it. It
/// stays open for as long as the process runs.
class Library {
public:
    explicit Library(std::string fileName);

    /// The libraries made from now on open only once `gate` is ready, so that they do not slow down the
    /// loading of what is needed first.
    static void openAfter(std::shared_future<void> gate);

    /// Whether the opening has ended, well or not.
    bool settled() const;
    /// Waits for the opening; false when the library cannot be opened.
    bool open() const;
    /// Why it cannot be opened.
    const std::string& error() const;

    /// The function of that name, once the library is open; null when it has none.
    template <class Function>
    Function* function(const char* name) const {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): what the system gives for a name.
        return reinterpret_cast<Function*>(symbol(name));
    }

    /// The same, for a table of functions: `found` turns false when this one is missing.
    template <class Function>
    Function* function(const char* name, bool& found) const {
        Function* const named = function<Function>(name);
        found = found && named;
        return named;
    }

private:
    struct Opened {
        void* handle = nullptr;
        std::string error;
    };

    void* symbol(const char* name) const;

    std::shared_future<Opened> mOpened;
};

}  // namespace platform
