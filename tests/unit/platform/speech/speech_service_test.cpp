// The real client library of the desktop's speech service against a small
// service of the test's own on a private socket: the title connects, asks
// for Greek, speaks, and cuts off one utterance for the next.

#include "platform/speech/speech.h"
#include "platform/speech/speech_dispatcher_output.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A service that answers the SSIP commands the client sends (a plain-text
// protocol: one command a line, "NNN text" replies, SPEAK followed by the
// message's lines up to a line holding a single dot) and writes down what it
// was asked, one entry per command or spoken message.
class FakeService {
public:
    explicit FakeService(std::string path) : path_(std::move(path)) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        path_.copy(addr.sun_path, sizeof addr.sun_path - 1);
        ::unlink(path_.c_str());
        ok_ = listener_ >= 0 &&
              ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
              ::listen(listener_, 4) == 0;
        if (ok_)
            thread_ = std::thread([this] { serve(); });
    }
    ~FakeService() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (listener_ >= 0)
            ::close(listener_);
        ::unlink(path_.c_str());
    }
    bool ok() const { return ok_; }
    std::vector<std::string> log() {
        std::lock_guard lock(mutex_);
        return log_;
    }

private:
    void record(std::string entry) {
        std::lock_guard lock(mutex_);
        log_.push_back(std::move(entry));
    }
    void reply(int fd, const std::string& text) {
        std::string line = text + "\r\n";
        (void)!::write(fd, line.data(), line.size());
    }
    // One client at a time, until the test ends.
    void serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0)
                continue;
            talk(fd);
            ::close(fd);
        }
    }
    void talk(int fd) {
        std::string buffer;
        bool receiving = false;
        std::string message;
        int id = 0;
        while (!stop_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            char chunk[512];
            ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n <= 0)
                return;
            buffer.append(chunk, size_t(n));
            size_t end;
            while ((end = buffer.find("\r\n")) != std::string::npos) {
                std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 2);
                if (receiving) {
                    if (line == ".") {
                        receiving = false;
                        record("TEXT " + message);
                        ++id;
                        reply(fd, "225-" + std::to_string(id));
                        reply(fd, "225 OK MESSAGE QUEUED");
                    } else {
                        // A dot that starts a line of the message is doubled.
                        if (line.starts_with(".."))
                            line.erase(0, 1);
                        message += (message.empty() ? "" : "\n") + line;
                    }
                    continue;
                }
                record(line);
                std::string upper;
                for (char c : line)
                    upper += char(std::toupper(static_cast<unsigned char>(c)));
                if (upper == "SPEAK") {
                    receiving = true;
                    message.clear();
                    reply(fd, "230 OK RECEIVING DATA");
                } else if (upper.starts_with("CANCEL")) {
                    reply(fd, "210 OK CANCELED");
                } else if (upper == "QUIT") {
                    reply(fd, "231 HAPPY HACKING");
                    return;
                } else if (upper.starts_with("SET")) {
                    reply(fd, "203 OK SET");
                } else {
                    reply(fd, "300 ERR UNKNOWN COMMAND");
                }
            }
        }
    }

    std::string path_;
    int listener_ = -1;
    bool ok_ = false;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> log_;
};

// The entries of `log` that start with any of `prefixes`, in order.
std::vector<std::string> only(const std::vector<std::string>& log,
                              std::initializer_list<std::string_view> prefixes) {
    std::vector<std::string> out;
    for (const std::string& entry : log)
        for (std::string_view p : prefixes)
            if (std::string_view(entry).substr(0, p.size()) == p) {
                out.push_back(entry);
                break;
            }
    return out;
}

std::string upperAscii(std::string s) {
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

TEST(SpeechService, ConnectsSetsGreekSpeaksAndCancelsOnANewUtterance) {
    char folder[] = "/tmp/religion-ssip-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string socketPath = std::string(folder) + "/speechd.sock";
    FakeService service(socketPath);
    ASSERT_TRUE(service.ok());
    ::setenv("SPEECHD_ADDRESS", ("unix_socket:" + socketPath).c_str(), 1);
    {
        auto output = std::make_unique<platform::SpeechDispatcherOutput>("el");
        platform::SpeechDispatcherOutput& client = *output;
        platform::Speech speech(std::move(output));
        speech.setEnabled(true);
        speech.say("Θρησκείες και θέματα");
        ASSERT_TRUE(client.drain(5000));
        speech.say("2 από 5, Λατρεία");
        ASSERT_TRUE(client.drain(5000));
        speech.stop();
        ASSERT_TRUE(client.drain(5000));
    }
    ::unsetenv("SPEECHD_ADDRESS");
    std::vector<std::string> log = service.log();
    for (std::string& entry : log)
        if (!entry.starts_with("TEXT "))
            entry = upperAscii(entry);
    std::vector<std::string> said =
        only(log, {"SET SELF LANGUAGE", "SET SELF PRIORITY", "SPEAK", "TEXT", "CANCEL"});
    const std::vector<std::string> expected = {
        "SET SELF LANGUAGE EL", "SET SELF PRIORITY TEXT", "SPEAK", "TEXT Θρησκείες και θέματα",
        "CANCEL SELF",          "SET SELF PRIORITY TEXT", "SPEAK", "TEXT 2 από 5, Λατρεία",
        "CANCEL SELF",
    };
    EXPECT_EQ(said, expected);
    ASSERT_FALSE(log.empty());
    EXPECT_TRUE(log.front().starts_with("SET SELF CLIENT_NAME")) << log.front();
    std::filesystem::remove_all(folder);
}

} // namespace
