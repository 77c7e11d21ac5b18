#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"

#include <algorithm>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/responsables/TableMrv_LienParente.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationEleveResponsable::TXiRelationEleveResponsable(TXiEleve& AEleves,
                                                         TXiResponsable& AResponsables,
                                                         TXiLienParente& ALiensParente)
    : FEleves(AEleves), FResponsables(AResponsables), FLiensParente(ALiensParente) {
  FIndexEleveResponsable = CreerIndex(true, {"NumeroEleve", "NumeroResponsable"});
  FIndexResponsableEleve = CreerIndex(false, {"NumeroResponsable", "NumeroEleve"});
  FIndexEleveRang = CreerIndexFiltre({"NumeroEleve", "ResponsableLegal"},
                                     &TXiRelationEleveResponsable::ModeIndexRang);
  FIndexLienParente = CreerIndex(false, {"NumeroLienParente"});
}

void TXiRelationEleveResponsable::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroLienParente", &FLiensParente, true);
  DeclarerReferencement("NumeroResponsable", &FResponsables, false);
}

int32_t TXiRelationEleveResponsable::ModeIndexRang(
    const TypeRelationEleveResponsable& ARelation) const {
  return ARelation.ResponsableLegal != 0 ? modeUnique : modeNonUnique;
}

uint32_t TXiRelationEleveResponsable::RelationDEleveEtResponsable(uint32_t AEleve,
                                                                  uint32_t AResponsable) {
  TypeRelationEleveResponsable cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroResponsable = AResponsable;
  return FIndexEleveResponsable->ChercherNumero(cle, 2);
}

uint32_t TXiRelationEleveResponsable::RelationDeResponsableLegal(uint32_t AEleve, uint32_t ARang) {
  if (ARang == 0) return 0;
  TypeRelationEleveResponsable cle;
  cle.NumeroEleve = AEleve;
  cle.ResponsableLegal = ARang;
  return FIndexEleveRang->ChercherNumero(cle, 2);
}

uint32_t TXiRelationEleveResponsable::ResponsableLegalDeRang(uint32_t AEleve, uint32_t ARang) {
  const uint32_t relation = RelationDeResponsableLegal(AEleve, ARang);
  return relation == 0 ? 0 : Donnees(relation).NumeroResponsable;
}

