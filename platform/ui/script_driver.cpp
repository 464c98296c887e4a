#include "platform/ui/script_driver.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/ui/control.h"
#include "platform/ui/dataset_printer.h"
#include "platform/ui/dataset_status.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_actions.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/menu.h"
#include "platform/ui/property.h"
#include "platform/ui/screen.h"
#include "platform/ui/table_view.h"

namespace quelm::ui {

namespace {
bool sameReading(const std::string& actual, const std::string& expected) {
    if (actual == expected) return true;
    try {
        return propertyBool(actual) == propertyBool(expected);
    } catch (const EConvertError&) {
        return false;
    }
}
}  // namespace

const std::map<std::string, ScriptDriver::Handler>& ScriptDriver::commands() {
    static const std::map<std::string, Handler> table{
        {"form", &ScriptDriver::cmdForm},     {"text", &ScriptDriver::cmdText},
        {"click", &ScriptDriver::cmdClick},   {"dblclick", &ScriptDriver::cmdDblClick},
        {"key", &ScriptDriver::cmdKey},       {"row", &ScriptDriver::cmdRow},
        {"cell", &ScriptDriver::cmdCell},     {"title", &ScriptDriver::cmdTitle},
        {"answer", &ScriptDriver::cmdAnswer}, {"search", &ScriptDriver::cmdSearch},
        {"wait", &ScriptDriver::cmdWait},     {"expect", &ScriptDriver::cmdExpect},
        {"print", &ScriptDriver::cmdPrint},
    };
    return table;
}

ScriptDriver::ScriptDriver() : ScriptDriver(std::cout, std::cerr) {}

ScriptDriver::ScriptDriver(std::ostream& out, std::ostream& log) : out_(out), log_(log) {
    savedHandler_ = application().onException;
    application().onException = [this](const std::exception& e) {
        errors_.push_back(RecordedError{e.what(), lineNumber_});
        if (savedHandler_) savedHandler_(e);
        else log_ << application().title << ": " << e.what() << '\n';
    };
    services_.modal.fallback = [this](Form& form) { runModal(form); };
}

ScriptDriver::~ScriptDriver() {
    application().onException = savedHandler_;
    services_.modal.fallback = nullptr;
}

void ScriptDriver::addCommand(const std::string& name, Command command) {
    const std::string key = LowerCase(name);
    if (commands().count(key) || added_.count(key)) throw Exception("the script command '" + name + "' exists");
    added_.emplace(key, std::move(command));
}

void ScriptDriver::runFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ScriptError("cannot read the script " + path);
    run(in, path);
}

void ScriptDriver::runText(const std::string& text, const std::string& sourceName) {
    std::istringstream in(text);
    run(in, sourceName);
}

void ScriptDriver::run(std::istream& script, const std::string& sourceName) {
    in_ = &script;
    source_ = sourceName;
    lineNumber_ = 0;
    failure_.reset();
    while (auto line = nextLine()) execute(*line);
    finish();
    in_ = nullptr;
}

std::optional<std::string> ScriptDriver::nextLine() {
    std::string line;
    while (in_ && std::getline(*in_, line)) {
        ++lineNumber_;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        return trimmed;
    }
    return std::nullopt;
}

void ScriptDriver::fail(const std::string& message, int line) {
    const std::string text = source_ + " line " + std::to_string(line < 0 ? lineNumber_ : line) + ": " + message;
    if (!failure_) failure_ = text;
    throw ScriptError(text);
}

void ScriptDriver::checkFailures() {
    if (services_.failures.empty()) return;
    const std::string first = services_.failures.entries().front();
    services_.failures.clear();
    fail(first);
}

void ScriptDriver::execute(const std::string& text) {
    if (failure_) throw ScriptError(*failure_);
    ScriptLine args(text);
    const std::string command = LowerCase(args.word());
    const auto it = commands().find(command);
    const auto added = added_.find(command);
    if (it == commands().end() && added == added_.end()) fail("unknown command '" + command + "'");
    try {
        if (it != commands().end()) (this->*(it->second))(args);
        else added->second(args, out_);
    } catch (const ScriptError& e) {
        if (failure_) throw;
        fail(e.what());
    } catch (const std::exception& e) {
        fail(e.what());
    }
    checkFailures();
    if (modalDepth_ == 0) screen().processReleases();
}

