/*
 * Keeps the company table, its indexes and its links to the contact, insurer, domain and
 * head-office tables. The constructor makes the indexes and keeps those that the searches need;
 * each search then fills one field of an empty key and asks the matching index. CreerDansBase
 * takes the four linked tables from the base and passes them in by reference, so they must outlive
 * this table.
 */
#include "schooldata/entreprises/TableMrv_Entreprise.h"

#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"
#include "schooldata/entreprises/TableMrv_SiegeSocial.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiEntreprise::TXiEntreprise(TXiCoordonnees& ACoordonnees, TXiCompagnieAssurance& ACompagnies,
                             TXiDomaineProfessionnel& ADomaines, TXiSiegeSocial& ASieges)
    : FCoordonnees(ACoordonnees), FCompagnies(ACompagnies), FDomaines(ADomaines), FSieges(ASieges) {
  FIndexRaisonSociale = CreerIndex(false, {"RaisonSociale"});
  CreerIndex(false, {"!EstExtrait"});
  FIndexSiegeSocial = CreerIndex(false, {"NumeroSiegeSocial"});
  FIndexCompagnieAssurance = CreerIndex(false, {"NumeroCompagnieAssurance"});
  CreerIndex(false, {"NumeroCoordonnees"});
  FIndexDomaineProfessionnel = CreerIndex(false, {"NumeroDomaineProfessionnel"});
}

void TXiEntreprise::DeclarerReferencements() {
  // Each name has to be that of the member holding a row number of the table beside it.
  DeclarerReferencement("NumeroCoordonnees", &FCoordonnees, true);
  DeclarerReferencement("NumeroCompagnieAssurance", &FCompagnies, true);
  DeclarerReferencement("NumeroDomaineProfessionnel", &FDomaines, true);
  DeclarerReferencement("NumeroSiegeSocial", &FSieges, true);
}

void TXiEntreprise::InitialiserNouvelArticle(TypeEntreprise& AArticle) const {
  // The reset comes first, since it would undo a flag set before it.
  AArticle = TypeEntreprise{};
  AArticle.EstExtrait = true;
}

std::string TXiEntreprise::RaisonSociale(uint32_t AEntreprise) const {
  return ArticleExiste(AEntreprise) ? Donnees(AEntreprise).RaisonSociale : std::string();
}

// The indexed field alone counts, so the key's other fields keep their defaults; 0 looks up the
// companies whose head-office number is 0.
std::vector<uint32_t> TXiEntreprise::EntreprisesDeSiegeSocial(uint32_t ASiegeSocial) {
  TypeEntreprise cle;
  cle.NumeroSiegeSocial = ASiegeSocial;
  return FIndexSiegeSocial->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiEntreprise::EntreprisesDeCompagnieAssurance(uint32_t ACompagnie) {
  TypeEntreprise cle;
  cle.NumeroCompagnieAssurance = ACompagnie;
  return FIndexCompagnieAssurance->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiEntreprise::EntreprisesDeDomaineProfessionnel(uint32_t ADomaine) {
  TypeEntreprise cle;
  cle.NumeroDomaineProfessionnel = ADomaine;
  return FIndexDomaineProfessionnel->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiEntreprise::EntreprisesDeRaisonSociale(const std::string& ARaisonSociale) {
  TypeEntreprise cle;
  cle.RaisonSociale = ARaisonSociale;
  return FIndexRaisonSociale->NumerosPourCle(cle, 1);
}

void TXiEntreprise::CoordonneesDEntreprise(uint32_t AEntreprise,
                                           TypeCoordonnees& ACoordonnees) const {
  // Both numbers are tested for 0 before their lookup, and Article may still give null. A company
  // whose NumeroCoordonnees is 0 therefore ends in the defaults, and ACoordonnees is overwritten
  // in every case.
  const TypeEntreprise* entreprise = AEntreprise == 0 ? nullptr : Article(AEntreprise, 0);
  const uint32_t numero = entreprise ? entreprise->NumeroCoordonnees : 0;
  const TypeCoordonnees* coordonnees = numero == 0 ? nullptr : FCoordonnees.Article(numero, 0);
  ACoordonnees = coordonnees ? *coordonnees : FCoordonnees.NouvelArticle();
}

std::unique_ptr<TXiEntreprise> TXiEntreprise::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiEntreprise>(
      TableDeBase<TXiCoordonnees>(ABase), TableDeBase<TXiCompagnieAssurance>(ABase),
      TableDeBase<TXiDomaineProfessionnel>(ABase), TableDeBase<TXiSiegeSocial>(ABase));
}

}  // namespace calvane
