#include "platform/runtime/library.h"

#include <dlfcn.h>

#include <mutex>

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

bool Library::open() const {
    return mOpened.get().handle != nullptr;
}

const std::string& Library::error() const {
    return mOpened.get().error;
}

void* Library::symbol(const char* name) const {
    return open() ? ::dlsym(mOpened.get().handle, name) : nullptr;
}

}  // namespace platform
