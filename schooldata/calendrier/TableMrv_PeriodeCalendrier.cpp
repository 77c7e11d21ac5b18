/*
 * Indexes the periods by weeks, name and origin, and finds them or unites their weeks. The
 * whole-year period is known by a number kept beside the rows, so emptying the table has to clear
 * both. New rows start as open user periods in the default colour.
 */
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"

namespace calvane {

TXiPeriodeCalendrier::TXiPeriodeCalendrier() {
  // Uniqueness bears on the pair: two periods may share their weeks or their name, but not both.
  FIndexDomaineLibelle = CreerIndex(true, {"DomainePeriode", "Libelle"});
  FIndexDomaine = CreerIndex(false, {"DomainePeriode"});
  FIndexLibelle = CreerIndex(false, {"Libelle"});
  FIndexOrigine =
      CreerIndexFiltre({"OrigineCreation"}, &TXiPeriodeCalendrier::PredicatIndexOrigine);
}

int32_t TXiPeriodeCalendrier::PredicatIndexOrigine(const TypePeriodeCalendrier& APeriode) const {
  switch (APeriode.OrigineCreation) {
    case OCPC_Pre_AnneeComplete:
      return modeUnique;
    case OCPC_Expl_Trimestriel:
    case OCPC_Expl_Semestriel:
    case OCPC_Expl_Hebdo:
      return modeNonUnique;
    default:
      return modeNonIndexe;
  }
}

void TXiPeriodeCalendrier::InitialiserNouvelArticle(TypePeriodeCalendrier& AArticle) const {
  TXiMrv<TypePeriodeCalendrier>::InitialiserNouvelArticle(AArticle);
  AArticle.OrigineCreation = OCPC_Utilisateur;
  AArticle.Couleur = kCouleurParDefaut;
  AArticle.EstCloturee = false;
}

void TXiPeriodeCalendrier::Vider() {
  TXiMrv<TypePeriodeCalendrier>::Vider();
  // A number left behind would lock whichever later row received it.
  FPeriodeAnneeComplete = 0;
}

uint32_t TXiPeriodeCalendrier::PeriodeDeDomaineEtLibelle(const TypeDomaine& ADomaine,
                                                         const std::string& ALibelle) {
  TypePeriodeCalendrier cle;
  cle.DomainePeriode = ADomaine;
  cle.Libelle = ALibelle;
  return FIndexDomaineLibelle->ChercherNumero(cle);
}

// Overlapping weeks count once: weeks 1 to 3 and 3 to 5 give 1 to 5. An empty list gives an empty
// set.
TypeDomaine TXiPeriodeCalendrier::DomaineDesPeriodes(const std::vector<uint32_t>& APeriodes) const {
  TypeDomaine domaine;
  for (uint32_t periode : APeriodes)
    if (ArticleExiste(periode)) domaine.AjouterDomaine(Donnees(periode).DomainePeriode);
  return domaine;
}

}  // namespace calvane
