#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace gh {

// A fault that the fuzzer is to report, as it does a crash.
inline void Require(bool isTrue) {
    if (!isTrue) std::abort();
}

// A fuzzer's bytes: choices from the front, and then the rest as a text.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : _rest(reinterpret_cast<const char*>(data), size) {}

    // 0 once they are used up.
    unsigned Byte() {
        if (_rest.empty()) return 0;
        const auto byte = static_cast<unsigned char>(_rest.front());
        _rest.remove_prefix(1);
        return byte;
    }
    const auto& OneOf(const auto& choices) { return choices[Byte() % std::size(choices)]; }
    std::string_view Rest() const { return _rest; }

    // A sound text with the rest in place of a little of it, since blind bytes rarely get past a parser.
    std::string SplicedInto(std::string text) {
        const std::size_t high = Byte();
        const std::size_t at = text.size() * (high << 8 | Byte()) >> 16;
        const std::size_t replaced = Byte() % 16;
        return text.replace(at, replaced, _rest);
    }

private:
    std::string_view _rest;
};

}  // namespace gh

// With a mutator of its own, a fuzzer tries long inputs from the start instead of after minutes.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);
extern "C" [[gnu::used]] inline std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                                                    std::size_t room, unsigned) {
    return LLVMFuzzerMutate(data, size, room);
}
