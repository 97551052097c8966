#pragma once
// The installer's system operations on the Windows API.

#include "installer/core/system.h"

namespace installer::win32 {

class Win32System : public System {
public:
    std::optional<std::string> readRegistryString(RegistryRoot root, const std::string& key,
                                                  const std::string& value,
                                                  std::size_t maxBytes) override;
    bool writeRegistryString(RegistryRoot root, const std::string& key, const std::string& value,
                             const std::string& data) override;
    bool writeRegistryDword(RegistryRoot root, const std::string& key, const std::string& value,
                            std::uint32_t data) override;
    std::string systemFolder() override;
    std::string temporaryFolder() override;
    PlatformVersion platformVersion() override;
    bool fileExists(const std::string& path) override;
    bool folderExists(const std::string& path) override;
    bool createFolder(const std::string& path) override;
    bool canOpenExclusively(const std::string& path) override;
    bool canOpenForReading(const std::string& path) override;
    bool deleteFile(const std::string& path) override;
    long writeFile(const std::string& path, std::span<const unsigned char> bytes) override;
    bool appendToFile(const std::string& path, std::string_view text) override;
    std::optional<FileVersion> fileVersion(const std::string& path) override;
    std::optional<FileVersion> embeddedControlVersion() override;
    long embeddedControl(std::span<const unsigned char>& bytes) override;
    long callModuleEntry(const std::string& module, const std::string& entry) override;
    void signalNamedEvent(const std::string& name) override;
    bool windowExists(const std::string& className, const std::string& title) override;
    void shellOpen(const std::string& path) override;
    void sleep(unsigned milliseconds) override;
    SystemTime systemTime() override;
    void seedRandom(unsigned seed) override;
    long randomNumber() override;
    bool initialiseComponents() override;
    void shutdownComponents() override;
    void writeStandardError(std::string_view text) override;
};

} // namespace installer::win32
