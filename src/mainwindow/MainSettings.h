#pragma once
// The main window's stored fields: read at start-up, written at shutdown. The
// keys and their defaults are listed once in the settings store.
namespace tessaly {

class Settings;
struct MainControls;
struct MainState;

// The search fields, the keyword list file and the Options menu's check marks.
// The file pattern and the append option are never stored: every run starts
// with "*.jpg;*.jpeg" and with the list being replaced.
void ReadMainSettings(const Settings& settings, MainState& state, const MainControls& controls);
void WriteMainSettings(Settings& settings, const MainState& state, const MainControls& controls);

}  // namespace tessaly
