// Start-up as a player waits for it: from exec to the first frame on the screen, for the game and
// for a bare window of the same size with the same Qt modules linked, run in turns on an X server.
// The first frame is the first drawing the X server reports (DAMAGE) inside a window the program
// mapped; each program is killed once it is seen.
#include "storage/puzzle_files.h"

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Thrown on a failure, so that the X server, the program under test and the folders are cleaned
// up on the way out.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& why)
{
    throw Failure(why);
}

// The X server and the program under test, for an interrupt to end them too.
volatile pid_t serverPid = -1;
volatile pid_t childPid = -1;

extern "C" void interrupted(int signal)
{
    for (const pid_t pid : {childPid, serverPid}) {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
        }
    }
    ::_exit(128 + signal);
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Options {
    int rounds = 25;
    int warmup = 3;
    std::string display;  // empty: a private Xvfb
    std::string game = TALVORIA_GAME;
};

const char* const kUsage =
    "usage: talvoria_startup_bench [--rounds N] [--warmup N] [--display :N] [--game PROGRAM]\n"
    "Times the game (the one built beside this, or PROGRAM) and a bare window of the size of its\n"
    "first frame from exec to that frame, in turns, on a private Xvfb (or on the X server given,\n"
    "which should have no window manager: a window manager's frame would count as the program's),\n"
    "and prints the medians and their ratio.\n";

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (arg == "--rounds" && hasValue) {
            options.rounds = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--warmup" && hasValue) {
            options.warmup = std::max(0, std::atoi(argv[++i]));
        } else if (arg == "--display" && hasValue) {
            options.display = argv[++i];
        } else if (arg == "--game" && hasValue) {
            options.game = fs::absolute(argv[++i]).string();
        } else {
            std::fputs(kUsage, stderr);
            std::exit(2);
        }
    }
    return options;
}

// A child process, killed and reaped when it goes out of scope unless reaped before.
class Child {
public:
    Child(const std::string& program, const std::vector<std::string>& args, const std::vector<std::string>& env,
          const fs::path& folder)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        std::vector<char*> envp;
        envp.reserve(env.size());
        for (const std::string& entry : env) {
            envp.push_back(const_cast<char*>(entry.c_str()));
        }
        envp.push_back(nullptr);
        const int error = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            fail("cannot start " + program + ": " + std::strerror(error));
        }
        childPid = m_pid;
    }
    ~Child() { stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Kills and reaps the child; its peak resident size in KiB.
    long stop()
    {
        if (m_pid <= 0) {
            return -1;
        }
        ::kill(m_pid, SIGKILL);
        int status = 0;
        rusage usage{};
        while (::wait4(m_pid, &status, 0, &usage) < 0 && errno == EINTR) {
        }
        m_pid = -1;
        childPid = -1;
        return usage.ru_maxrss;
    }
    // Whether the child has ended by itself.
    bool ended()
    {
        int status = 0;
        if (m_pid > 0 && ::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            childPid = -1;
            return true;
        }
        return false;
    }

private:
    pid_t m_pid = -1;
};

