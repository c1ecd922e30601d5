/*
 * Runs the server as a child process whose life is tied to the test's. The constructor returns
 * once the child has printed its first line or its output has ended, and the address and port are
 * then cut from that line. Stopping also reaps the child, so one object runs one process, once.
 */
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace gh {

// The program glimmerholt-server. It is killed outright when this goes.
class ServerProcess {
public:
    ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> words) {
        const auto program =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("glimmerholt-server");
        words.insert(words.begin(), {program, "--data-dir", dataFolder});
        std::vector<char*> arguments;
        // These pointers aim into the words themselves, so the words must not grow or change
        // before the exec.
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        int output[2];
        if (::pipe(output) != 0 || (_id = ::fork()) < 0) throw std::runtime_error("cannot start the server");
        if (_id == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::dup2(output[1], STDOUT_FILENO);
            ::execv(arguments[0], arguments.data());
            ::_exit(127);
        }
        ::close(output[1]);
        // The parent has just closed its own writing end, so a child that dies before the newline
        // ends this loop instead of blocking it.
        for (char letter; ::read(output[0], &letter, 1) == 1 && letter != '\n';) _firstLine += letter;
        ::close(output[0]);
    }
    ~ServerProcess() { Stop(SIGKILL); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    std::string Url() const { return _firstLine.substr(std::string_view("listening on ").size()); }
    std::string Port() const { return _firstLine.substr(_firstLine.rfind(':') + 1); }

    // Signal 0 just waits. Gives the exit status, or -1 when it did not exit by itself.
    int Stop(int signal = 0) {
        // The destructor's call after an explicit Stop ends here, before a signal can go to a
        // process number that may be in use again.
        if (_id == 0) return -1;
        int status = 0;
        ::kill(_id, signal);
        ::waitpid(std::exchange(_id, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _id = 0;
    std::string _firstLine;
};

}  // namespace gh
