// A stand-in for a program the module starts on a file (the word
// processor): it records how it was started in the file named by
// QUELM_RECORD_FILE and keeps a copy of the file it was given, so a test can
// check the arguments, the order of the runs and what each file held.
//
// Each run appends "open ARG1 ARG2 ...", copies the last argument's file to
// QUELM_RECORD_FILE + "-" + N (N counting the runs from 1), stays a moment,
// and appends "closed": a caller that waits sees the lines alternate.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    const char* record = std::getenv("QUELM_RECORD_FILE");
    if (!record) return 2;
    int runs = 1;
    {
        std::ifstream previous(record);
        for (std::string line; std::getline(previous, line);) runs += line.rfind("open", 0) == 0 ? 1 : 0;
    }
    {
        std::ofstream log(record, std::ios::app);
        log << "open";
        for (int i = 1; i < argc; ++i) log << ' ' << argv[i];
        log << '\n';
    }
    if (argc > 1) {
        std::error_code ignored;
        std::filesystem::copy_file(argv[argc - 1], std::string(record) + "-" + std::to_string(runs),
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ofstream(record, std::ios::app) << "closed\n";
    return 0;
}
