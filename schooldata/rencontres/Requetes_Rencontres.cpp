#include "schooldata/rencontres/Requetes_Rencontres.h"

#include <set>

#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"

namespace calvane {

TypeDomaine TRequetesRencontres::DomaineDeSession(uint32_t ASession) const {
  if (!FSessions.ArticleExiste(ASession)) return {};
  const uint32_t periode = FSessions.Donnees(ASession).NumeroPeriodeCalendrier;
  if (!FPeriodes.ArticleExiste(periode)) return {};
  return FPeriodes.Donnees(periode).DomainePeriode;
}

TypeGenreChoixClasseRencontre TRequetesRencontres::ChoixClasseDeSession(uint32_t ASession,
                                                                        bool AResoudre) const {
  if (!FSessions.ArticleExiste(ASession)) return GCCR_SelonContexte;
  const TypeSessionRencontre& session = FSessions.Donnees(ASession);
  if (!AResoudre || session.ChoixClasseRencontre != GCCR_SelonContexte)
    return session.ChoixClasseRencontre;
  if (FPeriodes.NombreArticles() > 0 &&
      session.NumeroPeriodeCalendrier != FPeriodes.PeriodeAnneeComplete())
    return GCCR_Toutes;
  return GCCR_ALaDateRencontre;
}

std::vector<uint32_t> TRequetesRencontres::ClassesDEleveDansSession(uint32_t AEleve,
                                                                    uint32_t ASession) const {
  if (!FSessions.ArticleExiste(ASession)) return {};
  TypeEnsembleCardinal classes;
  switch (ChoixClasseDeSession(ASession, true)) {
    case GCCR_ALaDateRencontre:
      classes = FRequetesEleve.ClassesDEleveALaDate(AEleve, FSessions.Donnees(ASession).Jour);
      break;
    case GCCR_Toutes:
      classes = FRequetesEleve.ClassesDEleveSurDomaine(AEleve, DomaineDeSession(ASession));
      break;
    default:
      break;
  }
  return classes.Items();
}

std::vector<uint32_t> TRequetesRencontres::RencontresDeResponsableEnSession(
    uint32_t AResponsable, uint32_t ASession) const {
  std::set<uint32_t> rencontres;
  for (uint32_t numero : FRencontresResponsables.ListeNumeros()) {
    if (!FRencontresResponsables.ArticleExiste(numero)) continue;
    const TypeRelationRencontreResponsable& relation = FRencontresResponsables.Donnees(numero);
    if (relation.NumeroResponsable != AResponsable ||
        !FRencontres.ArticleExiste(relation.NumeroRencontre))
      continue;
    if (FRencontres.Donnees(relation.NumeroRencontre).NumeroSessionRencontre == ASession)
      rencontres.insert(relation.NumeroRencontre);
  }
  return {rencontres.begin(), rencontres.end()};
}

}  // namespace calvane
