// Replaced as the core grows.
