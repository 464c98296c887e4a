#pragma once
// Workstation format settings, process-wide, as the platform keeps them.
// Defaults are a Brazilian workstation: decimal ",", thousands ".", short date
// "dd/mm/yyyy", long time "hh:mm:ss". Tests pin them with ScopedFormatSettings.
#include <array>
#include <string>

namespace quelm {

struct FormatSettings {
    char decimalSeparator = ',';
    char thousandSeparator = '.';
    char dateSeparator = '/';
    char timeSeparator = ':';
    std::string shortDateFormat = "dd/mm/yyyy";
    std::string longDateFormat = "dd/mm/yyyy";
    std::string shortTimeFormat = "hh:mm";
    std::string longTimeFormat = "hh:mm:ss";
    std::string timeAMString = "";
    std::string timePMString = "";
    std::array<std::string, 12> shortMonthNames{"jan", "fev", "mar", "abr", "mai", "jun",
                                                "jul", "ago", "set", "out", "nov", "dez"};
    std::array<std::string, 12> longMonthNames{
        "janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
        "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    std::array<std::string, 7> shortDayNames{"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    std::array<std::string, 7> longDayNames{"domingo",     "segunda-feira", "terça-feira",
                                            "quarta-feira", "quinta-feira",  "sexta-feira",
                                            "sábado"};
};

// The process-wide settings (mutable: the module sets the short date format
// at load, as the platform's global does).
FormatSettings& formatSettings();

// Restores the previous settings when it goes out of scope.
class ScopedFormatSettings {
public:
    explicit ScopedFormatSettings(const FormatSettings& settings);
    ScopedFormatSettings();  // pins the Brazilian defaults
    ~ScopedFormatSettings();
    ScopedFormatSettings(const ScopedFormatSettings&) = delete;
    ScopedFormatSettings& operator=(const ScopedFormatSettings&) = delete;

private:
    FormatSettings saved_;
};

}  // namespace quelm
