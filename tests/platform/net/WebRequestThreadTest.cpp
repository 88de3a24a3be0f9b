#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/net/WebRequest.h"
#include "platform/net/WebRequestWorker.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/MainThread.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/LogCapture.h"

using namespace platform;
namespace fs = std::filesystem;

#if defined(__SANITIZE_THREAD__)
// The test server's library is a prebuilt one that ThreadSanitizer cannot see into: the atomics inside it
// are invisible, so it reports races between the server's own worker threads. None of them is ours.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }
#endif

namespace {

// A 3 x 2 PNG: red, green, blue over three white pixels, the top-left one half transparent.
std::string SmallPng(const std::string& folder) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    const uint8_t pixels[] = {255, 0,   0,   128, 0,   255, 0,   255, 0,   0,   255, 255,
                              255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    for (std::ptrdiff_t y = 0; y < 2; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, pixels + y * 12, 12);
    std::string file = folder + "/small.png";
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);  // the test server is local whatever the machine's proxy
        Runtime::Reset();
        char pattern[] = "/tmp/webrequest-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        png = SmallPng(folder);
        ASSERT_FALSE(png.empty());

        server.Get("/hello",
                   [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(slowMutex);
            slowReleased.wait_for(lock, std::chrono::seconds(5), [this] { return releaseSlow; });
            res.set_content("late", "text/plain");
        });
        // Longer than any request's default time-out.
        server.Get("/stalled", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(slowMutex);
            slowReleased.wait_for(lock, std::chrono::seconds(30), [this] { return releaseSlow; });
            res.set_content("very late", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(size_t{64} * 1024, 'b'), "application/octet-stream");
        });
        // No length announced: the cap has to stop the transfer as the bytes arrive.
        server.Get("/big-stream", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                std::string chunk(4096, 's');
                if (offset >= size_t{64} * 1024) {
                    sink.done();
                    return true;
                }
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server.Get("/to-hello", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server.Get("/to-file", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file://" + folder + "/secret.txt");
        });
        server.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        server.Get("/small.png",
                   [this](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
        server.Get("/not-a-picture.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>no picture here</html>", "image/png");
        });
        // Enough server threads for every request of a test at once, kept-alive connections included.
        server.new_task_queue = [] { return new httplib::ThreadPool(32); };
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        listener = std::thread([this] { server.listen_after_bind(); });
        std::ofstream(folder + "/secret.txt") << "local secret";
        std::ofstream(folder + "/hello.txt") << "file contents";
        ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
        ASSERT_EQ(mkfifo((folder + "/named pipe").c_str(), 0600), 0);
    }

    void TearDown() override {
        {
            std::lock_guard lock(slowMutex);
            releaseSlow = true;
        }
        slowReleased.notify_all();
        WebRequest::Shutdown();
        MainThread::RunPending();
        server.stop();
        listener.join();
        fs::remove_all(folder);
        Runtime::Reset();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // Requests, lets the download thread finish, and checks that the answer waits for the main thread.
    WebResponse Fetch(const std::string& url, const WebRequest::Options& options = {}) {
        WebResponse result;
        int calls = 0;
        WebRequest::Get(url, options, [&](const WebResponse& response) {
            EXPECT_TRUE(MainThread::IsMainThread());
            result = response;
            ++calls;
        });
        WebRequest::Shutdown();
        EXPECT_EQ(calls, 0) << "answered before the frame loop ran the queue";
        MainThread::RunPending();
        EXPECT_EQ(calls, 1);
        return result;
    }

    std::string folder;
    std::string png;
    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::mutex slowMutex;
    std::condition_variable slowReleased;
    bool releaseSlow = false;
};

struct FetchCase {
    const char* name;
    std::string url;
    WebRequest::Options options;
    bool ok;
    long status;
    std::string body;
    std::string errorHas;  // part of the error line ("" when ok)
};

