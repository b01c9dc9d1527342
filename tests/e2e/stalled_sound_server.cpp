// stalled_sound_server SOCKET: listens on a unix socket as a sound server would, takes every
// connection and never answers, as a server that has stopped does. Runs until it is killed.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2 || std::strlen(argv[1]) >= sizeof(sockaddr_un::sun_path)) {
        std::fprintf(stderr, "usage: stalled_sound_server SOCKET\n");
        return 2;
    }
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(argv[1]) >= sizeof(address.sun_path)) {
        return 2;
    }
    std::memcpy(address.sun_path, argv[1], std::strlen(argv[1]) + 1);
    unlink(argv[1]);
    if (listener < 0 || bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener, 64) != 0) {
        std::perror("stalled_sound_server");
        return 1;
    }
    std::vector<int> held;  // open, and never read from
    for (;;) {
        const int connection = accept(listener, nullptr, nullptr);
        if (connection >= 0) {
            held.push_back(connection);
        }
    }
}
