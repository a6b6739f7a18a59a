#pragma once

namespace kelvane {

/// How far the login to the game server has come.
enum class ConnectionStatus {
    /// A remote call has failed; the next trigger starts over.
    ERROR = -1,
    NONE = 0,
    /// A step of the login has failed; the next trigger starts over.
    DISCONNECTED = 1,
    /// The saved player's authentication has been sent.
    AUTHENTICATE = 2,
    /// A player is logged in, and the game initialisation has been sent.
    INITING = 3,
    /// Only now do changes of the account go to the server.
    ONLINE = 4,
};

}  // namespace kelvane
