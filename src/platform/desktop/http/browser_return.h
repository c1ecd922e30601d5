#pragma once

#include <string>
#include <vector>

namespace gh {

// A loopback port to which a sign-in page sends the browser back. It never blocks.
class BrowserReturn {
public:
    // The browser is passed on to `farewellPage`.
    explicit BrowserReturn(std::string farewellPage);
    ~BrowserReturn();
    BrowserReturn(const BrowserReturn&) = delete;
    BrowserReturn& operator=(const BrowserReturn&) = delete;

    // Empty when no port could be had.
    std::string Address() const;
    // The whole addresses that browsers have come to since the last call.
    std::vector<std::string> Poll();

private:
    struct Visitor {
        int socket;
        std::string received;
    };
    // True when it is done with.
    bool Serve(Visitor& visitor, std::vector<std::string>& links) const;

    std::string _farewellPage;
    std::string _origin;
    int _listener;
    std::vector<Visitor> _visitors;
};

}  // namespace gh
