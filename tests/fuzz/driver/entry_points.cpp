/*
 * Connects the one `Target` that a fuzzer defines with the hooks that libFuzzer calls.
 * Initialisation writes the seeds to a folder, and from then on libFuzzer alternates between
 * asking for a mutant and running it. Broken rules end in an abort, which libFuzzer reports
 * together with the input.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/data/json.h"
#include "platform/runtime/trace.h"
#include "tests/fuzz/driver/mutator.h"
#include "tests/fuzz/driver/target.h"
#include "tests/support/runtime/temp_folder.h"

namespace fuzz {
namespace {

const Target& target() {
    static const Target TARGET = makeTarget();
    return TARGET;
}

/// Nothing when the input holds no value.
std::optional<Bytes> mutateValue(const Format& format, ByteView input, Random& chance) {
    // Decoding and encoding share one `attempt`, because a changed value may be one that the
    // format cannot write.
    return attempt([&] { return format.encode(mutate(format.decode(input), chance)); });
}

}  // namespace

void require(bool holds, std::string_view rule) {
    if (holds) return;
    // `LLVMFuzzerInitialize` installs a sink that swallows every line, so it has to go before the
    // message is traced.
    setTraceSink({});
    trace("Broken rule: " + std::string(rule));
    std::abort();
}

Bytes amf3FromJson(std::string_view json) {
    return encodeAmf3(parseJson(json));
}

/// Adds a fresh folder of the seeds to the command line, unless that names inputs to be replayed.
extern "C" int LLVMFuzzerInitialize(int* argumentCount, char*** arguments) {
    // These are static because libFuzzer uses the folder and the argument list after this function
    // has returned; `sArguments` also points into `sSeedsPath`.
    static const test::TempFolder SEEDS;
    static std::string sSeedsPath = SEEDS.path();
    static std::vector<char*> sArguments(*arguments, *arguments + *argumentCount);

    int number = 0;
    for (const Bytes& seed : target().seeds) SEEDS.write(std::to_string(++number), asText(seed));
    setTraceSink([](std::string_view) {});

    const auto isInput = [](const char* argument) { return std::filesystem::is_regular_file(argument); };
    // The program's name is skipped. An option such as `-runs=10` is no regular file, so it does
    // not keep the seeds out.
    if (std::none_of(sArguments.begin() + 1, sArguments.end(), isInput))
        sArguments.push_back(sSeedsPath.data());
    *argumentCount = static_cast<int>(sArguments.size());
    *arguments = sArguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target().run({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Random chance(seed);
    if (target().format && chance.below(2) == 0) {
        const std::optional<Bytes> mutant = mutateValue(*target().format, {data, size}, chance);
        // A mutant that is too long is dropped, not cut, and the bytes are mutated instead.
        if (mutant && mutant->size() <= maxSize) return std::ranges::copy(*mutant, data).out - data;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

/// Lets the reports name source lines without LLVM's own symboliser.
extern "C" const char* __asan_default_options() {
    return "allow_addr2line=1:external_symbolizer_path=/usr/bin/addr2line";
}

}  // namespace fuzz