void ScriptDriver::perform(const std::function<void()>& action) {
    try {
        action();
    } catch (const ScriptError&) {
        throw;
    } catch (const UserActionRefused& e) {
        fail(e.what());
    } catch (const UnexpectedInteraction&) {
        checkFailures();
        throw;
    } catch (...) {
        application().handleException(std::current_exception());
    }
}

void ScriptDriver::runModal(Form& form) {
    ++modalDepth_;
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } guard{modalDepth_};
    while (!form.modalFinished()) {
        auto line = nextLine();
        if (!line) fail("the script ended while form " + form.name() + " is shown modally");
        execute(*line);
    }
}

void ScriptDriver::finish() {
    checkFailures();
    if (!errors_.empty()) {
        const RecordedError e = errors_.front();
        errors_.clear();
        fail("unexpected error: " + e.text, e.line);
    }
    if (int n = services_.messages.pendingAnswers())
        fail(std::to_string(n) + " message box answer(s) were not used");
    if (int n = services_.search.pendingAnswers()) fail(std::to_string(n) + " search answer(s) were not used");
    if (failure_) throw ScriptError(*failure_);
}

// ---- resolving names ----

Form& ScriptDriver::currentForm() {
    if (Form* top = screen().topModalForm()) return *top;
    if (chosen_ && screen().findForm(chosen_->name()) == chosen_ && chosen_->visible()) return *chosen_;
    if (Form* active = screen().activeForm()) return *active;
    fail("no form is shown");
}

Component& ScriptDriver::resolve(const std::string& path) {
    const auto parts = SplitString(path, '.');
    if (parts.size() == 1) {
        Form& form = currentForm();
        if (SameText(form.name(), path)) return form;
        if (Component* c = form.findComponent(path)) return *c;
        if (Form* other = screen().findForm(path)) return *other;
        if (Component* c = application().findComponent(path)) return *c;
        fail("no component '" + path + "' on form " + form.name());
    }
    if (parts.size() == 2) {
        Component* holder = screen().findForm(parts[0]);
        if (!holder) holder = application().findComponent(parts[0]);
        if (!holder) fail("no form '" + parts[0] + "'");
        if (Component* c = holder->findComponent(parts[1])) return *c;
        fail("no component '" + parts[1] + "' on " + parts[0]);
    }
    fail("'" + path + "' is not a component name");
}

Form& ScriptDriver::formOf(Component& component) {
    for (Component* c = &component; c; c = c->owner()) {
        if (auto* control = dynamic_cast<Control*>(c))
            if (Form* form = control->parentForm()) return *form;
        if (auto* form = dynamic_cast<Form*>(c)) return *form;
    }
    fail("'" + component.name() + "' is not on a form");
}

void ScriptDriver::prepare(Component& component) {
    Form& form = formOf(component);
    if (!form.visible()) fail("form " + form.name() + " is not shown");
    if (!form.acceptsInput()) {
        Form* top = screen().topModalForm();
        fail("form " + form.name() + " is behind the modal form " + (top ? top->name() : std::string("?")));
    }
    if (!form.isActive()) perform([&form] { form.activate(); });
}

GridActions& ScriptDriver::gridOf(Component& component) {
    if (auto* grid = dynamic_cast<GridControl*>(&component))
        if (TableView* view = grid->focusedView()) return *view;
    if (auto* actions = dynamic_cast<GridActions*>(&component)) return *actions;
    fail("'" + component.name() + "' is not a grid");
}

// ---- commands ----

void ScriptDriver::cmdForm(ScriptLine& args) {
    const std::string name = args.required("form name");
    args.done();
    Form* form = screen().findForm(name);
    if (!form) fail("no form '" + name + "'");
    prepare(*form);
    chosen_ = form;
}

void ScriptDriver::cmdText(ScriptLine& args) {
    Component& target = resolve(args.required("component"));
    const std::string value = args.rest();
    auto* control = dynamic_cast<Control*>(&target);
    if (!control) fail("'" + target.name() + "' does not take text");
    prepare(*control);
    perform([&] { control->userType(value); });
}

void ScriptDriver::cmdClick(ScriptLine& args) {
    Component& target = resolve(args.required("component"));
    const std::string part = args.rest();
    prepare(target);
    if (auto* control = dynamic_cast<Control*>(&target)) return perform([&] { control->userClick(part); });
    if (auto* item = dynamic_cast<MenuItem*>(&target)) return perform([&] { item->userClick(); });
    if (auto* column = dynamic_cast<GridColumn*>(&target)) {
        const int button = part.empty() ? 0 : int(StrToInt(part));
        return perform([&] {
            if (TableView* view = column->view(); view && view->site()) view->site()->setFocus();
            column->clickButton(button);
        });
    }
    fail("'" + target.name() + "' cannot be clicked");
}

