// An HTTP(S) server for integration tests, on 127.0.0.1 only with an ephemeral port, started and
// stopped by the test that owns it. It serves scripted answers (by method and path; anything not
// scripted gets 404) and records every request it receives. The HTTPS form uses a self-signed
// certificate made at start-up with the openssl tool, so clients that verify certificates refuse it.
// Link the test with kq::httplib.
#pragma once

#include <httplib.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Runs an httplib server on a thread of its own and answers from a table the test fills in. The
// constructor registers one handler for five methods, binds, starts the thread and waits up to
// five seconds for it to run; after that, requests arrive on httplib's threads while the test
// calls in from its own. The answer table, the request log and the stop flag are shared under one
// mutex. A request is logged first and looked up second, and a delayed answer waits on a condition
// variable that the destructor wakes.
extern char** environ;

namespace kqtest {

class LocalHttpServer {
public:
    struct Answer {
        // Not explicit, so a bare status such as 503 converts to an Answer. The defaults also give
        // the default constructor that operator[] on the answer map needs.
        Answer(int status = 200, std::string body = "", std::string contentType = "text/plain")
            : status(status), body(std::move(body)), contentType(std::move(contentType)) {}
        // Adds rather than replaces, so one name can be sent several times, as with Set-Cookie.
        Answer& header(std::string name, std::string value) {
            headers.emplace_back(std::move(name), std::move(value));
            return *this;
        }
        Answer& after(std::chrono::milliseconds wait) {
            delay = wait;
            return *this;
        }

        int status;
        std::string body;
        std::string contentType;
        std::vector<std::pair<std::string, std::string>> headers;
        std::chrono::milliseconds delay{0};  // held back this long before answering
    };

    struct Request {
        std::string method;
        std::string path;
        std::string query;  // the raw text after "?", empty when none
        std::string body;
        httplib::Headers headers;

        // httplib's header map compares names without regard to case. A missing header and an
        // empty one both give an empty string.
        std::string header(const std::string& name) const {
            auto it = headers.find(name);
            return it == headers.end() ? std::string() : it->second;
        }
    };

    enum class Tls { Off, SelfSigned };

    explicit LocalHttpServer(Tls tls = Tls::Off) : _tls(tls) {
        if (tls == Tls::SelfSigned) {
            // The files must exist before the next line, since SSLServer loads them in its
            // constructor.
            _makeCertificate();
            _server = std::make_unique<httplib::SSLServer>(_certPath().c_str(), _keyPath().c_str());
        } else {
            _server = std::make_unique<httplib::Server>();
        }
        auto handler = [this](const httplib::Request& req, httplib::Response& res) { _handle(req, res); };
        // The pattern takes any path, so unscripted requests also reach _handle and are recorded
        // before they get their 404.
        _server->Get(".*", handler);
        _server->Post(".*", handler);
        _server->Put(".*", handler);
        _server->Delete(".*", handler);
        _server->Patch(".*", handler);
        _server->set_keep_alive_max_count(1);  // no idle connections to wait for when stopping
        // Binding comes before the thread starts, so the port is known here and a failure can be
        // thrown to the test.
        _port = _server->bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("LocalHttpServer: cannot bind 127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        // httplib's stop() acts on a running server, so a test that ends at once must not reach
        // the destructor before the loop has started.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!_server->is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LocalHttpServer() {
        {
            // Set under the mutex: a handler that has just tested the flag and is about to sleep
            // would otherwise miss the notify.
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        _server->stop();
        // Joined before any member goes away, because the handlers use the mutex, the table and
        // the log.
        _thread.join();
        if (!_dir.empty()) std::filesystem::remove_all(_dir);
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // May be called while the server runs; a second call for the same method and path replaces the
    // first. The path is matched without its query.
    void answer(const std::string& method, const std::string& path, Answer a) {
        std::lock_guard lock(_mutex);
        _answers[{method, path}] = std::move(a);
    }

    int port() const { return _port; }
    std::string url(const std::string& path = "/") const {
        return std::string(_tls == Tls::Off ? "http" : "https") + "://127.0.0.1:" + std::to_string(_port) + path;
    }

    std::vector<Request> requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    void _handle(const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(_mutex);
        std::string query;
        // The target still holds the query, which path lacks: "/a?b=1&c=2" gives "b=1&c=2".
        auto q = req.target.find('?');
        if (q != std::string::npos) query = req.target.substr(q + 1);
        _requests.push_back({req.method, req.path, query, req.body, req.headers});
        auto it = _answers.find({req.method, req.path});
        if (it == _answers.end()) {
            res.status = 404;
            res.set_content("not scripted", "text/plain");
            return;
        }
        // A copy, because the wait below releases the mutex and answer() may then replace the
        // entry.
        Answer a = it->second;
        // Stopping ends the wait early, and the answer is then sent without the rest of its delay.
        if (a.delay.count() > 0) _wake.wait_for(lock, a.delay, [this] { return _stopping; });
        res.status = a.status;
        for (auto& [k, v] : a.headers) res.set_header(k, v);
        res.set_content(a.body, a.contentType.c_str());
    }

    std::string _certPath() const { return _dir + "/cert.pem"; }
    std::string _keyPath() const { return _dir + "/key.pem"; }

    void _makeCertificate() {
        // mkdtemp overwrites the six X characters in place, so the string holds the real directory
        // name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "kqtest-tls-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("LocalHttpServer: no temporary directory");
        _dir = pattern;
        std::string key = _keyPath(), cert = _certPath();
        std::vector<std::string> args = {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                                         "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key, "-out", cert,
                                         "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                                         "subjectAltName=IP:127.0.0.1"};
        std::vector<char*> argv;
        // These pointers lead into the strings of args, which must stay unchanged until the spawn
        // call returns.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int rc = posix_spawnp(&pid, "openssl", &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        int status = 0;
        // The order matters: pid means something only if the spawn succeeded, and status only if
        // waitpid returned that pid.
        if (rc != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("LocalHttpServer: openssl could not make a certificate");
    }

    Tls _tls;
    std::string _dir;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::map<std::pair<std::string, std::string>, Answer> _answers;
    std::vector<Request> _requests;
};

}  // namespace kqtest
