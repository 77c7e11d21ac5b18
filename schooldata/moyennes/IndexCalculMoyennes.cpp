#include "schooldata/moyennes/IndexCalculMoyennes.h"

#include <limits>

#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

bool MemeContexte(const TContexteNotationSauve& AUn, const TContexteNotationSauve& AAutre) {
  const TypePeriodeNotationCalcul &un = AUn.PeriodeNotationCalcul,
                                  &autre = AAutre.PeriodeNotationCalcul;
  return un.ChoixNotation == autre.ChoixNotation &&
         un.NumeroPeriodeNotation == autre.NumeroPeriodeNotation &&
         un.InfosPeriodeNotation == autre.InfosPeriodeNotation &&
         un.DateDebutNotation == autre.DateDebutNotation &&
         un.DateFinNotation == autre.DateFinNotation &&
         AUn.NumeroPeriodeNotationCourante == AAutre.NumeroPeriodeNotationCourante &&
         AUn.ChoixNotationCourant == AAutre.ChoixNotationCourant &&
         AUn.GenreNotationCourant == AAutre.GenreNotationCourant;
}

}  // namespace

TIndexCalculMoyennes::TIndexCalculMoyennes(TBaseXi& ABase)
    : FBase(ABase),
      FDevoirs(TableDeBase<TXiDevoir>(ABase)),
      FNotes(TableDeBase<TXiNoteDEleve>(ABase)),
      FRelations(TableDeBase<TXiRelationDevoirService>(ABase)),
      FAppartenances(TableDeBase<TXiRelationRessourceEleve>(ABase)),
      FServices(TableDeBase<TXiService>(ABase)) {}

TIndexCalculMoyennes* TIndexCalculMoyennes::Actif(const TBaseXi& ABase) {
  TIndexCalculMoyennes* index = TContexteNotation::Instance().IndexCalcul;
  return index && &index->FBase == &ABase ? index : nullptr;
}

void TIndexCalculMoyennes::SuivreContexte() {
  const TContexteNotation& contexte = TContexteNotation::Instance();
  const TContexteNotationSauve etat = contexte.Etat();
  if (FContexte && MemeContexte(*FContexte, etat) && FChoix == contexte.ChoixParNotationParGenre)
    return;
  FContexte = etat;
  FChoix = contexte.ChoixParNotationParGenre;
  FDevoirsDansContexte.clear();
  FSuivis.clear();
  FMoyennes.clear();
  FReglages.clear();
  FCoefficientsGeneraux.clear();
}

uint32_t TIndexCalculMoyennes::ChercherNote(uint32_t ADevoir, uint32_t AEleve) {
  auto devoir = FNotesParDevoir.find(ADevoir);
  if (devoir == FNotesParDevoir.end()) {
    std::unordered_map<uint32_t, uint32_t> parEleve;
    // In the index's order, so that the first grade of a pupil is the one the table finds.
    for (const uint32_t note : FNotes.ListerNotesDuDevoir(ADevoir))
      parEleve.emplace(FNotes.Donnees(note).NumeroEleve, note);
    devoir = FNotesParDevoir.emplace(ADevoir, std::move(parEleve)).first;
  }
  const auto note = devoir->second.find(AEleve);
  return note != devoir->second.end() ? note->second : 0;
}

const TListeTrieeDateEtNumero& TIndexCalculMoyennes::RelationsDuService(uint32_t AService,
                                                                        bool AChronologique) {
  const auto cle = std::make_pair(AService, AChronologique);
  auto trouve = FRelationsParService.find(cle);
  if (trouve != FRelationsParService.end()) return trouve->second;
  TListeTrieeDateEtNumero liste(AChronologique);
  for (const uint32_t relation : FRelations.ListerRelationsDuService(AService))
    liste.Add(FDevoirs.GetDateDevoir(FRelations.Donnees(relation).NumeroDevoir), relation);
  liste.Sort();
  return FRelationsParService.emplace(cle, std::move(liste)).first->second;
}

const std::vector<uint32_t>& TIndexCalculMoyennes::RelationsDEleveDansClasse(uint32_t AEleve,
                                                                             uint32_t AClasse) {
  const auto cle = std::make_pair(AEleve, AClasse);
  auto trouve = FAppartenancesParClasse.find(cle);
  if (trouve != FAppartenancesParClasse.end()) return trouve->second;
  return FAppartenancesParClasse
      .emplace(cle,
               FAppartenances.RelationsDEleveEtRessource(
                   AEleve, TypeGenreRessource::Classe, AClasse,
                   std::numeric_limits<TDateTime>::lowest(), std::numeric_limits<TDateTime>::max()))
      .first->second;
}

const TIndexCalculMoyennes::TMoyennes* TIndexCalculMoyennes::MoyennesRetenues(
    const TCleMoyennes& ACle) const {
  const auto trouve = FMoyennes.find(ACle);
  return trouve != FMoyennes.end() ? &trouve->second : nullptr;
}

void TIndexCalculMoyennes::RetenirMoyennes(const TCleMoyennes& ACle, const TMoyennes& AMoyennes) {
  FMoyennes.insert_or_assign(ACle, AMoyennes);
}

TGardeIndexCalculMoyennes::TGardeIndexCalculMoyennes(TBaseXi& ABase) {
  TContexteNotation& contexte = TContexteNotation::Instance();
  if (TIndexCalculMoyennes::Actif(ABase)) return;
  FIndex.emplace(ABase);
  FIndex->FPrecedent = contexte.IndexCalcul;
  contexte.IndexCalcul = &*FIndex;
}

TGardeIndexCalculMoyennes::~TGardeIndexCalculMoyennes() {
  if (FIndex) TContexteNotation::Instance().IndexCalcul = FIndex->FPrecedent;
}

}  // namespace calvane
