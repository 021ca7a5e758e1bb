#pragma once

#include "tests/support/Folders.h"

#include <functional>
#include <optional>
#include <vector>

/// One of the built programs, running as a process of its own. It is killed if it outlives this.
class Program {
public:
    /// It finds no sound device and, unless `hasDisplay`, not even an offscreen display.
    Program(const std::string& name, std::vector<std::string> arguments, bool hasDisplay = true);
    ~Program();

    void Signal(int number) const;

    /// False if the program ends first, or after a very long time.
    bool RunsUntil(const std::function<bool()>& condition);

    /// Waits for the end, and gives the exit status or the negated number of the signal that ended it.
    /// None for a program that hangs.
    std::optional<int> Status();

    /// Both streams, so far.
    std::string Output() const { return folder.Read("output"); }

private:
    TemporaryFolder folder;
    int id = 0;
    std::optional<int> status;
};
