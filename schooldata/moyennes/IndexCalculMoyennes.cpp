/*
 * Spares a computation of averages over many pupils the look-ups it would repeat for each of them.
 * Assessments, grades, links and memberships are laid out in flat sorted arrays searched by
 * bisection, and computed averages are kept by key, then by pupil. Layouts retained across
 * computations are borrowed when up to date, or asked for once a second pupil shows that a whole
 * class is being computed. SuivreContexte has to run after a change of grading context, before
 * kept averages are read. TGardeIndexCalculMoyennes makes the index the active one for its scope.
 */
#include "schooldata/moyennes/IndexCalculMoyennes.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/moyennes/ClassesDesElevesRetenues.h"
#include "schooldata/moyennes/ListeTrieeDateEtNumero.h"
#include "schooldata/moyennes/ParentesDesServicesRetenues.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Read in place: asked by every average, which the context most often leaves as it was.
bool MemeContexte(const TContexteNotationSauve& AUn, const TContexteNotation& AAutre) {
  // A field added to the context has to be compared here as well, or averages made under its old
  // value would still be served after it changed.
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
      FJeuxCoefficients(TableDeBase<TXiRelationEleveJeuCoefficient>(ABase)),
      FCalcul(RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase)),
      FNotation(RequetesDeBaseMrv<TRequetesServiceNotation>(ABase)),
      FRequetesEleves(RequetesDeBaseMrv<TRequetesEleve>(ABase)),
      FTablesContexte{FDevoirs, FRelations, FServices, TableDeBase<TXiPeriodeNotation>(ABase)} {
  // A retained layout is borrowed only if it matches its table's present rows. Otherwise the
  // pointer stays null and PasseDeClasseDue lays it out if the work proves large enough. FCalcul
  // is null on a base without those queries, and the index then does without the three layouts.
  if (FCalcul && FCalcul->ClassesRetenues().AJour(FAppartenances))
    FClassesRetenues = &FCalcul->ClassesRetenues();
  if (FCalcul && FCalcul->NotesRetenues().AJour(FNotes)) FNotesRetenues = &FCalcul->NotesRetenues();
  if (FCalcul && FCalcul->ParentesRetenues().AJour(FServices))
    FParentesRetenues = &FCalcul->ParentesRetenues();
}

// False also means that it isn't known: without the layout nothing is ruled out, and the caller
// has to look for itself.
bool TIndexCalculMoyennes::SansSousServicesNiRattaches(uint32_t AService) const {
  return FParentesRetenues && !FParentesRetenues->PeutEnAvoir(FServices, AService);
}

// Bases are compared by address, so an index opened for one base isn't used for another.
TIndexCalculMoyennes* TIndexCalculMoyennes::Actif(const TBaseXi& ABase) {
  TIndexCalculMoyennes* index = TContexteNotation::Instance().IndexCalcul;
  return index && &index->FBase == &ABase ? index : nullptr;
}

void TIndexCalculMoyennes::SuivreContexte() {
  const TContexteNotation& contexte = TContexteNotation::Instance();
  // On the first call FContexte is still empty, so the context is taken in whatever it holds.
  if (FContexte && MemeContexte(*FContexte, contexte) &&
      FChoix == contexte.ChoixParNotationParGenre)
    return;
  FContexte = contexte.Etat();
  FChoix = contexte.ChoixParNotationParGenre;
  ++FGeneration;
  // What is emptied from here on depends on the context. The assessments by service, their grades,
  // the links and the memberships are laid out from the tables' rows, and stay.
  FDevoirsDansContexte.clear();
  FSuivis.clear();
  FMoyennes.clear();
  // These slots point to values of FMoyennes that have just been destroyed. CleRecente takes a
  // null pointer for an unused slot, whatever key it still holds.
  for (auto& recente : FClesRecentes) recente.Moyennes = nullptr;
  FPassesDeClasse.clear();
  FReglages.clear();
  FServicesPrepares.clear();
  FServicesDeMoyennesGenerales.clear();
}

