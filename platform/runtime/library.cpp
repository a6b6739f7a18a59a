#include "platform/runtime/library.h"

#include <dlfcn.h>

namespace platform {

Library::Library(std::string fileName)
    : mOpened(std::async(std::launch::async, [fileName = std::move(fileName)] {
                  Opened opened{.handle = ::dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL)};
                  if (!opened.handle) opened.error = ::dlerror();
                  return opened;
              }).share()) {}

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
