#pragma once
// The numbers of the media command interface: its error numbers (0 is
// success) and the notification it posts to a window given with "notify".
// The values are the traditional ones, which callers compare against.

namespace platform {

enum MediaError : unsigned {
    kMediaOk = 0,
    kMediaInvalidDeviceId = 257, // no device is open there
    kMediaUnrecognizedKeyword = 259,
    kMediaUnrecognizedCommand = 261,
    kMediaInvalidDeviceName = 263,
    kMediaMissingCommandString = 267,
    kMediaParamOverflow = 268, // the answer does not fit the return buffer
    kMediaMissingStringArgument = 269,
    kMediaBadInteger = 270,
    kMediaMissingParameter = 273,
    kMediaUnsupportedFunction = 274,
    kMediaFileNotFound = 275,
    kMediaOutOfRange = 282,
    kMediaDuplicateAlias = 289,
    kMediaMissingDeviceName = 292,
    kMediaBadTimeFormat = 293,
    kMediaNoClosingQuote = 294,
    kMediaInvalidFile = 296,
};

// A short English description of an error number.
const char* mediaErrorText(unsigned error);

// The message a "notify" window receives, with the code below as its first
// parameter and the device number as its second.
inline constexpr unsigned kMediaNotifyMessage = 0x03B9;

enum MediaNotifyCode : unsigned {
    kNotifySuccessful = 0x01,
    kNotifySuperseded = 0x02,
    kNotifyAborted = 0x04,
    kNotifyFailure = 0x08,
};

} // namespace platform
