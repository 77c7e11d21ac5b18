#include "schooldata/familles/TableMrv_FamilleGenerique.h"

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::unique_ptr<TXiFamilleGenerique> TXiFamilleGenerique::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiFamilleGenerique>(TableDeBase<TXiProfesseur>(ABase));
}

TXiFamilleGenerique::TXiFamilleGenerique(TXiProfesseur& AProfesseurs) : FProfesseurs(AProfesseurs) {
  FIndexCle = CreerIndex(true, {"Genre", "Libelle", "NumeroProfesseur"});
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur"});
}

void TXiFamilleGenerique::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, true);
}

std::vector<uint32_t> TXiFamilleGenerique::FamillesDeProfesseur(uint32_t ANumeroProfesseur) {
  TypeFamilleGenerique cle;
  cle.NumeroProfesseur = ANumeroProfesseur;
  return FIndexProfesseur->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiFamilleGenerique::FamillesDeGenre(TypeGenreFamilleGenerique AGenre,
                                                           uint32_t ANumeroProfesseur,
                                                           bool AAvecCommunes) const {
  std::vector<uint32_t> resultat;
  for (uint32_t numero : ListeNumeros()) {
    const TypeFamilleGenerique& famille = Donnees(numero);
    if (famille.Genre != AGenre) continue;
    if (famille.NumeroProfesseur == ANumeroProfesseur ||
        (AAvecCommunes && famille.NumeroProfesseur == 0))
      resultat.push_back(numero);
  }
  return resultat;
}

}  // namespace calvane
