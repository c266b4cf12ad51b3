// Placeholder until the device layer lands.
#include "engine/device/Device.h"
namespace eng {
Device::Device(Runtime& r) : runtime_(&r) {}
} // namespace eng
