/*
 * Opens a shared library on another thread and hands out the outcome through a shared future. Only
 * waitUntilOpen blocks on it; error and symbol go through opened, which throws while the future is
 * not ready.
 */
#include "platform/runtime/library.h"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>

namespace platform {

namespace {

std::mutex gGateMutex;
std::shared_future<void> gGate;

std::shared_future<void> gate() {
    const std::scoped_lock lock(gGateMutex);
    return gGate;
}

}  // namespace

Library::Library(std::string fileName)
    : mOpened(std::async(std::launch::async, [fileName = std::move(fileName), gate = gate()] {
                  // The gate was copied when the library was made, so a later openAfter does not
                  // affect this one. With no gate set the future is not valid, and must not be
                  // waited on.
                  if (gate.valid()) gate.wait();
                  Opened opened{.handle = ::dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL)};
                  if (!opened.handle) opened.error = ::dlerror();
                  return opened;
              }).share()) {}

void Library::openAfter(std::shared_future<void> gate) {
    const std::scoped_lock lock(gGateMutex);
    gGate = std::move(gate);
}

bool Library::settled() const {
    return mOpened.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Library::waitUntilOpen() const {
    return mOpened.get().handle != nullptr;
}

const std::string& Library::error() const {
    return opened().error;
}

const Library::Opened& Library::opened() const {
    if (!settled()) throw std::logic_error("The library is still opening");
    return mOpened.get();
}

void* Library::symbol(const char* name) const {
    void* const handle = opened().handle;
    return handle ? ::dlsym(handle, name) : nullptr;
}

FunctionTable::FunctionTable(const Library& library) : mLibrary(library), mError(library.error()) {}

void FunctionTable::noteMissing(const char* name) {
    // When the library did not open, every lookup fails and mError already holds the reason, so
    // the names are left out. Otherwise they add up to a text such as "it lacks a, b".
    if (!mLibrary.error().empty()) return;
    mError += mError.empty() ? "it lacks " : ", ";
    mError += name;
}

}  // namespace platform