// A private X server: Xvfb on the first free display, which it names on a pipe.
class PrivateServer {
public:
    PrivateServer()
    {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0) {
            fail("cannot make a pipe");
        }
        const std::string fd = std::to_string(pipe[1]);
        // The write end must stay open across exec; it is the one descriptor the server inherits.
        ::fcntl(pipe[1], F_SETFD, 0);
        std::vector<char*> argv;
        std::vector<std::string> args{"Xvfb",         "-displayfd", fd,    "-screen", "0",
                                      "1920x1080x24", "-nolisten",  "tcp", "-noreset"};
        argv.reserve(args.size());
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (const int standard : {0, 1, 2}) {
            posix_spawn_file_actions_addopen(&actions, standard, "/dev/null", standard == 0 ? O_RDONLY : O_WRONLY, 0);
        }
        const int error = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        if (error != 0) {
            fail(std::string("cannot start Xvfb (the xvfb package): ") + std::strerror(error));
        }
        serverPid = m_pid;
        std::string number;
        char c = 0;
        while (::read(pipe[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        ::close(pipe[0]);
        if (number.empty()) {
            stop();
            fail("Xvfb did not name its display");
        }
        m_display = ":" + number;
    }
    ~PrivateServer() { stop(); }
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;

    const std::string& display() const { return m_display; }

private:
    void stop()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
        m_pid = -1;
        serverPid = -1;
    }

    pid_t m_pid = -1;
    std::string m_display;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool mapped = false;

    bool overlaps(const xcb_rectangle_t& r) const
    {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
};

struct Frame {
    double ms;
    int width;
    int height;
};

// The X server's screen as seen from outside: the top-level windows, and every drawing on the
// screen reported as a damaged rectangle of the root window.
class Screen {
public:
    explicit Screen(const std::string& display)
    {
        int screenNumber = 0;
        m_connection = xcb_connect(display.c_str(), &screenNumber);
        if (xcb_connection_has_error(m_connection)) {
            fail("cannot connect to the X server " + display);
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber; ++i) {
            xcb_screen_next(&screens);
        }
        m_root = screens.data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present) {
            fail("the X server has no DAMAGE extension");
        }
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            m_connection, xcb_damage_query_version(m_connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        const xcb_damage_damage_t damageId = xcb_generate_id(m_connection);
        xcb_damage_create(m_connection, damageId, m_root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        sync();
    }
    ~Screen() { xcb_disconnect(m_connection); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Waits for the first drawing inside a window mapped after `start`, for at most `timeout`.
    std::optional<Frame> firstFrame(Clock::time_point start, Child& child, std::chrono::milliseconds timeout)
    {
        while (Clock::now() - start < timeout) {
            // Whether the child had ended before the events were read: a frame it drew still counts.
            const bool ended = child.ended();
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> held(event, &std::free);
                if (std::optional<Frame> frame = take(*event)) {
                    frame->ms = msSince(start);
                    return frame;
                }
            }
            if (xcb_connection_has_error(m_connection)) {
                fail("the connection to the X server broke");
            }
            if (ended) {
                return std::nullopt;
            }
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            ::poll(&fd, 1, 5);
        }
        return std::nullopt;
    }

    // Once a program is gone: waits until its windows are destroyed and the screen has been quiet
    // for a moment, so that its repainting is not taken for the next program's frame.
    void settle()
    {
        const Clock::time_point start = Clock::now();
        Clock::time_point lastEvent = start;
        while (Clock::now() - start < std::chrono::seconds(5)) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> held(event, &std::free);
                take(*event);
                lastEvent = Clock::now();
            }
            if (m_windows.empty() && Clock::now() - lastEvent > std::chrono::milliseconds(50)) {
                return;
            }
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            ::poll(&fd, 1, 5);
        }
    }

private:
    void sync() { std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    // Follows the top-level windows; a frame is drawing inside a mapped one.
    std::optional<Frame> take(const xcb_generic_event_t& event)
    {
        const int type = event.response_type & 0x7f;
        if (type == m_damageEvent) {
            const auto& damage = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
            for (const auto& [id, window] : m_windows) {
                if (window.mapped && window.overlaps(damage.area)) {
                    return Frame{0, window.width, window.height};
                }
            }
            return std::nullopt;
        }
        switch (type) {
        case XCB_CREATE_NOTIFY: {
            const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            if (created.parent == m_root) {
                m_windows[created.window] = Rect{created.x, created.y, created.width, created.height, false};
            }
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto& configured = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
            if (auto found = m_windows.find(configured.window); found != m_windows.end()) {
                found->second.x = configured.x;
                found->second.y = configured.y;
                found->second.width = configured.width;
                found->second.height = configured.height;
            }
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            if (auto found = m_windows.find(mapped.window); found != m_windows.end()) {
                found->second.mapped = true;
            }
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto& unmapped = reinterpret_cast<const xcb_unmap_notify_event_t&>(event);
            if (auto found = m_windows.find(unmapped.window); found != m_windows.end()) {
                found->second.mapped = false;
            }
            break;
        }
        case XCB_DESTROY_NOTIFY:
            m_windows.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
            break;
        default: break;
        }
        return std::nullopt;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    int m_damageEvent = 0;
    std::map<xcb_window_t, Rect> m_windows;
};

struct Program {
    const char* name;
    std::string path;
    std::vector<std::string> args;
    std::vector<double> ms;
    std::vector<long> peakKb;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The environment of every program: the display, the X platform, and config and data folders of
// their own.
std::vector<std::string> childEnvironment(const std::string& display, const fs::path& home)
{
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = text.substr(0, text.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" && name != "XDG_CONFIG_HOME" &&
            name != "XDG_DATA_HOME") {
            env.emplace_back(text);
        }
    }
    env.push_back("DISPLAY=" + display);
    env.emplace_back("QT_QPA_PLATFORM=xcb");
    env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
    env.push_back("XDG_DATA_HOME=" + (home / "data").string());
    return env;
}

// One start-up: the time to the first frame, its window, and the program's peak resident size.
std::pair<Frame, long> startUp(Screen& screen, const Program& program, const std::vector<std::string>& env,
                               const fs::path& folder)
{
    const Clock::time_point start = Clock::now();
    Child child(program.path, program.args, env, folder);
    const std::optional<Frame> frame = screen.firstFrame(start, child, std::chrono::seconds(20));
    if (!frame) {
        fail(std::string(program.name) + " showed no frame within 20 s (" + program.path + ")");
    }
    const long peakKb = child.stop();
    screen.settle();
    return {*frame, peakKb};
}

int run(const Options& options)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, interrupted);
    }
    std::unique_ptr<PrivateServer> server;
    std::string display = options.display;
    if (display.empty()) {
        server = std::make_unique<PrivateServer>();
        display = server->display();
    }
    Screen screen(display);