std::vector<uint32_t> TXiRelationEleveResponsable::RelationsDEleve(uint32_t AEleve) {
  TypeRelationEleveResponsable cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleveRang->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationEleveResponsable::RelationsDeResponsable(uint32_t AResponsable) {
  TypeRelationEleveResponsable cle;
  cle.NumeroResponsable = AResponsable;
  return FIndexResponsableEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationEleveResponsable::RelationsDeLienParente(uint32_t ALien) {
  TypeRelationEleveResponsable cle;
  cle.NumeroLienParente = ALien;
  return FIndexLienParente->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationEleveResponsable::ResponsablesDEleve(uint32_t AEleve) {
  TypeRelationEleveResponsable cle;
  cle.NumeroEleve = AEleve;
  std::vector<uint32_t> responsables;
  for (uint32_t relation : FIndexEleveResponsable->NumerosPourCle(cle, 1))
    responsables.push_back(Donnees(relation).NumeroResponsable);
  return responsables;
}

std::vector<uint32_t> TXiRelationEleveResponsable::ElevesDeResponsable(uint32_t AResponsable) {
  std::vector<uint32_t> eleves;
  for (uint32_t relation : RelationsDeResponsable(AResponsable))
    eleves.push_back(Donnees(relation).NumeroEleve);
  return eleves;
}

uint32_t TXiRelationEleveResponsable::NombreElevesDeResponsable(uint32_t AResponsable) {
  return static_cast<uint32_t>(ElevesDeResponsable(AResponsable).size());
}

std::vector<uint32_t> TXiRelationEleveResponsable::ElevesDeResponsableLegal(uint32_t AResponsable) {
  std::vector<uint32_t> eleves;
  for (uint32_t relation : RelationsDeResponsable(AResponsable)) {
    if (!ArticleExiste(relation)) continue;
    const TypeRelationEleveResponsable& ligne = Donnees(relation);
    if (ligne.ResponsableLegal == 1 || ligne.ResponsableLegal == 2)
      eleves.push_back(ligne.NumeroEleve);
  }
  return eleves;
}

std::vector<uint32_t> TXiRelationEleveResponsable::ResponsablesDEleveSelonGenre(uint32_t AEleve,
                                                                                uint32_t AGenre) {
  auto retenu = [AGenre](uint32_t ARang) {
    switch (AGenre) {
      case 0:
        return ARang == 0;
      case 1:
      case 2:
        return ARang == AGenre;
      case 3:
        return ARang == 1 || ARang == 2;
      case 4:
        return ARang <= 2;
      default:
        return false;
    }
  };
  std::vector<uint32_t> responsables;
  for (uint32_t relation : RelationsDEleve(AEleve)) {
    const TypeRelationEleveResponsable& ligne = Donnees(relation);
    if (retenu(ligne.ResponsableLegal)) responsables.push_back(ligne.NumeroResponsable);
  }
  return responsables;
}

bool TXiRelationEleveResponsable::AUnCoupleDeResponsablesLegaux(uint32_t AEleve) {
  return ResponsablesDEleveSelonGenre(AEleve, 3).size() == 2;
}

std::vector<uint32_t> TXiRelationEleveResponsable::ResponsablesDEleveDeRang(uint32_t AEleve,
                                                                            uint32_t ARang) {
  std::vector<uint32_t> responsables;
  for (uint32_t relation : RelationsDEleve(AEleve)) {
    const TypeRelationEleveResponsable& ligne = Donnees(relation);
    if (ligne.ResponsableLegal == ARang) responsables.push_back(ligne.NumeroResponsable);
  }
  return responsables;
}

bool TXiRelationEleveResponsable::AucunResponsableJoignableParSMS(uint32_t AEleve) {
  for (uint32_t responsable : ResponsablesDEleve(AEleve))
    if (EstDestinataireInfosEleve(AEleve, responsable) &&
        FResponsables.ArticleExiste(responsable) && FResponsables.SMSAutorise(responsable) &&
        FResponsables.AUnPortable(responsable))
      return false;
  return true;
}

std::vector<uint32_t> TXiRelationEleveResponsable::ElevesAvecAccesEspaceParents(
    uint32_t AResponsable) {
  std::vector<uint32_t> eleves;
  for (uint32_t relation : RelationsDeResponsable(AResponsable)) {
    if (!ArticleExiste(relation)) continue;
    const TypeRelationEleveResponsable& ligne = Donnees(relation);
    if (ligne.AccesEspaceParents &&
        std::find(eleves.begin(), eleves.end(), ligne.NumeroEleve) == eleves.end())
      eleves.push_back(ligne.NumeroEleve);
  }
  return eleves;
}

bool TXiRelationEleveResponsable::EstDestinataireInfosEleve(uint32_t AEleve,
                                                            uint32_t AResponsable) {
  return EstDestinataireInfosEleveRelation(RelationDEleveEtResponsable(AEleve, AResponsable));
}

bool TXiRelationEleveResponsable::EstDestinataireBulletin(uint32_t ARelation) {
  return ArticleExiste(ARelation) && Donnees(ARelation).DestinataireBulletin;
}

bool TXiRelationEleveResponsable::EstDestinataireInfosEleveRelation(uint32_t ARelation) {
  return ArticleExiste(ARelation) && Donnees(ARelation).DestinataireInfosEleve;
}

bool TXiRelationEleveResponsable::EstDestinataireInfosProfesseur(uint32_t ARelation) {
  return ArticleExiste(ARelation) && Donnees(ARelation).DestinataireInfosProfesseur;
}

bool TXiRelationEleveResponsable::EstResponsableNonLegal(uint32_t ARelation) {
  return ArticleExiste(ARelation) && Donnees(ARelation).ResponsableLegal == 0;
}

std::unique_ptr<TXiRelationEleveResponsable> TXiRelationEleveResponsable::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationEleveResponsable>(TableDeBase<TXiEleve>(ABase),
                                                   TableDeBase<TXiResponsable>(ABase),
                                                   TableDeBase<TXiLienParente>(ABase));
}

}  // namespace calvane
