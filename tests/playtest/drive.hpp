#pragma once

#include <iosfwd>

namespace test {

class Simulation;

// What a script can say, one command a line. Positions are pixels from the top left.
inline constexpr const char* DriveCommands = R"(  wait SECONDS
  tap X Y
  tap NAME                an object's name, a path such as ShopMediator/Buy, or a label
  drag X Y X Y SECONDS
  auto SECONDS            the automatic player takes over
  key NAME                A to Z, Space, Return, Escape, Backspace, Left ...
  type TEXT
  shot FILE.png
  list                    every visible text and every control that can be pressed
  # a comment)";

// Plays a script. A line that cannot be carried out throws, naming it.
void Drive(Simulation& game, std::istream& script, std::ostream& output);

}  // namespace test
