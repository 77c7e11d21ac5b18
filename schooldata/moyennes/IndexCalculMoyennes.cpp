#include "schooldata/moyennes/IndexCalculMoyennes.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/moyennes/ListeTrieeDateEtNumero.h"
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
  ++FGeneration;
  FDevoirsDansContexte.clear();
  FSuivis.clear();
  FMoyennes.clear();
  FPassesDeClasse.clear();
  FReglages.clear();
  FServicesPrepares.clear();
  FCoefficientsGeneraux.clear();
}

const TRequetesServiceNotation::TServicesDeClasse& TIndexCalculMoyennes::ServicesDeClasse(
    uint32_t AClasse) {
  return TrouverOuCalculer(FServicesDeClasse, AClasse,
                           [&] { return FNotation->ServicesDeClasse(AClasse); });
}

std::pair<uint32_t, uint32_t> TIndexCalculMoyennes::NotesDuDevoir(uint32_t ADevoir) {
  auto trouve = FNotesParDevoir.find(ADevoir);
  if (trouve != FNotesParDevoir.end()) return trouve->second;
  const auto premiere = static_cast<uint32_t>(FNotesAPlat.size());
  for (const uint32_t note : FNotes.ListerNotesDuDevoir(ADevoir)) {
    const TypeNoteDEleve& donnees = FNotes.Donnees(note);
    FNotesAPlat.emplace_back(donnees.NumeroEleve, donnees.Note);
  }
  // Stable, and the first of equal pupils kept: the first grade of a pupil in the index's
  // order is the one the table finds. The index gives them by pupil already, one each, most often.
  const auto debut = FNotesAPlat.begin() + premiere;
  const bool unParEleve =
      std::adjacent_find(debut, FNotesAPlat.end(), [](const auto& AUne, const auto& AAutre) {
        return AUne.first >= AAutre.first;
      }) == FNotesAPlat.end();
  if (!unParEleve) {
    std::stable_sort(debut, FNotesAPlat.end(), [](const auto& AUne, const auto& AAutre) {
      return AUne.first < AAutre.first;
    });
    FNotesAPlat.erase(std::unique(debut, FNotesAPlat.end(),
                                  [](const auto& AUne, const auto& AAutre) {
                                    return AUne.first == AAutre.first;
                                  }),
                      FNotesAPlat.end());
  }
  const std::pair<uint32_t, uint32_t> places{premiere, static_cast<uint32_t>(FNotesAPlat.size())};
  FNotesParDevoir.emplace(ADevoir, places);
  return places;
}

void TIndexCalculMoyennes::AjouterDevoirsAPlat(uint32_t AService, bool AChronologique,
                                               std::vector<TDevoirAPlat>& ADevoirs,
                                               TypeEnsembleCardinal& AVisites) {
  if (!FServices.ArticleExiste(AService)) return;
  if (FServices.Donnees(AService).NumeroClasse == 0) {
    for (const uint32_t part : FServices.ListerSousServices(AService))
      AjouterDevoirsAPlat(part, AChronologique, ADevoirs, AVisites);
    return;
  }
  TListeTrieeDateEtNumero liste(AChronologique);
  for (const uint32_t relation : FRelations.ListerRelationsDuService(AService))
    liste.Add(FDevoirs.GetDateDevoir(FRelations.Donnees(relation).NumeroDevoir), relation);
  liste.Sort();
  for (const TypeDateEtNumero& paire : liste) {
    const uint32_t numero = FRelations.Donnees(paire.LeNumero).NumeroDevoir;
    if (AVisites.Contains(numero) || !FDevoirs.ArticleExiste(numero)) continue;
    AVisites.Add(numero);
    const TypeDevoir& devoir = FDevoirs.Donnees(numero);
    TDevoirAPlat entree;
    entree.Devoir = numero;
    entree.Relation = paire.LeNumero;
    entree.Service = AService;
    entree.Date = devoir.DateDevoir;
    entree.Publication = devoir.DatePublication;
    entree.Coefficient = devoir.Coefficient;
    entree.Bareme = devoir.Bareme;
    entree.Facultatif = devoir.Facultatif;
    entree.Bonus = devoir.Bonus;
    entree.RamenerSur20 = devoir.RamenerSur20;
    std::tie(entree.PremiereNote, entree.FinNotes) = NotesDuDevoir(numero);
    ADevoirs.push_back(entree);
  }
}

std::vector<TIndexCalculMoyennes::TDevoirAPlat>& TIndexCalculMoyennes::DevoirsDuService(
    uint32_t AService, bool AChronologique) {
  const uint64_t cle = uint64_t{AService} << 32 | uint64_t{AChronologique};
  auto trouve = FDevoirsParService.find(cle);
  if (trouve != FDevoirsParService.end()) return trouve->second;
  std::vector<TDevoirAPlat> devoirs;
  TypeEnsembleCardinal visites;
  AjouterDevoirsAPlat(AService, AChronologique, devoirs, visites);
  return FDevoirsParService.emplace(cle, std::move(devoirs)).first->second;
}

std::optional<TypeNote> TIndexCalculMoyennes::NoteDe(const TDevoirAPlat& ADevoir,
                                                     uint32_t AEleve) const {
  const auto debut = FNotesAPlat.begin() + ADevoir.PremiereNote;
  const auto fin = FNotesAPlat.begin() + ADevoir.FinNotes;
  const auto note = std::lower_bound(
      debut, fin, AEleve, [](const std::pair<uint32_t, TypeNote>& AEntree, uint32_t AValeur) {
        return AEntree.first < AValeur;
      });
  if (note == fin || note->first != AEleve) return std::nullopt;
  return note->second;
}

const std::vector<uint32_t>& TIndexCalculMoyennes::RelationsDEleveDansClasse(uint32_t AEleve,
                                                                             uint32_t AClasse) {
  // Asked for every grade of a pupil, whose class rarely changes from one to the next.
  const auto cle = std::make_pair(AEleve, AClasse);
  if (FDerniereAppartenance && FDerniereAppartenance->first == cle)
    return FDerniereAppartenance->second;
  auto trouve = FAppartenancesParClasse.find(cle);
  if (trouve == FAppartenancesParClasse.end() && FClassesRassemblees.insert(AClasse).second) {
    // The first pupil asked about gathers the whole class's memberships in one look-up, its
    // pupils being asked about one after the other; every membership covers the span asked.
    for (const uint32_t relation :
         FAppartenances.RelationsDeRessource(AClasse, TypeGenreRessource::Classe))
      FAppartenancesParClasse[{FAppartenances.Donnees(relation).NumeroEleve, AClasse}].push_back(
          relation);
    trouve = FAppartenancesParClasse.find(cle);
  }
  if (trouve == FAppartenancesParClasse.end())
    trouve = FAppartenancesParClasse.emplace(cle, std::vector<uint32_t>()).first;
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

bool TIndexCalculMoyennes::PasseDeClasseDue(const TCleMoyennes& ACle) {
  TCleMoyennes passe = ACle;
  const uint32_t eleve = std::get<0>(ACle);
  std::get<0>(passe) = 0;
  const auto [entree, premier] = FPassesDeClasse.try_emplace(passe, eleve);
  if (premier || entree->second == 0 || entree->second == eleve) return false;
  entree->second = 0;
  ++FPassesFaites;
  return true;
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
