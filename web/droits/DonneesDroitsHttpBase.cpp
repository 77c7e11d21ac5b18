/*
 * Answers questions about rights by reading the tables of one school base. Each method that reads
 * a table directly fetches it anew, tests that it is present, and gives false or an empty list
 * when it is not, so callers need no checks of their own. Nothing is cached between calls.
 */
#include "web/droits/DonneesDroitsHttpBase.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/authentification/RequetesEspacesBase.h"

namespace calvane {

// Number 0 for the teacher or the target is refused before the search. The number found must also
// still have a row, so an index entry alone does not grant the right.
bool TDonneesDroitsHttpBase::PrecisionDroitExiste(TypeGenrePrecisionDroit AGenre,
                                                  uint32_t AProfesseur,
                                                  TypeGenrePrecisionDroitSur ASur,
                                                  uint32_t ANumeroSur) {
  auto* precisions = TableDeBaseSiPresente<TXiPrecisionDroit>(FBaseXi);
  if (!precisions || AProfesseur == 0 || ANumeroSur == 0) return false;
  const uint32_t numero =
      precisions->PrecisionDroit(ASur, ANumeroSur, GPDP_Professeur, AProfesseur, AGenre);
  return numero != 0 && precisions->ArticleExiste(numero);
}

// ADonnees is filled only when true is returned; on false it keeps what the caller had put in it.
bool TDonneesDroitsHttpBase::SessionRencontre(uint32_t ASession,
                                              TypeSessionRencontreDroits& ADonnees) {
  auto* sessions = TableDeBaseSiPresente<TXiSessionRencontre>(FBaseXi);
  TypeSessionRencontre session;
  if (!sessions || ASession == 0 || !sessions->LireArticleSiExistant(ASession, session))
    return false;
  ADonnees.PublicationDesiderata = session.PublicationDesiderata;
  ADonnees.DebutPublicationDesiderata = session.DebutPublicationDesiderata;
  ADonnees.FinPublicationDesiderata = session.FinPublicationDesiderata;
  ADonnees.PublicationPlanning = session.PublicationPlanning;
  return true;
}

std::vector<uint32_t> TDonneesDroitsHttpBase::SessionsRencontresProfesseur(uint32_t AProfesseur) {
  auto* rencontres = TableDeBaseSiPresente<TXiRencontre>(FBaseXi);
  if (!rencontres || AProfesseur == 0) return {};
  return rencontres->SessionsDeProfesseur(AProfesseur);
}

std::vector<uint32_t> TDonneesDroitsHttpBase::SessionsRencontresEleve(uint32_t AEleve) {
  auto* rencontres = TableDeBaseSiPresente<TXiRencontre>(FBaseXi);
  if (!rencontres || AEleve == 0) return {};
  return rencontres->SessionsDEleve(AEleve);
}

// Unlike its neighbours, this leaves the lookup, including number 0, to a query object created for
// the call.
std::vector<uint32_t> TDonneesDroitsHttpBase::ElevesDuResponsable(uint32_t AResponsable) {
  return Creer<TRequetesEspacesBase>(FBaseXi)->ElevesDeResponsable(AResponsable);
}

// True as soon as the teacher is main teacher of one class.
bool TDonneesDroitsHttpBase::EstProfesseurPrincipal(uint32_t AProfesseur) {
  auto* relations = TableDeBaseSiPresente<TXiRelationClassePP>(FBaseXi);
  return relations && relations->EstProfesseurPrincipalDUneClasse(AProfesseur);
}

}  // namespace calvane
