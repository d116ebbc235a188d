// A stand-in for the web-view helper in the platform tests: no window, the
// same lines over stdin and stdout.
//
//   fake-webview-helper URL COOKIE_FOLDER
//
// At start it reports its arguments as "nav\tURL\tCOOKIE_FOLDER" (so a test
// sees exactly the argument vector it was given), leaves a cookie file
// "data" readable by everyone (the client narrows it), and then by URL:
//   "fake:failed"  reports "failed\t-1009" and "finished";
//   "fake:closed"  reports "closed" and ends, as a closed window does;
//   "fake:gone"    ends without a word;
//   anything else  reports "finished".
// Every "script\tJS" is answered with "nav\tJS\tscript"; "close" or the end
// of its input ends it.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "webview/HelperLine.h"

namespace {

void report(const std::string& line) {
    std::cout << line << '\n' << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string url = argv[1];
    const std::string cookies = std::string(argv[2]) + "data";
    const int fd = ::open(cookies.c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd >= 0) {
        ::fchmod(fd, 0644);
        ::close(fd);
    }
    report("nav\t" + helperline::escapePart(url) + "\t" + helperline::escapePart(argv[2]));
    if (url == "fake:gone") return 0;
    if (url == "fake:closed") {
        report("closed");
        return 0;
    }
    if (url == "fake:failed") report("failed\t-1009");
    report("finished");
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "close") return 0;
        if (line.rfind("script\t", 0) == 0) report("nav\t" + line.substr(7) + "\tscript");
    }
    return 0;
}