void ScriptDriver::cmdDblClick(ScriptLine& args) {
    Component& target = resolve(args.required("component"));
    args.done();
    prepare(target);
    TableView* view = dynamic_cast<TableView*>(&target);
    if (auto* grid = dynamic_cast<GridControl*>(&target)) view = grid->focusedView();
    if (view) {
        if (!view->site()) fail("view " + view->name() + " is not shown in a grid");
        return perform([view] {
            view->site()->requireUsable();
            view->site()->setFocus();
            fire(view->onDblClick, view);
        });
    }
    auto* control = dynamic_cast<Control*>(&target);
    if (!control) fail("'" + target.name() + "' cannot be double-clicked");
    perform([control] {
        control->requireUsable();
        if (control->canFocus()) control->setFocus();
        control->dblClick();
    });
}

void ScriptDriver::cmdKey(ScriptLine& args) {
    Component& target = resolve(args.required("component"));
    const KeyStroke stroke = KeyStroke::parse(args.rest());
    prepare(target);
    Control* control = dynamic_cast<Control*>(&target);
    if (auto* view = dynamic_cast<TableView*>(&target)) control = view->site();
    if (!control) fail("'" + target.name() + "' cannot take keys");
    Form& form = formOf(target);
    if (control == &form) return perform([&] { form.pressKey(stroke); });
    if (!control->isWindowed()) fail("'" + target.name() + "' cannot take the focus");
    perform([&] {
        control->requireUsable();
        control->setFocus();
        form.pressKey(stroke);
    });
}

void ScriptDriver::cmdRow(ScriptLine& args) {
    Component& target = resolve(args.required("grid"));
    const std::string which = args.required("row number");
    const std::string option = LowerCase(args.word());
    args.done();
    if (!option.empty() && option != "add") fail("unknown row option '" + option + "'");
    GridActions& grid = gridOf(target);
    prepare(target);
    if (SameText(which, "new")) return perform([&] { grid.userNewRow(); });
    const auto row = TryStrToInt(which);
    if (!row || *row < 1) fail("'" + which + "' is not a row number");
    perform([&] { grid.userSelectRow(int(*row) - 1, option == "add"); });
}

void ScriptDriver::cmdCell(ScriptLine& args) {
    Component& target = resolve(args.required("grid"));
    const std::string column = args.required("column");
    const std::string value = args.rest();
    GridActions& grid = gridOf(target);
    prepare(target);
    perform([&] { grid.userEditCell(column, value); });
}

void ScriptDriver::cmdTitle(ScriptLine& args) {
    Component& target = resolve(args.required("grid"));
    const std::string column = args.rest();
    GridActions& grid = gridOf(target);
    prepare(target);
    perform([&] { grid.userClickTitle(column); });
}

void ScriptDriver::cmdAnswer(ScriptLine& args) {
    MessageAnswer answer;
    const std::string button = args.required("button");
    if (!SameText(button, "default")) answer.button = parseButton(button);
    if (!args.restIsQuoted() && !args.atEnd()) {
        ScriptLine probe = args;
        if (SameText(probe.word(), "wait")) {
            args.word();
            answer.waitMs = StrToInt(args.required("milliseconds"));
        }
    }
    if (!args.atEnd()) answer.expectedText = args.rest();
    services_.messages.queue(std::move(answer));
}

void ScriptDriver::cmdSearch(ScriptLine& args) {
    const bool quoted = args.restIsQuoted();
    const std::string value = args.rest();
    if (!quoted && SameText(value, "cancel")) services_.search.answerCancel();
    else services_.search.answerValue(value);
}

void ScriptDriver::cmdWait(ScriptLine& args) {
    const int64_t ms = StrToInt(args.required("milliseconds"));
    args.done();
    if (ms < 0) fail("cannot wait a negative time");
    perform([&] {
        services_.clock.advance(ms);
        processMessages();
    });
}

