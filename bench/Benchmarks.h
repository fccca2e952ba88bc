#pragma once

/// Each starts a private desktop of its own and prints its figures.
namespace kestrun::bench {

// The real programs, from outside.
void commandLine();
void scaling();
void hotKey();
void idle();

// The application inside this process, where its painting and its heap can be seen.
void panel();
void overlay();
void growth();

} // namespace kestrun::bench