const TRequetesServiceNotation::TServicesDeClasse& TIndexCalculMoyennes::ServicesDeClasse(
    uint32_t AClasse) {
  // FNotation is needed the first time a class is asked for, so the base must have its grading
  // queries.
  return TrouverOuCalculer(FServicesDeClasse, AClasse,
                           [&] { return FNotation->ServicesDeClasse(AClasse); });
}

const std::vector<uint32_t>* TIndexCalculMoyennes::LignesDesClasses(
    const TClassesDesElevesRetenues& AClassesRetenues, uint32_t AEleve, TDateTime ADebut,
    TDateTime AFin, uint32_t AClasse) const {
  // The lines kept for the class serve another pupil only if his classes over these dates are
  // exactly those they were laid out for. Null tells the caller that they don't fit.
  return FClasseDesLignes == AClasse && FClassesDesLignes &&
                 AClassesRetenues.ClassesDEleveSont(AEleve, ADebut, AFin, *FClassesDesLignes)
             ? &FLignesDesClasses
             : nullptr;
}

// Gives the first place and the end place of the assessment's grades in NotesAPlat(). Places are
// used rather than iterators because the array may move as later assessments add to it.
std::pair<uint32_t, uint32_t> TIndexCalculMoyennes::NotesDuDevoir(uint32_t ADevoir) {
  if (FNotesRetenues) return FNotesRetenues->NotesDuDevoir(ADevoir);
  auto trouve = FNotesParDevoir.find(ADevoir);
  if (trouve != FNotesParDevoir.end()) return trouve->second;
  const auto premiere = static_cast<uint32_t>(FNotesAPlat.size());
  for (const uint32_t note : FNotes.ListerNotesDuDevoir(ADevoir)) {
    const TypeNoteDEleve& donnees = FNotes.Donnees(note);
    FNotesAPlat.emplace_back(donnees.NumeroEleve, donnees.Note);
  }
  // Only the new tail is ordered, so the places already given stay right, and what
  // OrdonnerNotesParEleve leaves past its returned end is dropped. With 40 grades already there
  // and 25 kept for this assessment, the places are {40, 65}; with no grade they are {40, 40},
  // remembered too.
  FNotesAPlat.erase(OrdonnerNotesParEleve(FNotesAPlat.begin() + premiere, FNotesAPlat.end()),
                    FNotesAPlat.end());
  const std::pair<uint32_t, uint32_t> places{premiere, static_cast<uint32_t>(FNotesAPlat.size())};
  FNotesParDevoir.emplace(ADevoir, places);
  return places;
}

