// The program as a whole: start-up, the command loop and shut-down, callable
// by main and by the fuzzing harness that runs it many times in one process.
#pragma once

class Console;

// Starts the databases, runs the command loop on `console` until quit or end
// of input, then shuts down.
void run_orvocli(Console& console);
struct SessionEnds;
struct SessionState;
// Ends the program as a step that ended the session asks.
[[noreturn]] void end_session(const SessionEnds& ended);
// Closes the four databases (offering to save a changed active zone) and
void shut_down(SessionState& session);
