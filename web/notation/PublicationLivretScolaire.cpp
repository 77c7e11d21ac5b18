/*
 * Finds the period that closes the class's year, looks up the class's settings for it and turns
 * their publication flag and date into a message; an empty string means the booklet may be shown.
 */
#include "web/notation/PublicationLivretScolaire.h"

#include <cmath>

#include "foundation/texte/Format.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::string MessagePublicationLivretScolaire(TBaseXiMrv& ABase, uint32_t AClasse,
                                             TDateTime AMaintenant) {
  const TypeGenreNotation rythme = TableDeBase<TXiClasse>(ABase).GenreNotation(AClasse);
  // A rhythm that is neither of the two named falls to PeriodeContinue, so the lookup below has a
  // period to ask for in each case.
  const TypePeriodeNotationOfficielle cloture = rythme == Trimestrielle  ? TroisiemeTrimestre
                                                : rythme == Semestrielle ? SecondSemestre
                                                                         : PeriodeContinue;
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  const uint32_t relation = relations.ChercherParClasseEtPeriode(
      AClasse, TableDeBase<TXiPeriodeNotation>(ABase).GetPeriodePredefinie(cloture));
  if (relation == 0) return {};
  const TypeRelationPeriodeNotationClasse& publication = relations.Donnees(relation);
  // Both sides are compared as whole days: a card dated the 12th at 14:00 opens from midnight on
  // the 12th.
  const TDateTime aujourdhui =
      ParametresDeBase<TParametresAnnee>(ABase).DateBorneeDansAnnee(std::floor(AMaintenant));
  if (publication.BulletinPublie && aujourdhui >= std::floor(publication.DatePublicationBulletin))
    return {};
  // Tested before the dated message, so a date is printed only for a card marked as published.
  if (!publication.BulletinPublie) return "Le livret scolaire n'est pas publié pour cette classe";
  return Formater("Le livret scolaire sera publié à partir du %0:s.",
                  {FormaterDate("dd/mm/yy", publication.DatePublicationBulletin)});
}

}  // namespace calvane