void TIndexCalculMoyennes::AjouterDevoirsAPlat(uint32_t AService, bool AChronologique,
                                               std::vector<TDevoirAPlat>& ADevoirs,
                                               std::vector<uint32_t>& AVisites) {
  if (!FServices.ArticleExiste(AService)) return;
  // A service without a class is replaced by its sub-services, taken one after the other. They
  // share AVisites, so an assessment linked to two of them is added once, under the first. The
  // list is thus ordered by date within each part, not across them.
  if (FServices.Donnees(AService).NumeroClasse == 0) {
    for (const uint32_t part : FServices.ListerSousServices(AService))
      AjouterDevoirsAPlat(part, AChronologique, ADevoirs, AVisites);
    return;
  }
  TListeTrieeDateEtNumero liste(AChronologique);
  // Its links are among its class's, laid out once for the class's context tests: by assessment,
  // as the index by service and assessment gives them.
  const TLiensDeClasse& liens = LiensDeClasse(FServices.Donnees(AService).NumeroClasse);
  for (size_t place = 0; place < liens.Liens.size(); ++place)
    if (liens.Services[place] == AService)
      liste.Add(FDevoirs.GetDateDevoir(liens.Devoirs[place]), liens.Liens[place]);
  liste.Sort();
  for (const TypeDateEtNumero& paire : liste) {
    const uint32_t numero = FRelations.Donnees(paire.LeNumero).NumeroDevoir;
    // AVisites stays sorted, which the bisection needs: with {3, 8}, number 5 finds the place of 8
    // and goes in before it, giving {3, 5, 8}. A link to an assessment that doesn't exist is
    // skipped.
    const auto visite = std::lower_bound(AVisites.begin(), AVisites.end(), numero);
    if ((visite != AVisites.end() && *visite == numero) || !FDevoirs.ArticleExiste(numero))
      continue;
    AVisites.insert(visite, numero);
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
  // The service fills the high 32 bits and the order the lowest one, so both orders of a service
  // are kept apart: service 5 in chronological order has the key 5 * 2^32 + 1.
  const uint64_t cle = uint64_t{AService} << 32 | uint64_t{AChronologique};
  auto trouve = FDevoirsParService.find(cle);
  if (trouve != FDevoirsParService.end()) return trouve->second;
  std::vector<TDevoirAPlat> devoirs;
  std::vector<uint32_t> visites;
  AjouterDevoirsAPlat(AService, AChronologique, devoirs, visites);
  return FDevoirsParService.emplace(cle, std::move(devoirs)).first->second;
}

// Relies on the assessment's grades being ordered by pupil. An empty optional means that he has no
// grade entry, which differs from any value an entry may hold.
std::optional<TypeNote> TIndexCalculMoyennes::NoteDe(const TDevoirAPlat& ADevoir,
                                                     uint32_t AEleve) const {
  const auto debut = NotesAPlat().begin() + ADevoir.PremiereNote;
  const auto fin = NotesAPlat().begin() + ADevoir.FinNotes;
  const auto note = std::lower_bound(
      debut, fin, AEleve, [](const std::pair<uint32_t, TypeNote>& AEntree, uint32_t AValeur) {
        return AEntree.first < AValeur;
      });
  if (note == fin || note->first != AEleve) return std::nullopt;
  return note->second;
}

std::span<const uint32_t> TIndexCalculMoyennes::LiensDuDevoirDansClasse(uint32_t ADevoir,
                                                                        uint32_t AClasse) {
  const TLiensDeClasse& liens = LiensDeClasse(AClasse);
  // Equal assessments are neighbours, and Liens follows the same places. With Devoirs {4, 7, 7,
  // 9}, assessment 7 runs from place 1 to place 3, so the span holds two links from Liens[1]. An
  // assessment without a link in the class gives an empty span.
  const auto debut = std::lower_bound(liens.Devoirs.begin(), liens.Devoirs.end(), ADevoir);
  const auto fin = std::upper_bound(debut, liens.Devoirs.end(), ADevoir);
  return {liens.Liens.data() + (debut - liens.Devoirs.begin()), static_cast<size_t>(fin - debut)};
}

const TIndexCalculMoyennes::TLiensDeClasse& TIndexCalculMoyennes::LiensDeClasse(uint32_t AClasse) {
  // A class's assessments are asked about one after the other.
  if (!FDerniersLiens || FClasseDerniersLiens != AClasse) {
    auto [trouve, nouveau] = FLiensParClasse.try_emplace(AClasse);
    // The pointer is kept while other classes are added, so FLiensParClasse must be a map whose
    // elements don't move as it grows.
    FDerniersLiens = &trouve->second;
    FClasseDerniersLiens = AClasse;
    if (nouveau) DisposerLiens(AClasse, trouve->second);
  }
  return *FDerniersLiens;
}

void TIndexCalculMoyennes::DisposerLiens(uint32_t AClasse, TLiensDeClasse& ALiens) const {
  // By assessment, link and service.
  std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> liens;
  for (const uint32_t service : FServices.ListerServicesDeClasse(AClasse, true))
    for (const uint32_t lien : FRelations.ListerRelationsDuService(service))
      liens.emplace_back(FRelations.Donnees(lien).NumeroDevoir, lien, service);
  // Sorting by assessment first is what lets LiensDuDevoirDansClasse bisect. The three arrays are
  // then filled together, so that one place describes one link in all of them.
  std::sort(liens.begin(), liens.end());
  ALiens.Devoirs.reserve(liens.size());
  ALiens.Liens.reserve(liens.size());
  ALiens.Services.reserve(liens.size());
  for (const auto& [devoir, lien, service] : liens) {
    ALiens.Devoirs.push_back(devoir);
    ALiens.Liens.push_back(lien);
    ALiens.Services.push_back(service);
  }
}

// A pupil outside the class gets Eleves.size(), one past the last rank, which the caller has to
// test for.
uint32_t TIndexCalculMoyennes::TClasseAPlat::Rang(uint32_t AEleve) const {
  const auto place = std::lower_bound(Eleves.begin(), Eleves.end(), AEleve);
  if (place == Eleves.end() || *place != AEleve) return static_cast<uint32_t>(Eleves.size());
  return static_cast<uint32_t>(place - Eleves.begin());
}

const TIndexCalculMoyennes::TClasseAPlat& TIndexCalculMoyennes::ClasseAPlat(uint32_t AClasse) {
  if (FDerniereClasse && FNumeroDerniereClasse == AClasse) return *FDerniereClasse;
  auto [trouve, nouvelle] = FClassesAPlat.try_emplace(AClasse);
  if (nouvelle) {
    // Every membership of the class in one look-up, then laid out by pupil.
    std::vector<std::pair<uint32_t, std::pair<TDateTime, TDateTime>>> appartenances;
    for (const uint32_t relation :
         FAppartenances.RelationsDeRessource(AClasse, TypeGenreRessource::Classe)) {
      const TypeRelationRessourceEleve& donnees = FAppartenances.Donnees(relation);
      appartenances.push_back({donnees.NumeroEleve, {donnees.DateDebut, donnees.DateFin}});
    }
    std::sort(appartenances.begin(), appartenances.end());
    TClasseAPlat& classe = trouve->second;
    classe.Periodes.reserve(appartenances.size());
    for (const auto& [eleve, periode] : appartenances) {
      if (classe.Eleves.empty() || classe.Eleves.back() != eleve) {
        classe.Eleves.push_back(eleve);
        classe.Debuts.push_back(static_cast<uint32_t>(classe.Periodes.size()));
      }
      classe.Periodes.push_back(periode);
    }
    // This closing bound gives the last pupil an end as well. If pupil 3 has two memberships and
    // pupil 8 one, Eleves is {3, 8} and Debuts {0, 2, 3}: rank 0 owns periods 0 and 1, rank 1 owns
    // period 2. An empty class has the single bound 0.
    classe.Debuts.push_back(static_cast<uint32_t>(classe.Periodes.size()));
  }
  FDerniereClasse = &trouve->second;
  FNumeroDerniereClasse = AClasse;
  return trouve->second;
}

size_t TIndexCalculMoyennes::THachageCleMoyennes::operator()(const TCleMoyennes& ACle) const {
  const auto& [eleve, service, professeur, classe, chronologique, publication, rattaches,
               sousServices] = ACle;
  size_t valeur = std::hash<TDateTime>{}(publication);
  // The numbers are packed two to a 64-bit word and the three flags into bits 0, 1 and 2, so no
  // field overlaps another. Multiplying after each word makes their order count; the product
  // wraps, as unsigned arithmetic allows.
  for (const uint64_t partie :
       {uint64_t{eleve} << 32 | service, uint64_t{professeur} << 32 | classe,
        uint64_t{chronologique} | uint64_t{rattaches} << 1 | uint64_t{sousServices} << 2})
    valeur = (valeur ^ std::hash<uint64_t>{}(partie)) * 0x9E3779B97F4A7C15ull;
  return valeur;
}

TIndexCalculMoyennes::TCleRecente& TIndexCalculMoyennes::CleRecente(
    const TCleMoyennes& ACleSansEleve) {
  // The service is compared ahead of the whole key, to turn most slots away cheaply. The pointer
  // is tested first because a slot emptied by SuivreContexte still holds its old key.
  for (TCleRecente& recente : FClesRecentes)
    if (recente.Moyennes && std::get<1>(recente.Cle) == std::get<1>(ACleSansEleve) &&
        recente.Cle == ACleSansEleve)
      return recente;
  TCleRecente& recente = FClesRecentes[FProchaineCleRecente];
  // The slots are reused in turn, the oldest filled going first. A key not met before gets an
  // empty list of averages in FMoyennes, and the search position starts again at 0.
  recente = {ACleSansEleve, &FMoyennes[ACleSansEleve], 0};
  FProchaineCleRecente = (FProchaineCleRecente + 1) % kClesRecentes;
  return recente;
}

TIndexCalculMoyennes::TMoyennesParEleve& TIndexCalculMoyennes::MoyennesDeLaCle(
    const TCleMoyennes& ACleSansEleve) {
  return *CleRecente(ACleSansEleve).Moyennes;
}

namespace {

// Finds the pupil's entry or, if he has none, the place where it belongs. The caller has to tell
// the two apart.
template <class Moyennes>
auto PlaceDeLEleve(Moyennes& AMoyennes, uint32_t AEleve) {
  return std::lower_bound(
      AMoyennes.begin(), AMoyennes.end(), AEleve,
      [](const auto& AEntree, uint32_t AValeur) { return AEntree.first < AValeur; });
}

}  // namespace

// Null means that nothing is kept for this key. The pointer given otherwise holds until averages
// are next added under the same key or the context changes, since either may move or destroy the
// entry.
const TIndexCalculMoyennes::TMoyennes* TIndexCalculMoyennes::MoyennesRetenues(
    const TCleMoyennes& ACle) {
  TCleMoyennes sansEleve = ACle;
  std::get<0>(sansEleve) = 0;
  TCleRecente& recente = CleRecente(sansEleve);
  TMoyennesParEleve& moyennes = *recente.Moyennes;
  const uint32_t eleve = std::get<0>(ACle);
  // The next pupil, or the last one asked again (his general average after his services').
  auto place = moyennes.end();
  if (recente.Suivante < moyennes.size() && moyennes[recente.Suivante].first == eleve)
    place = moyennes.begin() + static_cast<std::ptrdiff_t>(recente.Suivante);
  else if (recente.Suivante > 0 && recente.Suivante <= moyennes.size() &&
           moyennes[recente.Suivante - 1].first == eleve)
    place = moyennes.begin() + static_cast<std::ptrdiff_t>(recente.Suivante - 1);
  else
    place = PlaceDeLEleve(moyennes, eleve);
  if (place == moyennes.end() || place->first != eleve) return nullptr;
  // Suivante is a guess that is checked before use. With pupils {4, 6, 9} and Suivante at 1, pupil
  // 6 is found at once and Suivante becomes 2; asked again, he is found at 2 - 1. Going back to
  // pupil 4 takes the bisection.
  recente.Suivante = static_cast<size_t>(place - moyennes.begin()) + 1;
  return &place->second;
}

// The line carries its own averages and its own position, so no key is built or looked up.
// ALigne.Moyennes must be set.
const TIndexCalculMoyennes::TMoyennes* TIndexCalculMoyennes::MoyennesDeLaLigne(
    TLigneGenerale& ALigne, uint32_t AEleve) {
  TMoyennesParEleve& moyennes = *ALigne.Moyennes;
  auto place = moyennes.end();
  if (ALigne.Suivante < moyennes.size() && moyennes[ALigne.Suivante].first == AEleve)
    place = moyennes.begin() + static_cast<std::ptrdiff_t>(ALigne.Suivante);
  else
    place = PlaceDeLEleve(moyennes, AEleve);
  if (place == moyennes.end() || place->first != AEleve) return nullptr;
  ALigne.Suivante = static_cast<size_t>(place - moyennes.begin()) + 1;
  return &place->second;
}

void TIndexCalculMoyennes::RetenirMoyennes(const TCleMoyennes& ACle, const TMoyennes& AMoyennes) {
  TCleMoyennes sansEleve = ACle;
  std::get<0>(sansEleve) = 0;
  TMoyennesParEleve& moyennes = MoyennesDeLaCle(sansEleve);
  const uint32_t eleve = std::get<0>(ACle);
  // A class's pass keeps its pupils' averages in their order: at the end, most often.
  if (moyennes.empty() || moyennes.back().first < eleve) {
    moyennes.emplace_back(eleve, AMoyennes);
    return;
  }
  // The entries stay in ascending order, one for a pupil, as the bisections require. An insertion
  // may shift the entry a Suivante points to, which costs a search and not a wrong answer, since
  // the pupil's number is checked there.
  const auto place = PlaceDeLEleve(moyennes, eleve);
  if (place != moyennes.end() && place->first == eleve)
    place->second = AMoyennes;
  else
    moyennes.insert(place, {eleve, AMoyennes});
}

bool TIndexCalculMoyennes::PasseDeClasseDue(const TCleMoyennes& ACle) {
  TCleMoyennes passe = ACle;
  const uint32_t eleve = std::get<0>(ACle);
  std::get<0>(passe) = 0;
  // The entry remembers the first pupil asked for under this key, then 0 once the pass has been
  // announced. Asked for pupils 12, 12, 15 and 16, the method answers false, false, true and
  // false.
  const auto [entree, premier] = FPassesDeClasse.try_emplace(passe, eleve);
  if (premier || entree->second == 0 || entree->second == eleve) return false;
  entree->second = 0;
  ++FPassesFaites;
  // The retained layouts are made at this point because a second pupil has come: a computation
  // that stays with one pupil doesn't pay for reading whole tables.
  if (!FClassesRetenues && FCalcul) {
    FCalcul->ClassesRetenues().Disposer(FAppartenances);
    FClassesRetenues = &FCalcul->ClassesRetenues();
  }
  if (!FParentesRetenues && FCalcul) {
    FCalcul->ParentesRetenues().Disposer(FServices);
    FParentesRetenues = &FCalcul->ParentesRetenues();
  }
  // The grades are asked for once per index, whatever the answer. If Demander declines,
  // NotesDuDevoir goes on gathering them assessment by assessment.
  if (!FNotesRetenues && !FNotesDemandees && FCalcul) {
    FNotesDemandees = true;
    if (FCalcul->NotesRetenues().Demander(FNotes)) LireNotesRetenues(FCalcul->NotesRetenues());
  }
  return true;
}

void TIndexCalculMoyennes::LireNotesRetenues(const TNotesDesDevoirsRetenues& ARetenues) {
  // The assessments gathered so far read their grades there too: the layout holds the same
  // grades in the same order as the ones gathered here.
  FNotesRetenues = &ARetenues;
  // The stored places refer to the array gathered here and would point to other grades in the
  // retained one, so all are renewed before that array is emptied.
  for (auto& [cle, devoirs] : FDevoirsParService)
    for (TDevoirAPlat& devoir : devoirs)
      std::tie(devoir.PremiereNote, devoir.FinNotes) = ARetenues.NotesDuDevoir(devoir.Devoir);
  FNotesAPlat.clear();
  FNotesParDevoir.clear();
}

TGardeIndexCalculMoyennes::TGardeIndexCalculMoyennes(TBaseXi& ABase) {
  TContexteNotation& contexte = TContexteNotation::Instance();
  // Inside a computation already under way on the same base, its index goes on serving and FIndex
  // stays empty, so this guard's end changes nothing.
  if (TIndexCalculMoyennes::Actif(ABase)) return;
  FIndex.emplace(ABase);
  // The index replaced here, if there is one, belongs to another base and comes back at this
  // guard's end. Guards therefore have to end in the reverse order of their opening, as nested
  // scopes do.
  FIndex->FPrecedent = contexte.IndexCalcul;
  contexte.IndexCalcul = &*FIndex;
}

TGardeIndexCalculMoyennes::~TGardeIndexCalculMoyennes() {
  if (FIndex) TContexteNotation::Instance().IndexCalcul = FIndex->FPrecedent;
}

}  // namespace calvane
