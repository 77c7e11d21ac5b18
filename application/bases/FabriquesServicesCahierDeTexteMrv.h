#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the
// homework book (entries, their categories and element links, course contents, homework,
// visas, the pupils given a homework, quiz runs, progressions with their folders, links and
// teachers, attached documents and homework models), with the descriptions of their interfaces.
// Called once at start-up.
void EnregistrerFabriquesServicesCahierDeTexteMrv();

// Registers the attached documents' factory alone, with its interfaces' descriptions: a data
// server serves their server side to its clients.
void EnregistrerFabriqueServiceDocumentJointMrv();

}  // namespace calvane
