/*
 * Answers whether a staff member may send SMS by going from his row to his profile number, then to
 * a flag in that profile. A missing row at either step gives false.
 */
#include "schooldata/droits/AutorisationPersonnel.h"

#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

bool TAutorisationPersonnel::LaPersonneEstAutoriseeAEnvoyerSMS(TBaseXi& ABase,
                                                               uint32_t APersonnel) {
  auto& personnels = TableDeBase<TXiPersonnel>(ABase);
  auto& profils = TableDeBase<TXiAutorisationPersonnel>(ABase);
  // Must come before the row is read on the next line; the profile number found there gets the
  // same check.
  if (!personnels.ArticleExiste(APersonnel)) return false;
  const uint32_t profil = personnels.Donnees(APersonnel).NumeroAutorisation;
  // The second rubric is the web spaces'.
  return profils.ArticleExiste(profil) &&
         profils.Donnees(profil).Autorisations[1].AutAbsence.AutoriserEnvoi_SMS;
}

}  // namespace calvane
