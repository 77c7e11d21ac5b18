#pragma once

#include <cstdint>

#include "schooldata/parametres/TypesParametres.h"
#include "web/impression/DroitsUtilisateurBulletin.h"

// Fills the current report-card display record (CvlAffBulletin.h) for one pupil on the grading
// context's period: which services print, in which blocks, with which figures, appraisal lines
// and print-line counts. Every current row of the base it moves is put back. Main thread only.

namespace calvane {

class TBaseXiMrv;
class TCacheAffichageServices;
class TCacheMoyennesClasse;
struct TypeBulletin;
struct TypeDevoirsEleve;

// False, with nothing built, when the class has no report-card template for the period.
// AAvecNotes false builds a blank card: every service of the pupil, greyed where the options
// would leave it out. AUtilisateur, the web user the card is made for (none by default), narrows
// what he sees and says what he may enter. ACacheMoyennes, the class's passes over its pupils,
// and ACacheServices, what listing its services asks again, both shared by the cards of one
// generation; without them the card keeps its own.
bool ConstruireBulletinEleve(TBaseXiMrv& ABase, uint32_t AEleve, uint32_t AClasse, bool AAvecNotes,
                             bool AModeConseil, const TDroitsUtilisateurBulletin& AUtilisateur = {},
                             TCacheMoyennesClasse* ACacheMoyennes = nullptr,
                             TCacheAffichageServices* ACacheServices = nullptr);

// The class's card on the grading context's period, with the class's template or, without one,
// the first template: the class's figures per service, its class appraisals and absences.
void ConstruireBulletinClasse(TBaseXiMrv& ABase, uint32_t AClasse, bool AAvecNotes,
                              bool AModeConseil,
                              const TDroitsUtilisateurBulletin& AUtilisateur = {},
                              TCacheMoyennesClasse* ACacheMoyennes = nullptr,
                              TCacheAffichageServices* ACacheServices = nullptr);

// The blocks and grade lines of the current record's pupil in its class on the period. A block is
// editable when AUtilisateur may enter the service's appraisals; with the record's
// MasquerAutresAppreciations only the appraisals of his own services are loaded.
void ConstruireLignesBulletin(TBaseXiMrv& ABase, const TypeBulletin& AModele, uint32_t APeriode,
                              bool ABlanc, const TDroitsUtilisateurBulletin& AUtilisateur = {},
                              TCacheMoyennesClasse* ACacheMoyennes = nullptr,
                              TCacheAffichageServices* ACacheServices = nullptr);

// Whether the pupil's service prints with the options of its kind of line: something to show
// (a grade, or no assessment or no grade when the options keep them), an appraisal unless the
// options do without, and a coefficient unless they keep coefficients 0. ADevoirs: the service's
// assessments and the pupil's grades in them (DevoirsEleve).
bool ServiceImprimableEleve(const TypeDevoirsEleve& ADevoirs,
                            const TypeOptionsImpressionServiceBulletin& AOptions, bool ABlanc,
                            bool AAvecAppreciation, uint16_t ACoefficient);

}  // namespace calvane
