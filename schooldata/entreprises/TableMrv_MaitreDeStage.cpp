#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"

#include "foundation/texte/Chaine.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiMaitreDeStage::TXiMaitreDeStage(TXiCivilite& ACivilites, TXiCoordonnees& ACoordonnees,
                                   TXiFonctionEntreprise& AFonctions, TXiEntreprise& AEntreprises)
    : FCivilites(ACivilites),
      FCoordonnees(ACoordonnees),
      FFonctions(AFonctions),
      FEntreprises(AEntreprises) {
  FIndexEntreprise = CreerIndex(false, {"NumeroEntreprise"});
}

void TXiMaitreDeStage::DeclarerReferencements() {
  DeclarerReferencement("NumeroCivilite", &FCivilites, true);
  DeclarerReferencement("NumeroCoordonnees", &FCoordonnees, true);
  DeclarerReferencement("NumeroFonctionEntreprise", &FFonctions, true);
  DeclarerReferencement("NumeroEntreprise", &FEntreprises, true);
}

uint32_t TXiMaitreDeStage::ResponsableEntreprise(uint32_t AEntreprise) {
  TypeMaitreDeStage cle;
  cle.NumeroEntreprise = AEntreprise;
  for (uint32_t numero : FIndexEntreprise->NumerosPourCle(cle))
    if (Donnees(numero).EstResponsableEntreprise) return numero;
  return 0;
}

uint32_t TXiMaitreDeStage::MaitreDeStageDeNom(uint32_t ANumeroEntreprise, const std::string& ANom,
                                              const std::string& APrenoms, bool ATolerant) {
  TypeMaitreDeStage cle;
  cle.NumeroEntreprise = ANumeroEntreprise;
  const std::string_view nom = SansBlancs(ANom);
  const std::string_view prenoms = SansBlancs(APrenoms);
  for (uint32_t numero : FIndexEntreprise->NumerosPourCle(cle)) {
    const TypeMaitreDeStage& maitre = Donnees(numero);
    if (ATolerant ? ChainesEgalesSansCasseNiAccents(SansBlancs(maitre.Nom), nom) == 0 &&
                        ChainesEgalesSansCasseNiAccents(SansBlancs(maitre.Prenoms), prenoms) == 0
                  : maitre.Nom == ANom && maitre.Prenoms == APrenoms)
      return numero;
  }
  return 0;
}

void EnregistrerTableMrv_MaitreDeStage(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiMaitreDeStage>([](TBaseXi& ABase) {
    return CreerPossede<TXiMaitreDeStage>(
        TableDeBase<TXiCivilite>(ABase), TableDeBase<TXiCoordonnees>(ABase),
        TableDeBase<TXiFonctionEntreprise>(ABase), TableDeBase<TXiEntreprise>(ABase));
  });
}

}  // namespace calvane
