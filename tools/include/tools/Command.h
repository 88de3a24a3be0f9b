#pragma once
#include <string>

#include <CLI/CLI.hpp>

namespace tools {

// One subcommand of the tool: it declares its arguments on construction and runs when the command line
// selected it. Run checks every argument before it prints anything, so a bad argument leaves stdout empty.
class Command {
public:
    Command(CLI::App& app, const std::string& name, const std::string& description)
        : command_(*app.add_subcommand(name, description)) {}
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    bool Selected() const { return command_.parsed(); }
    const std::string& Name() const { return command_.get_name(); }
    // True for a command that has no options but help: every other word after it is one of its
    // positional arguments, even one that begins with '-' (a piece word such as "-TJ").
    virtual bool TakesOnlyPositionals() const { return false; }
    virtual void Run() = 0;

protected:
    CLI::App& command_;
};

}  // namespace tools
