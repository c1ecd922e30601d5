#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>

#include "server/storage/database.h"

namespace gh::server {

// What every operation works with. It runs inside one transaction.
struct Call {
    Database& database;
    std::int64_t now;
    bool trustsNames;
    // Whose ticket came with it; 0 for an operation that needs none.
    std::int64_t player = 0;
};

// Players see these numbers in alerts, so they never change.
enum class ErrorCode {
    BadRequest = 1000,
    AccountNotFound = 1001,
    WrongSecret = 1002,
    BadCode = 1003,
    BadTicket = 1004,
    AccountAlreadyLinked = 1005,
    DeviceNotLinked = 1006,
    NameTaken = 1007,
    StaleVersion = 1008,
    TooMuchData = 1009,
    NotFound = 1010,
};

// Throwing one undoes the call, and answers it with a 4xx status.
class Refusal : public std::runtime_error {
public:
    Refusal(ErrorCode errorCode, const std::string& reason) : std::runtime_error(reason), code(errorCode) {}
    int HttpStatus() const;

    ErrorCode code;
};

// Each refuses a request whose field is missing, of another type or out of bounds.
const nlohmann::json& Field(const nlohmann::json& request, const char* name);
std::string TextField(const nlohmann::json& request, const char* name, std::size_t mostBytes = 128);
int IntField(const nlohmann::json& request, const char* name);
bool BoolField(const nlohmann::json& request, const char* name);

}  // namespace gh::server