TEST_F(WebRequestTest, AnswersEveryKindOfOutcomeOnTheMainThread) {
    WebRequest::Options shortTimeout;
    shortTimeout.timeoutMs = 200;
    WebRequest::Options smallCap;
    smallCap.maxBytes = 1024;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const FetchCase cases[] = {
        {"http success", Url("/hello"), {}, true, 200, "hello", ""},
        {"http 404 keeps the body", Url("/missing"), {}, false, 404, "no such page", "HTTP status 404"},
        {"redirect followed", Url("/to-hello"), {}, true, 200, "hello", ""},
        {"redirect to a local file refused", Url("/to-file"), {}, false, 302, "", "redirected to a scheme"},
        {"redirect loop stops", Url("/loop"), {}, false, 302, "", "redirect"},
        {"time-out", Url("/slow"), shortTimeout, false, 0, "", "timed out after 200 ms"},
        {"announced body over the cap", Url("/big"), smallCap, false, 200, "", "larger than the 1 KiB cap"},
        {"streamed body over the cap", Url("/big-stream"), smallCap, false, 200, "", "larger than the 1 KiB cap"},
        {"file", "file://" + folder + "/hello.txt", {}, true, 0, "file contents", ""},
        {"missing file", "file://" + folder + "/absent.txt", {}, false, 0, "", folder + "/absent.txt"},
        {"file on localhost", "file://localhost" + folder + "/hello.txt", {}, true, 0, "file contents", ""},
        // Nothing but a regular file is read: opening a FIFO waits for a writer, a device may never end.
        {"FIFO", "file://" + folder + "/pipe", {}, false, 0, "", "not a regular file"},
        {"FIFO named in escapes", "file://" + folder + "/named%20pipe", {}, false, 0, "", "not a regular file"},
        {"directory", "file://" + folder, {}, false, 0, "", "not a regular file"},
        {"device", "file:///dev/zero", {}, false, 0, "", "not a regular file"},
        {"a pipe, as standard input may be",
         "file:///dev/fd/" + std::to_string(pipeEnds[0]),
         {},
         false,
         0,
         "",
         "not a regular file"},
        {"nothing listening", "http://127.0.0.1:1/", {}, false, 0, "", "127.0.0.1"},
        {"password kept out of the error",
         "http://player:hunter2@127.0.0.1:" + std::to_string(port) + "/missing",
         {},
         false,
         404,
         "no such page",
         "GET http://127.0.0.1:"},
        {"ftp refused", "ftp://127.0.0.1/file", {}, false, 0, "", "scheme ftp is not allowed"},
        {"script refused", "javascript:alert(1)", {}, false, 0, "", "scheme javascript is not allowed"},
        {"no scheme", "127.0.0.1/hello", {}, false, 0, "", "scheme"},
    };
    for (const FetchCase& c : cases) {
        SCOPED_TRACE(c.name);
        WebResponse response = Fetch(c.url, c.options);
        EXPECT_EQ(response.ok, c.ok) << response.error;
        EXPECT_EQ(response.status, c.status);
        if (!c.body.empty() || c.ok) {
            EXPECT_EQ(response.text(), c.body);
        }
        if (c.ok) {
            EXPECT_EQ(response.error, "");
        } else {
            EXPECT_NE(response.error.find(c.errorHas), std::string::npos) << response.error;
            EXPECT_EQ(response.error.find('\n'), std::string::npos) << response.error;
            EXPECT_EQ(response.error.find("hunter2"), std::string::npos) << response.error;
        }
        EXPECT_EQ(response.text().find("local secret"), std::string::npos);
    }
    close(pipeEnds[0]);
    close(pipeEnds[1]);
}

