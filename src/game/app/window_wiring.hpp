#pragma once

namespace game {

class MediatorFactory;

// Tells the factory which windows take services when they are created.
void WireWindows(MediatorFactory& factory);

}  // namespace game
