/*
 * Finds homework models by teacher and label or by predefined origin, and merges the common models
 * with a teacher's own. Teacher 0 stands for the common models throughout, in the rows as in the
 * lookups. Two indexes serve this: one over all models, and one filtered to the predefined
 * origins.
 */
#include "schooldata/cahierdetexte/TableMrv_ModeleTravailAFaire.h"

#include <algorithm>

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiModeleTravailAFaire::TXiModeleTravailAFaire(TXiProfesseur& AProfesseurs)
    : FProfesseurs(AProfesseurs) {
  // Uniqueness bears on the pair, so two teachers may use the same label, but one teacher, or the
  // common set, may not use it twice.
  FIndexProfesseurLibelle = CreerIndex(true, {"NumeroProfesseur", "Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"},
                                   &TXiModeleTravailAFaire::PredicatOrigineModeleTravailAFaire);
}

int32_t TXiModeleTravailAFaire::PredicatOrigineModeleTravailAFaire(
    const TypeModeleTravailAFaire& AModele) const {
  // The range relies on the predefined origins being contiguous in the enum: a value added after
  // OCMTAF_Pre_Redaction would stay out of the index until this bound moves. The index accepts
  // several models of one origin.
  return AModele.OrigineCreation >= OCMTAF_Pre_LeconDuJour &&
                 AModele.OrigineCreation <= OCMTAF_Pre_Redaction
             ? modeNonUnique
             : modeNonIndexe;
}

void TXiModeleTravailAFaire::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, true);
}

bool TXiModeleTravailAFaire::ArticleModifiable(uint32_t ANumero) {
  // A missing row answers false, and so cannot be deleted either, since ArticleSupprimable asks
  // the same question.
  return ArticleExiste(ANumero) && Donnees(ANumero).OrigineCreation == OCMTAF_Utilisateur;
}

bool TXiModeleTravailAFaire::ArticleSupprimable(uint32_t ANumero) {
  return ArticleModifiable(ANumero);
}

uint32_t TXiModeleTravailAFaire::ModeleDOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine) {
  // Models of user origin are not in the index, so there is nothing to search for.
  if (AOrigine == OCMTAF_Utilisateur) return 0;
  TypeModeleTravailAFaire cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle, 1);
}

uint32_t TXiModeleTravailAFaire::ModeleDeProfesseur(uint32_t ANumeroProfesseur,
                                                    const std::string& ALibelle) {
  TypeModeleTravailAFaire cle;
  cle.NumeroProfesseur = ANumeroProfesseur;
  cle.Libelle = ALibelle;
  return FIndexProfesseurLibelle->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiModeleTravailAFaire::ModelesDeProfesseur(uint32_t ANumeroProfesseur) {
  TypeModeleTravailAFaire cle;
  cle.NumeroProfesseur = ANumeroProfesseur;
  return FIndexProfesseurLibelle->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiModeleTravailAFaire::ModelesDisponibles(uint32_t ANumeroProfesseur) {
  std::vector<uint32_t> modeles = ModelesDeProfesseur(0);
  // For teacher 0 the common models are already in the list, and a second lookup would only repeat
  // them.
  if (ANumeroProfesseur != 0) {
    const std::vector<uint32_t> propres = ModelesDeProfesseur(ANumeroProfesseur);
    modeles.insert(modeles.end(), propres.begin(), propres.end());
  }
  // std::unique drops only neighbouring duplicates, hence the sort first. It replaces label order
  // by row number: common models 4 and 9 with own models 2 and 7 give 2, 4, 7, 9.
  std::sort(modeles.begin(), modeles.end());
  modeles.erase(std::unique(modeles.begin(), modeles.end()), modeles.end());
  return modeles;
}

std::unique_ptr<TXiModeleTravailAFaire> TXiModeleTravailAFaire::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiModeleTravailAFaire>(TableDeBase<TXiProfesseur>(ABase));
}

}  // namespace calvane
