#pragma once

namespace dz {

class Runtime;
class Scope;

// The X key saves the screen into the documents folder, at the device's own resolution.
void attachScreenshotKey(Runtime& runtime, const Scope& scope);
// Prints the memory in use every ten seconds.
void startMemoryLog(Runtime& runtime, const Scope& scope);

} // namespace dz