TEST_F(WebRequestTest, ManyRequestsAtOnceEachAnswerOnce) {
    constexpr int kRequests = 24;
    std::vector<int> answers(kRequests, 0);
    int good = 0;
    for (int i = 0; i < kRequests; ++i) {
        std::string url = i % 3 == 0 ? Url("/missing") : i % 3 == 1 ? Url("/hello") : "file://" + folder + "/hello.txt";
        WebRequest::Get(url, [&, i](const WebResponse& response) {
            ++answers[i];
            good += response.ok;
        });
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int answered = 0;
    while (answered < kRequests && std::chrono::steady_clock::now() < deadline) {
        answered += MainThread::RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(answered, kRequests);
    for (int i = 0; i < kRequests; ++i) EXPECT_EQ(answers[i], 1) << i;
    EXPECT_EQ(good, kRequests * 2 / 3);
}

TEST_F(WebRequestTest, PicturesDecodeAndOtherBytesGiveNoTexture) {
    struct Case {
        std::string url;
        bool decodes;
    };
    const Case cases[] = {{Url("/small.png"), true},
                          {"file://" + folder + "/small.png", true},
                          {Url("/not-a-picture.png"), false},
                          {Url("/missing"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        LogCapture log;
        std::shared_ptr<Texture> texture;
        WebResponse result;
        int calls = 0;
        WebRequest::GetTexture(c.url, [&](const WebResponse& response, std::shared_ptr<Texture> picture) {
            EXPECT_TRUE(MainThread::IsMainThread());
            result = response;
            texture = std::move(picture);
            ++calls;
        });
        WebRequest::Shutdown();
        EXPECT_EQ(calls, 0);
        MainThread::RunPending();
        ASSERT_EQ(calls, 1);
        EXPECT_EQ(result.ok, c.decodes) << result.error;
        if (c.decodes) {
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->width(), 3);
            EXPECT_EQ(texture->height(), 2);
            EXPECT_EQ(texture->PixelAt(0, 0), 0xFF000080u);
            EXPECT_EQ(texture->PixelAt(2, 0), 0x0000FFFFu);
            EXPECT_EQ(texture->PixelAt(1, 1), 0xFFFFFFFFu);
        } else {
            EXPECT_EQ(texture, nullptr);
            EXPECT_FALSE(result.error.empty());
        }
    }
}

// A request made for an object answers only while that object exists.
TEST_F(WebRequestTest, AnswersOfAnOwnerThatIsGoneAreDropped) {
    for (bool picture : {false, true}) {
        for (bool destroyOwner : {false, true}) {
            SCOPED_TRACE(std::string(picture ? "GetTexture" : "Get") +
                         (destroyOwner ? ", owner destroyed" : ", owner alive"));
            SceneObject* owner = SceneObject::Create("Banner");
            int calls = 0;
            if (picture) {
                WebRequest::GetTexture(Url("/small.png"), owner,
                                       [&](const WebResponse&, const std::shared_ptr<Texture>&) { ++calls; });
            } else {
                WebRequest::Get(Url("/hello"), owner, [&](const WebResponse&) { ++calls; });
            }
            if (destroyOwner) Destroy(owner);  // before the transfer has finished
            WebRequest::Shutdown();
            EXPECT_EQ(MainThread::RunPending(), destroyOwner ? 0 : 1);
            EXPECT_EQ(calls, destroyOwner ? 0 : 1);
        }
    }
}

// A reset does not wait for a transfer that is still going, and its answer never comes.
TEST_F(WebRequestTest, ResetStopsTheDownloadThreadWithoutWaiting) {
    int calls = 0;
    WebRequest::Get(Url("/slow"), [&](const WebResponse&) { ++calls; });  // the server holds it for 5 s
    WebRequest::Get("file://" + folder + "/hello.txt", [&](const WebResponse&) { ++calls; });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the file answer is waiting by now
    auto started = std::chrono::steady_clock::now();
    Runtime::Reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    WebRequest::Shutdown();
    EXPECT_EQ(MainThread::RunPending(), 0);
    EXPECT_EQ(calls, 0);

    EXPECT_TRUE(Fetch(Url("/hello")).ok) << "the next request starts the thread again";
}

// Shutdown finishes what is queued, and the next request starts the thread again.
TEST_F(WebRequestTest, ShutdownWaitsForQueuedWorkAndTheThreadRestarts) {
    WebRequest::Shutdown();  // nothing running: returns at once
    int answered = 0;
    for (int round = 0; round < 3; ++round) {
        WebRequest::Get(Url("/hello"), [&](const WebResponse& response) { answered += response.ok; });
        WebRequest::Get("file://" + folder + "/hello.txt",
                        [&](const WebResponse& response) { answered += response.ok; });
        WebRequest::Shutdown();
        EXPECT_EQ(MainThread::RunPending(), 2);
    }
    EXPECT_EQ(answered, 6);
}

// Shutdown waits for what is in flight, but not for long: a transfer still going after that ends with
// an error answer instead of holding the game (at quit, for instance) until it times out.
TEST_F(WebRequestTest, ShutdownEndsASlowTransferAfterABoundedWait) {
    WebResponse answer;
    int calls = 0;
    WebRequest::Get(Url("/stalled"), [&](const WebResponse& response) {
        answer = response;
        ++calls;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // under way by now
    auto started = std::chrono::steady_clock::now();
    WebRequest::Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
    MainThread::RunPending();
    ASSERT_EQ(calls, 1);
    EXPECT_FALSE(answer.ok);
    EXPECT_NE(answer.error.find("cancelled"), std::string::npos) << answer.error;
}

// A download thread that does not come back (held in a system call; here, in a callback that blocks)
// is left behind after a bounded wait; requests meanwhile answer with an error, and once it has ended
// the next request starts a fresh one.
TEST_F(WebRequestTest, AStuckDownloadThreadIsLeftBehind) {
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    WebRequestWorker::Instance().Submit({"file://" + folder + "/hello.txt", WebRequest::Options{}, [&](WebResponse&&) {
                                             std::unique_lock lock(mutex);
                                             released.wait_for(lock, std::chrono::seconds(10), [&] { return release; });
                                         }});
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the thread is held by now
    LogCapture log;
    auto started = std::chrono::steady_clock::now();
    Runtime::Reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
    EXPECT_EQ(log.Count(LogCapture::Level::Error, "did not stop"), 1);

    WebResponse meanwhile = Fetch("file://" + folder + "/hello.txt");
    EXPECT_FALSE(meanwhile.ok);
    EXPECT_NE(meanwhile.error.find("still stopping"), std::string::npos) << meanwhile.error;

    {
        std::lock_guard lock(mutex);
        release = true;
    }
    released.notify_all();
    bool recovered = false;
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         !recovered && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
        recovered = Fetch("file://" + folder + "/hello.txt").ok;
    }
    EXPECT_TRUE(recovered);
}

}  // namespace
