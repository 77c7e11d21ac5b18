#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the
// record-level course service, of the local course service and of the two cancellation services
// (for a base with course tables), and those of the course facade and of the substitute facade
// (each over the list it is made for, with the number of the context). A facade does none of the
// record work itself, so one is made only where its record-level service can be reached: already in
// the list, or with a factory of its own. Elsewhere the list gets no facade, and the callers that
// find no course service do the change on the loaded tables themselves, as before. Called once at
// start-up.
void EnregistrerFabriquesFacadesCoursMrv();

}  // namespace calvane
