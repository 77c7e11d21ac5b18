/*
 * Links a meta-subject and a kind of teaching to a service and a pupil, and answers questions in
 * each direction about those links. Most searches fill a blank key and match a prefix of one of
 * five indexes; others go through those searches and collect one field of the rows found, as a set
 * or as a plain list. Row numbers are only a means here: Donnees reads the row whenever pupils,
 * services, kinds or meta-subjects are wanted.
 */
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiCorrespondanceLivretScolaire::TXiCorrespondanceLivretScolaire(TXiMetaMatiere& AMetaMatieres,
                                                                 TXiService& AServices,
                                                                 TXiEleve& AEleves)
    : FMetaMatieres(AMetaMatieres), FServices(AServices), FEleves(AEleves) {
  // The pupil comes last so that the first three fields alone find all the pupils of a link, as
  // ElevesDeMetaMatiereGenreEtService needs.
  FIndexCle =
      CreerIndex(true, {"NumeroMetaMatiere", "GenreEnseignement", "NumeroService", "NumeroEleve"});
  // Used at three depths: kind alone, kind with meta-subject, and all three fields.
  FIndexGenreMetaMatiereEleve =
      CreerIndex(false, {"GenreEnseignement", "NumeroMetaMatiere", "NumeroEleve"});
  FIndexServiceEleve = CreerIndex(false, {"NumeroService", "NumeroEleve"});
  FIndexMetaMatiereEleve = CreerIndex(false, {"NumeroMetaMatiere", "NumeroEleve"});
  FIndexEleveGenre = CreerIndex(false, {"NumeroEleve", "GenreEnseignement"});
}

uint32_t TXiCorrespondanceLivretScolaire::ChercherCorrespondance(uint32_t AMetaMatiere,
                                                                 TypeGenreEnseignement AGenre,
                                                                 uint32_t AService,
                                                                 uint32_t AEleve) {
  TypeCorrespondanceLivretScolaire cle;
  cle.NumeroMetaMatiere = AMetaMatiere;
  cle.GenreEnseignement = AGenre;
  cle.NumeroService = AService;
  cle.NumeroEleve = AEleve;
  return FIndexCle->ChercherNumero(cle);
}

