// The game's own components live in this layer, one class per behaviour.
namespace game {}
