#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gh {

// The few things that reach outside the game's window.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual void Open(const std::string& url) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void Notify(const std::string& title, const std::string& text) = 0;
};

std::unique_ptr<Desktop> MakeSystemDesktop();

// The desktop of a stepped run, which only remembers what it was asked.
class RecordingDesktop final : public Desktop {
public:
    // Throws in a live run.
    static RecordingDesktop& Instance();

    void Open(const std::string& url) override { opened.push_back(url); }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void Notify(const std::string&, const std::string& text) override { notified.push_back(text); }

    std::vector<std::string> opened;
    std::string clipboard;
    std::vector<std::string> notified;
};

}  // namespace gh
