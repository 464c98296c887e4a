#pragma once
// quelm-host print: runs one print export of the module as the host does and
// writes what was printed.
//
//   quelm-host print --db FILE --export NAME [--company N] [--orders N,N...]
//                    [--load-list N] [--certificate-number N]
//                    [--document-kind 0|1|2] [--set CONTROL=VALUE ...]
//                    [--language 1|2|3] --out DIR
//
// Writes DIR/<component>-page-NNN.txt (the text grid of each page),
// DIR/print.prn (the ESC/P printer job) and DIR/print.pdf (the preview), in
// place of the page files of an earlier print there, and shows the text
// pages on standard output. Exit status: 0 printed; 1 the print failed or
// was refused, or its files could not be written (the message on standard
// error; nothing is written or shown, and DIR stays as it was); 2 a
// command-line error.

namespace quelm::host {

// The lines of the print command in the program's usage text.
extern const char* const kPrintUsage;

// Runs the command; argv[1] is "print". The module is found as quelm-host
// finds it ($QUELM_MODULE, then beside the program). Returns the exit status;
// never throws.
int runPrintCommand(int argc, char** argv);

}  // namespace quelm::host
