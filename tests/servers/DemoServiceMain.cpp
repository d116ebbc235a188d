// velkor-demo-service --folder DIR [--state FILE]
//
// Starts the demo service on 127.0.0.1 (ports chosen by the system) and
// writes into DIR, which the caller made for this run only (0700):
//   cert.pem, key.pem   a certificate made for this run (127.0.0.1, one day)
//   settings.json       client settings naming the service and trusting only
//                       that certificate, with the platform stand-in signing
//                       the demo account in by itself
// Then prints "ready" and serves until SIGTERM or SIGINT. The players live in
// FILE (default $XDG_STATE_HOME/velkor/demo-accounts.json), so a player who
// chose a nickname goes straight in next time.

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "servers/DemoService.h"

namespace {

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Freer<X509, X509_free>>;
using File = std::unique_ptr<FILE, decltype(&std::fclose)>;

// A self-signed P-256 certificate for 127.0.0.1 and localhost.
bool makeCertificate(const std::string& certFile, const std::string& keyFile) {
    Key key(EVP_EC_gen("P-256"));
    Cert cert(X509_new());
    if (!key || !cert) return false;
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), static_cast<long>(std::time(nullptr)));
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 60 * 60);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert.get(), cert.get(), nullptr, nullptr, 0);
    X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    if (!san) return false;
    X509_add_ext(cert.get(), san, -1);
    X509_EXTENSION_free(san);
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return false;

    File keyOut(std::fopen(keyFile.c_str(), "w"), &std::fclose);
    File certOut(std::fopen(certFile.c_str(), "w"), &std::fclose);
    return keyOut && certOut && PEM_write_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
           PEM_write_X509(certOut.get(), cert.get());
}

std::string defaultStateFile() {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path dir = state && *state ? std::filesystem::path(state)
                                                : std::filesystem::path(home ? home : ".") / ".local/state";
    dir /= "velkor";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    ::chmod(dir.c_str(), 0700);
    return (dir / "demo-accounts.json").string();
}

volatile std::sig_atomic_t s_stop = 0;
void stop(int) { s_stop = 1; }

}  // namespace

int main(int argc, char** argv) {
    std::string folder, state;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--folder") folder = argv[i + 1];
        else if (option == "--state") state = argv[i + 1];
    }
    if (folder.empty()) {
        std::fprintf(stderr, "usage: velkor-demo-service --folder DIR [--state FILE]\n");
        return 2;
    }
    ::umask(077);
    if (state.empty()) state = defaultStateFile();
    const std::string cert = folder + "/cert.pem", key = folder + "/key.pem";
    if (!makeCertificate(cert, key)) {
        std::fprintf(stderr, "velkor-demo-service: cannot make the certificate in %s\n", folder.c_str());
        return 1;
    }

    testsrv::DemoService service(state, cert, key);
    const nlohmann::json settings = {
        {"webServiceHost", "127.0.0.1"}, {"webServicePort", service.web().port()}, {"webServiceHttps", true},
        {"webServiceCaFile", cert},      {"accountSiteHost", "127.0.0.1"},       {"accountSitePort", service.web().port()},
        {"testAccountName", testsrv::DemoService::kPlatformNick},
        {"testAccountToken", testsrv::DemoService::kToken},
        {"autoSignIn", true},            {"pushToken", "demo-push-token"},
    };
    {
        std::ofstream out(folder + "/settings.json");
        out << settings.dump(2) << '\n';
        if (!out) return 1;
    }

    // The stop signals wait blocked until sigsuspend, so none is lost
    // between the test of the flag and the wait.
    sigset_t stopSignals, others;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigprocmask(SIG_BLOCK, &stopSignals, &others);
    std::signal(SIGTERM, stop);
    std::signal(SIGINT, stop);
    std::printf("ready\n");
    std::fflush(stdout);
    while (!s_stop) sigsuspend(&others);
    return 0;
}
