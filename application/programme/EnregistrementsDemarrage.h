#pragma once

namespace calvane {

// The start-up registrations of the server's units, in their start-up order: interface
// descriptions, serialisable exception and object classes, parameter classes and the other
// process-wide tables, so that what a peer sends is rebuilt as the same class and what it
// names without registration is refused. Runs once; a second call does nothing.
void EnregistrerUnitesServeur();

}  // namespace calvane
