#pragma once
// Finds the socket that carries a request, for the one fault httplib has no
// words for: dropping a connection without sending a response. httplib
// always writes some response once a handler returns, and it does not show
// handlers their socket. Shutting the socket down from inside the handler
// makes every later write fail, so httplib gives up on the connection and
// closes it, and the client sees the connection end before any byte of a
// response.

#include <httplib.h>

namespace wardlux {

// The descriptor of `request`'s connection, or -1 when it cannot be found.
// TLS connections are found through their SSL object; plain ones by
// matching the request's local and remote ports against this process's
// open sockets.
int FindConnectionSocket(const httplib::Request& request);

// Shuts both directions of `request`'s connection; false when its socket
// could not be found.
bool ShutDownConnection(const httplib::Request& request);

// Shuts down every connected socket of this process whose local end is
// 127.0.0.1:`port`, that is every connection a listener on that port has
// accepted (a client socket of the same process has the port as its remote
// end instead). Used when stopping: a worker idling on a kept-alive
// connection otherwise waits out the keep-alive time-out.
void ShutDownConnectionsOnPort(int port);

}  // namespace wardlux