    // A puzzle folder as a player's: both lists present.
    char pattern[] = "/tmp/talvoria-startup-XXXXXX";
    if (!::mkdtemp(pattern)) {
        fail("cannot make a temporary folder");
    }
    const fs::path home = pattern;
    struct Remove {
        fs::path path;
        ~Remove() { fs::remove_all(path); }
    } removeHome{home};
    const fs::path folder = home / "puzzles";
    fs::create_directories(folder);
    fs::create_directories(home / "config");
    fs::create_directories(home / "data");
    {
        talvoria::storage::PuzzleFiles files(folder);
        for (const char* phrase : {"A QUIET WALK IN THE PINE FOREST", "TIME FLIES", "SPRING RAIN"}) {
            files.append(talvoria::storage::PuzzleList::Regular, phrase);
        }
        files.append(talvoria::storage::PuzzleList::Bonus, "NEW LEAF");
    }
    const std::vector<std::string> env = childEnvironment(display, home);

    Program game{"game", options.game, {}, {}, {}};
    Program bare{"bare window", TALVORIA_BARE_WINDOW, {}, {}, {}};
    // The bare window takes the size of the game's first frame (its name prompt).
    const Frame first = startUp(screen, game, env, folder).first;
    bare.args = {std::to_string(first.width) + "x" + std::to_string(first.height)};
    for (int i = 1; i < options.warmup; ++i) {
        startUp(screen, game, env, folder);
    }
    for (int i = 0; i < options.warmup; ++i) {
        startUp(screen, bare, env, folder);
    }

    // In turns, each program first in every other round, so that a drift of the machine weighs
    // on both alike.
    for (int round = 0; round < options.rounds; ++round) {
        for (Program* program : round % 2 == 0 ? std::array{&game, &bare} : std::array{&bare, &game}) {
            const auto [frame, peakKb] = startUp(screen, *program, env, folder);
            program->ms.push_back(frame.ms);
            program->peakKb.push_back(peakKb);
        }
    }

    std::printf("exec to first frame, %d rounds in turns on %s (first frame %dx%d)\n", options.rounds, display.c_str(),
                first.width, first.height);
    std::printf("%-12s %10s %10s %10s %14s\n", "", "median ms", "min ms", "max ms", "peak RSS KiB");
    for (const Program* program : {&game, &bare}) {
        std::vector<double> peaks(program->peakKb.begin(), program->peakKb.end());
        std::printf("%-12s %10.1f %10.1f %10.1f %14.0f\n", program->name, median(program->ms),
                    *std::min_element(program->ms.begin(), program->ms.end()),
                    *std::max_element(program->ms.begin(), program->ms.end()), median(peaks));
    }
    std::printf("ratio of the medians, game / bare window: %.3f\n", median(game.ms) / median(bare.ms));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        return run(parse(argc, argv));
    } catch (const Failure& failure) {
        std::fprintf(stderr, "talvoria_startup_bench: %s\n", failure.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "talvoria_startup_bench: %s\n", error.what());
        return 1;
    }
}
