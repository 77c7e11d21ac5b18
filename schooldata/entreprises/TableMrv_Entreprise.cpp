#include "schooldata/entreprises/TableMrv_Entreprise.h"

#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiEntreprise::TXiEntreprise(TXiCoordonnees& ACoordonnees, TXiCompagnieAssurance& ACompagnies)
    : FCoordonnees(ACoordonnees), FCompagnies(ACompagnies) {
  FIndexRaisonSociale = CreerIndex(false, {"RaisonSociale"});
}

void TXiEntreprise::DeclarerReferencements() {
  DeclarerReferencement("NumeroCoordonnees", &FCoordonnees, true);
  DeclarerReferencement("NumeroCompagnieAssurance", &FCompagnies, true);
}

std::vector<uint32_t> TXiEntreprise::EntreprisesDeRaisonSociale(const std::string& ARaisonSociale) {
  TypeEntreprise cle;
  cle.RaisonSociale = ARaisonSociale;
  return FIndexRaisonSociale->NumerosPourCle(cle, 1);
}

void TXiEntreprise::CoordonneesDEntreprise(uint32_t AEntreprise,
                                           TypeCoordonnees& ACoordonnees) const {
  const TypeEntreprise* entreprise = AEntreprise == 0 ? nullptr : Article(AEntreprise, 0);
  const uint32_t numero = entreprise ? entreprise->NumeroCoordonnees : 0;
  const TypeCoordonnees* coordonnees = numero == 0 ? nullptr : FCoordonnees.Article(numero, 0);
  ACoordonnees = coordonnees ? *coordonnees : FCoordonnees.NouvelArticle();
}

std::unique_ptr<TXiEntreprise> TXiEntreprise::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiEntreprise>(TableDeBase<TXiCoordonnees>(ABase),
                                     TableDeBase<TXiCompagnieAssurance>(ABase));
}

}  // namespace calvane