std::vector<uint32_t> TXiCorrespondanceLivretScolaire::ListerParEleve(uint32_t AEleve) {
  TypeCorrespondanceLivretScolaire cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleveGenre->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCorrespondanceLivretScolaire::ListerParMetaMatiere(uint32_t AMetaMatiere) {
  TypeCorrespondanceLivretScolaire cle;
  cle.NumeroMetaMatiere = AMetaMatiere;
  return FIndexMetaMatiereEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCorrespondanceLivretScolaire::ListerParService(uint32_t AService) {
  TypeCorrespondanceLivretScolaire cle;
  cle.NumeroService = AService;
  return FIndexServiceEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCorrespondanceLivretScolaire::ListerParGenre(
    TypeGenreEnseignement AGenre) {
  TypeCorrespondanceLivretScolaire cle;
  cle.GenreEnseignement = AGenre;
  // The kind always takes part in the match, so the enum value 0 is searched for like the others
  // and is no wildcard.
  return FIndexGenreMetaMatiereEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCorrespondanceLivretScolaire::ListerParServiceEtEleve(uint32_t AService,
                                                                               uint32_t AEleve) {
  TypeCorrespondanceLivretScolaire cle;
  cle.NumeroService = AService;
  cle.NumeroEleve = AEleve;
  return FIndexServiceEleve->NumerosPourCle(cle, 2);
}

TypeEnsembleCardinal TXiCorrespondanceLivretScolaire::ElevesDeMetaMatiereGenreEtService(
    uint32_t AMetaMatiere, TypeGenreEnseignement AGenre, uint32_t AService) {
  TypeCorrespondanceLivretScolaire cle;
  cle.NumeroMetaMatiere = AMetaMatiere;
  cle.GenreEnseignement = AGenre;
  cle.NumeroService = AService;
  TypeEnsembleCardinal eleves;
  // The count of 3 leaves the pupil out of the match; since the key is unique, each row found
  // brings a different pupil.
  for (uint32_t numero : FIndexCle->NumerosPourCle(cle, 3)) eleves.Add(Donnees(numero).NumeroEleve);
  return eleves;
}

TypeEnsembleCardinal TXiCorrespondanceLivretScolaire::CorrespondancesDeServicesEtEleves(
    uint32_t AMetaMatiere, TypeGenreEnseignement AGenre, const std::vector<uint32_t>& AServices,
    const std::vector<uint32_t>& AEleves) {
  TypeEnsembleCardinal correspondances;
  // One full-key search for each pair: 3 services and 30 pupils cost 90 searches. Pairs without a
  // row return 0 and are skipped, so the result may be smaller than the product, and an empty list
  // on either side gives an empty set.
  for (uint32_t service : AServices)
    for (uint32_t eleve : AEleves)
      if (const uint32_t numero = ChercherCorrespondance(AMetaMatiere, AGenre, service, eleve))
        correspondances.Add(numero);
  return correspondances;
}

void TXiCorrespondanceLivretScolaire::GenresEtMetaMatieresDuService(
    uint32_t AService, uint16_t& AGenres, TypeEnsembleCardinal& AMetaMatieres) {
  // Both results are cleared first, so a service without rows gives 0 and an empty set whatever
  // the caller passed in.
  AGenres = 0;
  AMetaMatieres.Clear();
  for (uint32_t numero : ListerParService(AService)) {
    const TypeCorrespondanceLivretScolaire& ligne = Donnees(numero);
    // The mask has 16 bits, one for each kind from 0 to 15: kinds 1 and 3 give 2 + 8 = 10. A
    // higher value has no bit and is left out of the mask, but its meta-subject is still added
    // below.
    if (ligne.GenreEnseignement <= 15)
      AGenres |= static_cast<uint16_t>(1u << ligne.GenreEnseignement);
    AMetaMatieres.Add(ligne.NumeroMetaMatiere);
  }
}

// Tells whether the rows of one meta-subject and service carry at least two different kinds,
// whoever the pupils are.
bool TXiCorrespondanceLivretScolaire::AGenresMultiples(uint32_t AMetaMatiere, uint32_t AService) {
  TypeCorrespondanceLivretScolaire cle;
  cle.NumeroMetaMatiere = AMetaMatiere;
  bool premier = true;
  // Only a starting value; it is not compared until a first matching row has replaced it.
  TypeGenreEnseignement genre = EnsCommun;
  // The index gives all rows of the meta-subject, so those of other services are dropped inside
  // the loop.
  for (uint32_t numero : FIndexMetaMatiereEleve->NumerosPourCle(cle, 1)) {
    const TypeCorrespondanceLivretScolaire& ligne = Donnees(numero);
    if (ligne.NumeroService != AService) continue;
    if (premier) {
      genre = ligne.GenreEnseignement;
      premier = false;
    } else if (ligne.GenreEnseignement != genre) {
      // One difference from the first kind is enough: kinds 2, 2, 5 stop at the third row, while
      // one row or none ends in false.
      return true;
    }
  }
  return false;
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
  // A set, because only the service is kept from each row. With all three index fields matched,
  // the rows differ by service alone.
  for (uint32_t numero : FIndexGenreMetaMatiereEleve->NumerosPourCle(cle, 3))
    services.Add(Donnees(numero).NumeroService);
  return services;
}

std::vector<uint32_t> TXiCorrespondanceLivretScolaire::ServicesDeMetaMatiereEtGenre(
    uint32_t AMetaMatiere, TypeGenreEnseignement AGenre) {
  // A plain list with one entry for each row, in row order: a service linked to three pupils
  // appears three times, so callers must not take its size as a number of services.
  std::vector<uint32_t> services;
  for (uint32_t numero : ListerParMetaMatiereEtGenre(AMetaMatiere, AGenre))
    services.push_back(Donnees(numero).NumeroService);
  return services;
}

void TXiCorrespondanceLivretScolaire::DeclarerReferencements() {
  // All three references are declared with false, whereas the kind is an enum value and points to
  // no table.
  DeclarerReferencement("NumeroMetaMatiere", &FMetaMatieres, false);
  DeclarerReferencement("NumeroService", &FServices, false);
  DeclarerReferencement("NumeroEleve", &FEleves, false);
}

std::unique_ptr<TXiCorrespondanceLivretScolaire> TXiCorrespondanceLivretScolaire::CreerDansBase(
    TBaseXi& ABase) {
  // The tables follow the constructor's order, with the pupils last.
  return CreerPossede<TXiCorrespondanceLivretScolaire>(TableDeBase<TXiMetaMatiere>(ABase),
                                                       TableDeBase<TXiService>(ABase),
                                                       TableDeBase<TXiEleve>(ABase));
}

}  // namespace calvane
