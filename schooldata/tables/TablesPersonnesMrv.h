#pragma once

// The tables of the people and teaching structure of a base (pupils and their
// reference lists, national-database mirrors, levels and MEF, teachers,
// classes, groups, guardians), registered in creation order. They come after
// the establishment, contract, subject and room tables they read.

namespace calvane {

class TCatalogueTablesMrv;

void EnregistrerTablesPersonnesMrv(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
