#pragma once
// The line-based script driver: plays the user over shown forms (type into
// a control, click, press keys, work a grid), queues answers for message
// boxes and search dialogs, lets clock time pass, checks messages, errors
// property values and datasets' states, and prints datasets. A program
// adds its own commands (addCommand). Used by tests and by
// `quelm-host run --script FILE`. The commands are documented in
// docs/script-driver.md.
//
// The driver installs the scripted services for its lifetime. A form shown
// modally takes the following lines until it closes, so nested dialogs are
// scripted in the order they appear. Errors that reach the application's
// exception handler are recorded (the handler installed before the driver
// still runs); a silent abort is never recorded. The first failure stops
// the script with a ScriptError naming the line.
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "platform/core/application.h"
#include "platform/core/exceptions.h"
#include "platform/ui/script_line.h"
#include "platform/ui/scripted_services.h"

namespace quelm::ui {

class Form;
class GridActions;

class ScriptDriver {
public:
    // out receives what `print` writes; log the default error reports.
    explicit ScriptDriver(std::ostream& out, std::ostream& log);
    ScriptDriver();
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    // Runs a script to its end; sourceName names it in messages. Raises
    // ScriptError ("<source> line N: ...") at the first failure; at the end,
    // errors nobody expected and answers nobody used are failures too.
    void run(std::istream& script, const std::string& sourceName = "script");
    // Runs a script file; ScriptError when it cannot be read.
    void runFile(const std::string& path);
    void runText(const std::string& text, const std::string& sourceName = "script");

    ScriptedServices& services() { return services_; }

    // A command of the program's own: the line after the command word, and
    // the stream `print` writes to. It fails the script by raising (the
    // exception's text is reported with the line number).
    using Command = std::function<void(ScriptLine& args, std::ostream& out)>;
    // Adds the command NAME (case-insensitive); quelm::Exception when a
    // command of that name exists.
    void addCommand(const std::string& name, Command command);

private:
    using Handler = void (ScriptDriver::*)(ScriptLine&);
    struct RecordedError {
        std::string text;
        int line;
    };

    std::optional<std::string> nextLine();
    void execute(const std::string& line);
    void runModal(Form& form);
    void finish();
    [[noreturn]] void fail(const std::string& message, int line = -1);
    void checkFailures();
    // Runs a user action as the event loop would: refusals fail the script,
    // other exceptions go to the application's handler.
    void perform(const std::function<void()>& action);

    Form& currentForm();
    Component& resolve(const std::string& path);
    Form& formOf(Component& component);
    void prepare(Component& component);
    GridActions& gridOf(Component& component);

    void cmdForm(ScriptLine& args);
    void cmdText(ScriptLine& args);
    void cmdClick(ScriptLine& args);
    void cmdDblClick(ScriptLine& args);
    void cmdKey(ScriptLine& args);
    void cmdRow(ScriptLine& args);
    void cmdCell(ScriptLine& args);
    void cmdTitle(ScriptLine& args);
    void cmdAnswer(ScriptLine& args);
    void cmdSearch(ScriptLine& args);
    void cmdWait(ScriptLine& args);
    void cmdExpect(ScriptLine& args);
    void cmdPrint(ScriptLine& args);
    void expectMessage(ScriptLine& args);
    void expectDatasetStatus(const std::string& what, ScriptLine& args);

    static const std::map<std::string, Handler>& commands();

    std::ostream& out_;
    std::ostream& log_;
    ScriptedServices services_;
    Application::ExceptionHandler savedHandler_;
    std::istream* in_ = nullptr;
    std::string source_ = "script";
    int lineNumber_ = 0;
    int modalDepth_ = 0;
    Form* chosen_ = nullptr;
    size_t checkedMessages_ = 0;
    size_t checkedOpened_ = 0;  // files of the document opener already checked
    std::deque<RecordedError> errors_;
    std::optional<std::string> failure_;
    std::map<std::string, Command> added_;
};

}  // namespace quelm::ui
