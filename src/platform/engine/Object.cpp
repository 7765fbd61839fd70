/*
 * Gives each object its own token, which Ref watches through a weak pointer.
 */
#include "platform/engine/Object.h"

namespace Tarvo {

Object::Object() : life_(std::make_shared<char>(1)) {}
Object::~Object() = default;

}  // namespace Tarvo
