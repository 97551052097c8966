#pragma once
// The operations of the operating system that the installer needs, and nothing more,
// so that the installation logic can run against the real system or a fake one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace installer {

enum class RegistryRoot { LocalMachine, ClassesRoot };

// The two halves of a module's file version, most significant first.
struct FileVersion {
    std::uint32_t mostSignificant = 0;
    std::uint32_t leastSignificant = 0;
};

struct PlatformVersion {
    unsigned long platformId = 0;
    unsigned long majorVersion = 0;
};

// Coordinated universal time, as the system clock reports it.
struct SystemTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;
};

class System {
public:
    virtual ~System() = default;

    // Registry. An empty value name means the key's default value. A read fails when the key
    // or value is missing, is not text, or needs more than maxBytes with its terminator.
    virtual std::optional<std::string> readRegistryString(RegistryRoot root, const std::string& key,
                                                          const std::string& value,
                                                          std::size_t maxBytes) = 0;
    // Writes create the key (and its parents) when needed.
    virtual bool writeRegistryString(RegistryRoot root, const std::string& key,
                                     const std::string& value, const std::string& data) = 0;
    virtual bool writeRegistryDword(RegistryRoot root, const std::string& key,
                                    const std::string& value, std::uint32_t data) = 0;

    // Folders, without or with a trailing backslash as the system gives them.
    virtual std::string systemFolder() = 0;
    virtual std::string temporaryFolder() = 0;
    virtual PlatformVersion platformVersion() = 0;

    // Files and folders.
    virtual bool fileExists(const std::string& path) = 0;
    virtual bool folderExists(const std::string& path) = 0;
    virtual bool createFolder(const std::string& path) = 0;
    // True when the file can be opened for reading with no sharing at all.
    virtual bool canOpenExclusively(const std::string& path) = 0;
    virtual bool canOpenForReading(const std::string& path) = 0;
    virtual bool deleteFile(const std::string& path) = 0;
    // Creates or truncates the file and writes the bytes; 0 or the system error code.
    // A failure may leave part of the file behind.
    virtual long writeFile(const std::string& path, std::span<const unsigned char> bytes) = 0;
    // Opens the file for appending (creating it), writes the text and flushes it.
    virtual bool appendToFile(const std::string& path, std::string_view text) = 0;
    virtual std::optional<FileVersion> fileVersion(const std::string& path) = 0;
    // The file version of the control module carried in the program's resources.
    virtual std::optional<FileVersion> embeddedControlVersion() = 0;
    // The control module carried in the program's resources; 0 or the system error code.
    virtual long embeddedControl(std::span<const unsigned char>& bytes) = 0;

    // Loads the module and calls one of its argument-less entry points; the entry's result,
    // or the system error code when the module or the entry cannot be found.
    virtual long callModuleEntry(const std::string& module, const std::string& entry) = 0;

    virtual void signalNamedEvent(const std::string& name) = 0;
    virtual bool windowExists(const std::string& className, const std::string& title) = 0;
    virtual void shellOpen(const std::string& path) = 0;
    virtual void sleep(unsigned milliseconds) = 0;
    virtual SystemTime systemTime() = 0;
    virtual void seedRandom(unsigned seed) = 0;
    virtual long randomNumber() = 0;

    virtual bool initialiseComponents() = 0;
    virtual void shutdownComponents() = 0;
    virtual void writeStandardError(std::string_view text) = 0;
};

} // namespace installer
