// Stand-ins for the outside services (ad networks, consent, remote configuration,
// analytics sinks, daily-reward timer, prize wheel) live in this layer.
namespace services {}
