#pragma once

/// From now on SIGTERM, SIGINT and the closing of the terminal end the application's event loop,
/// so that everything is closed in order.
void quitOnStopSignals();
