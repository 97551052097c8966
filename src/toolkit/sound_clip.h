#pragma once
// A short sound played through the media command strings. All clips share one
// alias, fixed by the first clip made, so at most one is open at a time: the
// current clip, which selecting another closes first.

#include <string>
#include <string_view>

class CSoundClip {
public:
    explicit CSoundClip(std::string_view file = {});
    // Closes the clip when it is open.
    ~CSoundClip();
    CSoundClip(const CSoundClip&) = delete;
    CSoundClip& operator=(const CSoundClip&) = delete;

    // Closes the clip when open and takes the name; true when the file exists
    // (a missing file then simply does not open).
    bool SetFile(std::string_view file);
    // Closes the current clip when it is another one, opens this one unless
    // it is current already, and makes it current.
    void Select();
    // "open" with the alias and milliseconds as the time format; false when
    // the file is missing or the command fails.
    bool Open();
    // When open: stop and rewind first when this is the current clip, then
    // close.
    void Close();

    const std::string& GetFile() const { return file_; }
    bool IsOpen() const { return open_; }
    static CSoundClip* GetCurrent() { return current_; }
    // The alias of every clip; 0 before the first clip is made.
    static unsigned GetAlias() { return alias_; }
    // Sends one command string; true when it succeeded.
    static bool SendCommand(const std::string& command);

private:
    std::string file_;
    bool open_ = false;

    static CSoundClip* current_;
    static unsigned alias_;
};
