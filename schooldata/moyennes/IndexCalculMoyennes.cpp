#include "schooldata/moyennes/IndexCalculMoyennes.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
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
      FServices(TableDeBase<TXiService>(ABase)),
      FEleves(TableDeBase<TXiEleve>(ABase)),
      FCalcul(RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase)),
      FNotation(RequetesDeBaseMrv<TRequetesServiceNotation>(ABase)),
      FRequetesEleves(RequetesDeBaseMrv<TRequetesEleve>(ABase)) {}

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
  // A pupil's grades are read assessment after assessment: the last one found is tried first.
  if (!FNotesDuDernierDevoir || FDernierDevoir != ADevoir) {
    auto devoir = FNotesParDevoir.find(ADevoir);
    if (devoir == FNotesParDevoir.end()) {
      std::vector<std::pair<uint32_t, uint32_t>> parEleve;
      for (const uint32_t note : FNotes.ListerNotesDuDevoir(ADevoir))
        parEleve.emplace_back(FNotes.Donnees(note).NumeroEleve, note);
      // Stable, and the first of equal pupils kept: the first grade of a pupil in the index's
      // order is the one the table finds.
      std::stable_sort(parEleve.begin(), parEleve.end(), [](const auto& AUne, const auto& AAutre) {
        return AUne.first < AAutre.first;
      });
      parEleve.erase(std::unique(parEleve.begin(), parEleve.end(),
                                 [](const auto& AUne, const auto& AAutre) {
                                   return AUne.first == AAutre.first;
                                 }),
                     parEleve.end());
      devoir = FNotesParDevoir.emplace(ADevoir, std::move(parEleve)).first;
    }
    FDernierDevoir = ADevoir;
    FNotesDuDernierDevoir = &devoir->second;
  }
  const auto& notes = *FNotesDuDernierDevoir;
  const auto note = std::lower_bound(notes.begin(), notes.end(), AEleve,
                                     [](const std::pair<uint32_t, uint32_t>& AEntree,
                                        uint32_t AValeur) { return AEntree.first < AValeur; });
  return note != notes.end() && note->first == AEleve ? note->second : 0;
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
  // Asked for every grade of a pupil, whose class rarely changes from one to the next.
  const auto cle = std::make_pair(AEleve, AClasse);
  if (FDerniereAppartenance && FDerniereAppartenance->first == cle)
    return FDerniereAppartenance->second;
  auto trouve = FAppartenancesParClasse.find(cle);
  if (trouve == FAppartenancesParClasse.end())
    trouve = FAppartenancesParClasse
                 .emplace(cle, FAppartenances.RelationsDEleveEtRessource(
                                   AEleve, TypeGenreRessource::Classe, AClasse,
                                   std::numeric_limits<TDateTime>::lowest(),
                                   std::numeric_limits<TDateTime>::max()))
                 .first;
  FDerniereAppartenance = &*trouve;
  return trouve->second;
}

size_t TIndexCalculMoyennes::THachageCleMoyennes::operator()(const TCleMoyennes& ACle) const {
  const auto& [eleve, service, professeur, classe, chronologique, publication, rattaches,
               sousServices] = ACle;
  size_t valeur = std::hash<TDateTime>{}(publication);
  for (const uint64_t partie :
       {uint64_t{eleve} << 32 | service, uint64_t{professeur} << 32 | classe,
        uint64_t{chronologique} | uint64_t{rattaches} << 1 | uint64_t{sousServices} << 2})
    valeur = (valeur ^ std::hash<uint64_t>{}(partie)) * 0x9E3779B97F4A7C15ull;
  return valeur;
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
