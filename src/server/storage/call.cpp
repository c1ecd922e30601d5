/*
 * Reads typed fields out of a request's JSON and maps each refusal to an HTTP status. The typed
 * readers go through Field for presence, then check kind and bounds before they convert, so a bad
 * field ends as a Refusal and not as an exception of the JSON library.
 */
#include "server/storage/call.h"

#include <nlohmann/json.hpp>

namespace gh::server {
namespace {

using nlohmann::json;

void Require(bool isSound, const char* name, const char* expected) {
    if (!isSound) throw Refusal(ErrorCode::BadRequest, std::string(name) + " must be " + expected);
}

}  // namespace

int Refusal::HttpStatus() const {
    switch (code) {
        case ErrorCode::BadRequest: return 400;
        case ErrorCode::WrongSecret:
        case ErrorCode::BadCode:
        case ErrorCode::BadTicket: return 401;
        case ErrorCode::AccountNotFound:
        case ErrorCode::DeviceNotLinked:
        case ErrorCode::NotFound: return 404;
        case ErrorCode::AccountAlreadyLinked:
        case ErrorCode::NameTaken:
        case ErrorCode::StaleVersion: return 409;
        case ErrorCode::TooMuchData: return 413;
    }
    return 400;
}

const json& Field(const json& request, const char* name) {
    // This has to come before the const operator[] below, which must not be given a missing key. A
    // request that is no object contains nothing and is refused here too.
    Require(request.contains(name), name, "given");
    return request[name];
}

std::string TextField(const json& request, const char* name, std::size_t mostBytes) {
    // Null for a value of another type, where get would throw. The limit counts bytes, not
    // characters.
    const auto* text = Field(request, name).get_ptr<const std::string*>();
    Require(text && !text->empty() && text->size() <= mostBytes, name, "a text, neither empty nor too long");
    return *text;
}

int IntField(const json& request, const char* name) {
    const json& value = Field(request, name);
    using Limits = std::numeric_limits<int>;
    // A double holds both 32-bit limits exactly, so 2147483648 is refused here before the
    // conversion below could wrap it.
    Require(value.is_number_integer() && value.get<double>() >= Limits::min() &&
                value.get<double>() <= Limits::max(),
            name, "a 32-bit integer");
    return value;
}

bool BoolField(const json& request, const char* name) {
    const json& value = Field(request, name);
    Require(value.is_boolean(), name, "true or false");
    return value;
}

}  // namespace gh::server
