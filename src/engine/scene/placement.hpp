#pragma once

namespace engine {

class JsonReader;
class Object;

// Sets an object's transform and rectangle from its entry in a template (see docs/templates.md).
void ReadPlacement(const JsonReader& json, Object& object);

}  // namespace engine
