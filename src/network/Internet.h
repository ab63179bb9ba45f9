#pragma once

namespace dz {

class App;

// Tries to reach the configured web server. It blocks for up to the configured time-out, behind the activity indicator.
bool hasInternetConnection(const App& app);

} // namespace dz
