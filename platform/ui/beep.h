#pragma once
// The default beep. Real implementation (TerminalBeeper): rings the terminal
// bell on standard error when it is a terminal, else does nothing. Tests and
// scripts install CountingBeeper.
namespace quelm::ui {

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

class TerminalBeeper : public Beeper {
public:
    void beep() override;
};

Beeper& beeper();
// Installs a replacement (nullptr: the real one); returns the previous replacement.
Beeper* setBeeper(Beeper* beeper);
// Sounds the default beep through the current service.
void Beep();

}  // namespace quelm::ui
