// Part of the program's published interface: callers may look it up and call it.
// There is nothing for it to do.
extern "C" __declspec(dllexport) void VTPostInstallProc() {}
