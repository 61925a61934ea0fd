#pragma once

/// From now on SIGTERM and SIGINT end the application's event loop, so that everything is closed
/// in order.
void quitOnStopSignals();
