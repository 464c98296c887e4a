// Message boxes, timers on the manual clock, the silent abort, cursor, search answers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "ui_fixture.h"

namespace quelm::ui {
namespace {

using testing::UiTest;

TEST_F(UiTest, MessageBoxesAreRecordedAndAnsweredFromTheQueue) {
    // An entry holds the button to press, the text to expect and the time the user takes. An empty
    // button means the box's default, and an empty text accepts any message.
    services.messages.queue({MessageButton::No, std::string("Deseja excluir registro?"), 0});
    services.messages.queue({std::nullopt, std::nullopt, 0});
    EXPECT_EQ(messageDlg("Deseja excluir registro?", MessageKind::Confirmation, buttons::YesNo), ModalResult::No);
    // The default is a zero-based index, so 2 picks Cancel from Yes, No and Cancel.
    EXPECT_EQ(messageBox("Operação não permitida!", ".:: Advertência ::.", MessageKind::Warning,
                         buttons::YesNoCancel, 2),
              ModalResult::Cancel);  // the default button
    ASSERT_EQ(services.messages.shown().size(), 2u);
    EXPECT_EQ(services.messages.shown()[1].caption, ".:: Advertência ::.");
    EXPECT_EQ(services.messages.shown()[1].kind, MessageKind::Warning);
}

TEST_F(UiTest, AnUnexpectedMessageBoxFailsEvenWhenTheCodeSwallowsIt) {
    try {
        showMessage("Erro no filtro!");
    } catch (...) {
        // code under test that catches everything
    }
    // The queue was empty, so the box threw. The entry is recorded separately from the exception,
    // which is why the catch-all above cannot hide it.
    ASSERT_EQ(services.failures.entries().size(), 1u);
    EXPECT_NE(services.failures.entries()[0].find("Erro no filtro!"), std::string::npos);
    services.failures.clear();

    services.messages.queue({MessageButton::Ok, std::string("Expected text"), 0});
    EXPECT_THROW(showMessage("Other text"), UnexpectedInteraction);
    // The text is left open here, so the failure comes from the answer: a plain message offers no
    // Yes button.
    services.messages.queue({MessageButton::Yes, std::nullopt, 0});
    EXPECT_THROW(showMessage("Only OK here"), UnexpectedInteraction);
    EXPECT_EQ(services.failures.entries().size(), 2u);
    services.failures.clear();
}

TEST(ConsoleMessages, TheRealServiceWritesTheBoxAndAnswersDefaultOrFromInput) {
    std::istringstream none;
    std::ostringstream out;
    ConsoleMessageService quiet(none, out, false);
    // Without interaction the input is not needed and the default button, index 1, gives No. The
    // line break in the text is written as " / " to keep the box on one line.
    EXPECT_EQ(quiet.show({MessageKind::Warning, ".:: Advertência ::.", "Linha 1\r\nLinha 2", buttons::YesNo, 1}),
              ModalResult::No);
    EXPECT_EQ(out.str(), "[Warning] .:: Advertência ::.: Linha 1 / Linha 2 (Yes/No) -> No\n");

    std::istringstream answers("maybe\nyes\n");
    std::ostringstream asked;
    ConsoleMessageService interactive(answers, asked, true);
    // "maybe" names no button of this box and is passed over; "yes" is accepted in lower case.
    EXPECT_EQ(interactive.show({MessageKind::Confirmation, "", "Continuar?", buttons::YesNo, 1}), ModalResult::Yes);
}

TEST_F(UiTest, TimersFireOnTheManualClockInOrder) {
    auto form = makeForm<Form>("F_Timers");
    auto& fast = form->make<Timer>("Fast");
    auto& slow = form->make<Timer>("Slow");
    fast.setInterval(1000);
    slow.setInterval(2500);
    std::vector<std::string> log;
    fast.onTimer = [&](Component*) { log.push_back("fast@" + std::to_string(services.clock.nowMs())); };
    slow.onTimer = [&](Component*) {
        log.push_back("slow@" + std::to_string(services.clock.nowMs()));
        slow.setEnabled(false);  // one-shot
    };
    // Timers fire by due time across one long step, not one timer after the other, and the clock
    // reads the due time inside each handler. The slow timer turns itself off at 2500, and a timer
    // due exactly at the end, 3000, still fires.
    services.clock.advance(3000);
    EXPECT_EQ(log, (std::vector<std::string>{"fast@1000", "fast@2000", "slow@2500", "fast@3000"}));
    fast.setEnabled(false);
    // A disabled timer stays quiet: another ten seconds add nothing to the log.
    services.clock.advance(10000);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(UiTest, ATimerFiresWhileAMessageBoxIsOpen) {
    auto form = makeForm<Form>("F_Label");
    auto& timer = form->make<Timer>("Timer2");
    timer.setInterval(3000);
    timer.setEnabled(false);
    int ticks = 0;
    timer.onTimer = [&](Component*) {
        ++ticks;
        timer.setEnabled(false);
    };
    timer.setEnabled(true);
    services.messages.queue({MessageButton::Ok, std::nullopt, 5000});  // the user waits 5 s before OK
    // The wait moves the clock to 5000 while the box is open, which takes it past the timer's due
    // time of 3000.
    showMessage("Etiqueta não localizada!");
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(services.clock.nowMs(), 5000);
}

TEST_F(UiTest, ATimerClosesAModalMessageFormAndItsAbortStaysSilent) {
    auto message = makeForm<Form>("F_Message");
    auto& ok = create<SpeedButton>(*message, message.get(), "SpeedButton1");
    ok.onClick = [&](Component*) { message->setModalResult(ModalResult::Ok); };
    auto& timer = message->make<Timer>("Timer2");
    timer.setInterval(3000);
    timer.onTimer = [&](Component*) {
        timer.setEnabled(false);
        // The click sets the modal result before Abort throws, so the form closes even though the
        // handler ends in an exception.
        ok.click();
        Abort();  // a silent abort from a timer never reaches the handler
    };
    // One millisecond short of the interval, the timer has not fired and the form is still open
    // when its script ends.
    services.modal.expect("F_Message", [&](Form&) { services.clock.advance(2999); });
    EXPECT_THROW(message->showModal(), UnexpectedInteraction);  // not closed yet after 2999 ms
    // The failed attempt also left a recorded failure, which has to go before the second run.
    services.failures.clear();
    timer.setEnabled(true);
    services.modal.expect("F_Message", [&](Form&) { services.clock.advance(3000); });
    EXPECT_EQ(message->showModal(), ModalResult::Ok);
    EXPECT_TRUE(handled.empty());
}

TEST_F(UiTest, TheDefaultCursorComesBackAfterAFailure) {
    auto work = [] {
        ScopedCursor wait(Cursor::HourGlass);
        throw Exception("query failed");
    };
    // The guard restores the cursor while the exception unwinds. The application then passes the
    // error to the handler and returns false instead of letting it out.
    EXPECT_FALSE(application().run(work));
    EXPECT_EQ(screen().cursor(), Cursor::Default);
    EXPECT_EQ(services.cursor.history(), (std::vector<Cursor>{Cursor::HourGlass, Cursor::Default}));
    EXPECT_EQ(handled, std::vector<std::string>{"query failed"});
}

TEST_F(UiTest, SearchAnswersComeFromTheQueue) {
    // Answers are used in the order they are queued: the value first, then the cancellation. The
    // third request below finds the queue empty and throws.
    services.search.answerValue("42");
    services.search.answerCancel();
    auto first = searchService().answer({"F_PesquisaGlobal5", "select 1 from dual", "ID"});
    auto second = searchService().answer({"F_PesquisaGlobal5", "select 1 from dual", "ID"});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->value, "42");
    EXPECT_TRUE(second->cancelled);
    EXPECT_THROW(searchService().answer({"F_PesquisaGlobal5", "", ""}), UnexpectedInteraction);
    services.failures.clear();
    // The interactive service has no prepared answer and returns an empty optional, which callers
    // must tell apart from a cancelled search.
    EXPECT_FALSE(InteractiveSearchService().answer({"F_PesquisaGlobal5", "", ""}).has_value());
}

}  // namespace
}  // namespace quelm::ui
