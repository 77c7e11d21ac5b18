#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiCorrespondanceLivretScolaire::TXiCorrespondanceLivretScolaire() {
  CreerIndex(true, {"NumeroMetaMatiere", "GenreEnseignement", "NumeroService", "NumeroEleve"});
  FIndexGenreMetaMatiereEleve =
      CreerIndex(false, {"GenreEnseignement", "NumeroMetaMatiere", "NumeroEleve"});
  CreerIndex(false, {"NumeroService", "NumeroEleve"});
  CreerIndex(false, {"NumeroMetaMatiere", "NumeroEleve"});
  CreerIndex(false, {"NumeroEleve", "GenreEnseignement"});
}

std::vector<uint32_t> TXiCorrespondanceLivretScolaire::ListerParMetaMatiereEtGenre(
    uint32_t AMetaMatiere, TypeGenreEnseignement AGenre) {
  TypeCorrespondanceLivretScolaire cle;
  cle.GenreEnseignement = AGenre;
  cle.NumeroMetaMatiere = AMetaMatiere;
  return FIndexGenreMetaMatiereEleve->NumerosPourCle(cle, 2);
}

TypeEnsembleCardinal TXiCorrespondanceLivretScolaire::ServicesDeLEleve(uint32_t AMetaMatiere,
                                                                       TypeGenreEnseignement AGenre,
                                                                       uint32_t AEleve) {
  TypeCorrespondanceLivretScolaire cle;
  cle.GenreEnseignement = AGenre;
  cle.NumeroMetaMatiere = AMetaMatiere;
  cle.NumeroEleve = AEleve;
  TypeEnsembleCardinal services;
  for (uint32_t numero : FIndexGenreMetaMatiereEleve->NumerosPourCle(cle, 3))
    services.Add(Donnees(numero).NumeroService);
  return services;
}

std::vector<uint32_t> TXiCorrespondanceLivretScolaire::ServicesDeMetaMatiereEtGenre(
    uint32_t AMetaMatiere, TypeGenreEnseignement AGenre) {
  std::vector<uint32_t> services;
  for (uint32_t numero : ListerParMetaMatiereEtGenre(AMetaMatiere, AGenre))
    services.push_back(Donnees(numero).NumeroService);
  return services;
}

void EnregistrerTableMrv_CorrespondanceLivretScolaire(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiCorrespondanceLivretScolaire>();
}

}  // namespace calvane
