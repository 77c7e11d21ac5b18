#include "schooldata/rencontres/TableMrv_SessionRencontre.h"

#include <cmath>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiSessionRencontre::TXiSessionRencontre(TXiPeriodeCalendrier& APeriodes,
                                         const IParametresAnnee* AAnnee)
    : FPeriodes(APeriodes), FAnnee(AAnnee) {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexJour = CreerIndex(false, {"Jour"});
  FIndexPeriode = CreerIndex(false, {"NumeroPeriodeCalendrier"});
}

void TXiSessionRencontre::DeclarerReferencements() {
  DeclarerReferencement("NumeroPeriodeCalendrier", &FPeriodes, false);
}

void TXiSessionRencontre::InitialiserNouvelArticle(TypeSessionRencontre& AArticle) const {
  TXiMrv<TypeSessionRencontre>::InitialiserNouvelArticle(AArticle);
  TDateTime jour = std::trunc(FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant());
  if (FAnnee) {
    if (jour > FAnnee->GetDerniereDate()) jour = FAnnee->GetDerniereDate();
    if (jour < FAnnee->GetPremiereDate()) jour = FAnnee->GetPremiereDate();
  }
  AArticle.Jour = jour;
  AArticle.DebutSession = 17 * 60;
  AArticle.Duree = 120;
  AArticle.DureeRencontreParDefaut = 5;
  AArticle.NumeroPeriodeCalendrier = FPeriodes.PeriodeAnneeComplete();
}

std::vector<uint32_t> TXiSessionRencontre::SessionsDePeriodeCalendrier(uint32_t APeriode) {
  TypeSessionRencontre cle;
  cle.NumeroPeriodeCalendrier = APeriode;
  return FIndexPeriode->NumerosPourCle(cle);
}

std::string TXiSessionRencontre::LibelleDeSession(uint32_t ASession) const {
  TypeSessionRencontre session;
  LireArticleSiExistant(ASession, session);
  return session.Libelle;
}

TDateTime TXiSessionRencontre::JourDeSession(uint32_t ASession) const {
  TypeSessionRencontre session;
  LireArticle(ASession, session);
  return session.Jour;
}

bool TXiSessionRencontre::SansProfesseurAbsentDeSession(uint32_t ASession) const {
  return !ArticleExiste(ASession) || Donnees(ASession).SansProfesseurAbsent;
}

std::vector<uint32_t> TXiSessionRencontre::SessionsHorsDates(TDateTime APremier,
                                                             TDateTime ADernier) const {
  const double premier = std::floor(APremier);
  const double dernier = std::floor(ADernier);
  std::vector<uint32_t> sessions;
  for (uint32_t session : ListeNumeros()) {
    const double jour = std::floor(Donnees(session).Jour);
    if (jour < premier || jour > dernier) sessions.push_back(session);
  }
  return sessions;
}

std::unique_ptr<TXiSessionRencontre> TXiSessionRencontre::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiSessionRencontre>(TableDeBase<TXiPeriodeCalendrier>(ABase),
                                           ParametresDeBaseSiPresent<TParametresAnnee>(ABase));
}

}  // namespace calvane
