#pragma once

// The stream booklet of the demonstration's final-year class: Hugo ROCHE follows the stream
// "3e générale", whose booklet teaches mathematics as a common teaching with two competence
// items, "Chercher" and "Raisonner", fed by Marc BLANC's mathematics service of 3C; Hugo is
// evaluated on neither yet.

namespace calvane {

class TBaseXiMrv;

// Nothing without the final-year class (AjouterBrevetDemo).
void AjouterLivretFiliereDemo(TBaseXiMrv& ABase);

}  // namespace calvane
