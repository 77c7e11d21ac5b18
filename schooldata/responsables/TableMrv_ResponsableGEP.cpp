/*
 * Builds and searches the mirror table of delivered guardians. The constructor creates the indexes
 * and keeps pointers to the five that the searches use; each search fills one field of an
 * otherwise default key and compares on that field alone. A row carries its address itself, so
 * town and country are indexed here directly.
 */
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"

#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_Situation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiResponsableGEP::TXiResponsableGEP(TXiCivilite& ACivilites, TXiVille& AVilles,
                                     TXiSituation& ASituations, TXiProfession& AProfessions,
                                     TXiPays& APays)
    : FCivilites(ACivilites),
      FVilles(AVilles),
      FSituations(ASituations),
      FProfessions(AProfessions),
      FPays(APays) {
  // No pointer is kept, because no method here searches by name. The first address line is part of
  // the key, where the school's own guardians use an address number.
  CreerIndex(true, {"Nom", "Prenoms", "Adresse1", "NumeroCivilite"});
  FIndexCivilite = CreerIndex(false, {"NumeroCivilite"});
  CreerIndex(false, {"IdentSconet"});
  FIndexPays = CreerIndex(false, {"NumeroPays"});
  FIndexProfession = CreerIndex(false, {"NumeroProfession"});
  FIndexSituation = CreerIndex(false, {"NumeroSituation"});
  FIndexVille = CreerIndex(false, {"NumeroVille"});
}

void TXiResponsableGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroCivilite", &FCivilites, true);
  DeclarerReferencement("NumeroPays", &FPays, true);
  DeclarerReferencement("NumeroProfession", &FProfessions, true);
  DeclarerReferencement("NumeroSituation", &FSituations, true);
  DeclarerReferencement("NumeroVille", &FVilles, true);
}

void TXiResponsableGEP::InitialiserNouvelArticle(TypeResponsableGEP& AArticle) const {
  // Resets the whole row, so values left from a previous use do not carry over.
  AArticle = TypeResponsableGEP{};
  // No private identifier yet: 0 would be a valid one.
  AArticle.IdPrv = 0xFFFFFFFF;
}

std::vector<uint32_t> TXiResponsableGEP::NumerosDeCivilite(uint32_t ACivilite) {
  TypeResponsableGEP cle;
  // The field set must be the one FIndexCivilite is built on. The same pattern serves the four
  // searches that follow.
  cle.NumeroCivilite = ACivilite;
  return FIndexCivilite->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiResponsableGEP::NumerosDePays(uint32_t APays) {
  TypeResponsableGEP cle;
  cle.NumeroPays = APays;
  return FIndexPays->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiResponsableGEP::NumerosDeProfession(uint32_t AProfession) {
  TypeResponsableGEP cle;
  cle.NumeroProfession = AProfession;
  return FIndexProfession->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiResponsableGEP::NumerosDeSituation(uint32_t ASituation) {
  TypeResponsableGEP cle;
  cle.NumeroSituation = ASituation;
  return FIndexSituation->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiResponsableGEP::NumerosDeVille(uint32_t AVille) {
  TypeResponsableGEP cle;
  cle.NumeroVille = AVille;
  return FIndexVille->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiResponsableGEP> TXiResponsableGEP::CreerDansBase(TBaseXi& ABase) {
  // The argument order is that of the constructor: towns come second and countries last.
  return CreerPossede<TXiResponsableGEP>(
      TableDeBase<TXiCivilite>(ABase), TableDeBase<TXiVille>(ABase),
      TableDeBase<TXiSituation>(ABase), TableDeBase<TXiProfession>(ABase),
      TableDeBase<TXiPays>(ABase));
}

}  // namespace calvane
