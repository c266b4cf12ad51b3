// Placeholder until the UI layer lands.
#include "engine/ui/UiSystem.h"
namespace eng {
struct UiSystem::Impl {};
UiSystem::UiSystem(Runtime& r) : runtime_(&r) {}
UiSystem::~UiSystem() = default;
void UiSystem::dispatchPointerEvents() {}
void UiSystem::reset() {}
} // namespace eng
