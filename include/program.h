// The program as a whole: start-up, the command loop and shut-down, callable
// by main and by the fuzzing harness that runs it many times in one process.
#pragma once

// Starts the databases, runs the command loop until quit or end of input,
// then shuts down.
void run_orvocli();
struct SessionEnds;
// Ends the program as a step that ended the session asks.
[[noreturn]] void end_session(const SessionEnds& ended);
// Closes the four databases (offering to save a changed active zone) and
// releases the help texts.
void shut_down();

// What the fatal endings throw instead of ending the process, once they have
// said why: `aborted` for the abnormal end, else the status to end with.
// The command line ends the program for it; the fuzzing harnesses go on.
struct ProgramEnded {
  bool aborted;
  int status = 0;
};

// While one of these lives, the fatal endings throw ProgramEnded in every
// build: the command line holds one while a mode or a session runs, and a
// mode that reads a damaged world reports what it cannot read and goes on
// with the rest.
class FatalEndingsThrow {
 public:
  FatalEndingsThrow();
  ~FatalEndingsThrow();
  FatalEndingsThrow(const FatalEndingsThrow&) = delete;
  FatalEndingsThrow& operator=(const FatalEndingsThrow&) = delete;
};
