#pragma once

#include <initializer_list>

#include "platform/runtime/random.h"

namespace test {

/// The monkey's own dice. They are not the game's, so they outlast a restart.
class Chance : public platform::Random {
public:
    using Random::Random;

    bool oneIn(int count) { return below(count) == 0; }
    double between(double least, double most) { return least + uniform() * (most - least); }

    template <class Sequence>
    auto pick(const Sequence& choices) {
        return *(std::begin(choices) + below(std::size(choices)));
    }

    template <class T>
    T pick(std::initializer_list<T> choices) {
        return pick<std::initializer_list<T>>(choices);
    }
};

}  // namespace test