void ScriptDriver::cmdExpect(ScriptLine& args) {
    const std::string what = args.required("what to expect");
    if (SameText(what, "message")) return expectMessage(args);
    if (SameText(what, "state") || SameText(what, "pending")) return expectDatasetStatus(what, args);
    if (SameText(what, "error")) {
        const std::string text = args.rest();
        if (errors_.empty()) fail("no error was reported (expected \"" + text + "\")");
        const RecordedError e = errors_.front();
        errors_.pop_front();
        if (e.text != text) fail("the error was \"" + e.text + "\", expected \"" + text + "\"");
        return;
    }
    if (SameText(what, "opened")) {
        // The oldest file handed to the document opener and not yet checked,
        // by its name (the folder is the program's own).
        const std::string name = args.rest();
        const auto& opened = services_.opener.opened();
        if (checkedOpened_ >= opened.size()) fail("no file was opened (expected \"" + name + "\")");
        const std::string path = opened[checkedOpened_++];
        const std::string actual = path.substr(path.find_last_of('/') + 1);
        if (actual != name) fail("the file opened was \"" + actual + "\", expected \"" + name + "\"");
        return;
    }
    if (SameText(what, "cursor")) {
        const std::string name = args.rest();
        const std::string actual = screen().cursor().name();
        if (!SameText(actual, name)) fail("the screen cursor is " + actual + ", expected " + name);
        return;
    }
    const auto dot = what.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == what.size())
        fail("expect needs message, error, opened, cursor, state, pending or COMPONENT.PROPERTY, not '" + what + "'");
    Component& component = resolve(what.substr(0, dot));
    const std::string property = what.substr(dot + 1);
    const std::string expected = args.rest();
    const std::string actual = readProperty(component, property);
    if (!sameReading(actual, expected))
        fail(what + " is \"" + actual + "\", expected \"" + expected + "\"");
}

namespace {
std::string buttonList(const MessageButtons& list) {
    std::string text;
    for (MessageButton button : list) text += (text.empty() ? "" : ",") + buttonName(button);
    return text;
}
}  // namespace

// expect message [kind=KIND] [caption=CAPTION] [buttons=B1,B2] [TEXT]
void ScriptDriver::expectMessage(ScriptLine& args) {
    std::optional<std::string> kind, caption, offered;
    while (auto option = args.option({"kind", "caption", "buttons"})) {
        if (option->first == std::string("kind")) kind = option->second;
        else if (option->first == std::string("caption")) caption = option->second;
        else offered = option->second;
    }
    const bool checksText = !args.atEnd() || (!kind && !caption && !offered);
    const std::string text = args.rest();
    const auto& shown = services_.messages.shown();
    if (checkedMessages_ >= shown.size()) fail("no message box was shown (expected \"" + text + "\")");
    const MessageBox& box = shown[checkedMessages_++];
    if (checksText && box.text != text)
        fail("the message box showed \"" + box.text + "\", expected \"" + text + "\"");
    if (kind && !SameText(kindName(box.kind), *kind))
        fail("the message box \"" + box.text + "\" is of kind " + kindName(box.kind) + ", expected " + *kind);
    if (caption && box.caption != *caption)
        fail("the message box \"" + box.text + "\" has the caption \"" + box.caption + "\", expected \"" +
             *caption + "\"");
    if (offered) {
        MessageButtons expected;
        for (const std::string& name : SplitString(*offered, ',')) expected.push_back(parseButton(Trim(name)));
        if (expected != box.buttons)
            fail("the message box \"" + box.text + "\" offers " + buttonList(box.buttons) + ", expected " +
                 buttonList(expected));
    }
}

// expect state DATASET STATE / expect pending DATASET yes|no
void ScriptDriver::expectDatasetStatus(const std::string& what, ScriptLine& args) {
    Component& target = resolve(args.required("dataset"));
    const std::string expected = args.rest();
    if (expected.empty()) fail("missing the expected " + LowerCase(what));
    const std::optional<DatasetStatus> status = readDatasetStatus(target);
    if (!status) fail("'" + target.name() + "' is not a dataset");
    if (SameText(what, "state")) {
        if (!SameText(status->state, expected))
            fail(target.name() + " is in state " + status->state + ", expected " + expected);
        return;
    }
    if (status->pendingChanges != propertyBool(expected))
        fail(target.name() + (status->pendingChanges ? " holds" : " holds no") + " pending changes, expected " +
             expected);
}

void ScriptDriver::cmdPrint(ScriptLine& args) {
    Component& target = resolve(args.required("dataset"));
    args.done();
    if (!printDataset(target, out_)) fail("no printer knows the dataset '" + target.name() + "'");
}

}  // namespace quelm::ui
