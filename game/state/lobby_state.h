// What the lobby screens keep from frame to frame: the names they show, and the text of the label being
// built, so a lobby frame allocates nothing once its texts have grown.
#pragma once

#include <string>
#include <vector>

namespace shell {

struct LobbyState {
    std::vector<std::string> Names;  // NetClients' names as the last frame read them
    std::string Label;
};

}  // namespace shell
