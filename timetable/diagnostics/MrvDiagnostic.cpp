/*
 * Records, for each place of the week, which reasons stand against a course and in which weeks,
 * then answers unions of those reasons. A TDiagnostic is one table of places whose cells hold a
 * week mask per reason; TDiagnostics keeps a few fixed ones and one per resource, the latter made
 * on first write. Its Ajouter overloads take the resource from the context given to Initialiser,
 * which must therefore run first. Reasons given through AjouterPourRessource reach the overall
 * entry and either the course's or the resource's. Reading creates neither entry nor cell, and an
 * absent one reads as no reason.
 */
#include "timetable/diagnostics/MrvDiagnostic.h"

#include <algorithm>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

constexpr uint32_t kDernierDiagnostic = kNombreDiagnostics - 1;
// The table holds 10 entries per page plus one: 11, then 21, then 31. DiagnosticRessource and
// Initialiser both rely on this count when they grow or shrink it.
constexpr size_t kEntreesPremierePage = 11;
constexpr size_t kEntreesParPage = 10;

// A base without a grid counts as having no places.
uint32_t PlacesParSemaineDe(const TBaseXiMrv& ABase) {
  const TParametresGrille* grille = ABase.Blocs().Grille;
  return grille ? grille->GetPlacesParSemaine() : 0;
}

}  // namespace

// A reason of value v goes to bit v % 16 of word v / 16: value 37 sets bit 5 of word 2.
// DepuisMotsDiagnostics reverses this and must keep the same layout.
TypeMotsDiagnostics EnMotsDiagnostics(const TypeDiagnostics& ADiagnostics) {
  TypeMotsDiagnostics mots;
  for (TypeDiagnostic diagnostic : ADiagnostics)
    mots.Mots[diagnostic / 16] =
        static_cast<uint16_t>(mots.Mots[diagnostic / 16] | (1u << (diagnostic % 16)));
  return mots;
}

TypeDiagnostics DepuisMotsDiagnostics(const TypeMotsDiagnostics& AMots) {
  TypeDiagnostics diagnostics;
  // Goes through the 80 bits of five 16-bit words; InclureDiagnostic drops those above the last
  // known reason, so stray bits never become an invalid enum value.
  for (uint32_t valeur = 0; valeur < 80; ++valeur)
    if (AMots.Mots[valeur / 16] & (1u << (valeur % 16))) InclureDiagnostic(diagnostics, valeur);
  return diagnostics;
}

void InclureDiagnostic(TypeDiagnostics& ADiagnostics, uint32_t AValeur) {
  if (AValeur <= kDernierDiagnostic) ADiagnostics.Inclure(static_cast<TypeDiagnostic>(AValeur));
}

// TDiagnostic

TDiagnostic::TDiagnostic(uint32_t ANombrePlaces, const TypeDomaine& ADomaineFiltre)
    : FDomaineFiltre(ADomaineFiltre), FMotFiltre(ADomaineFiltre.Mot()), FTable(ANombrePlaces) {}

// Frees the cells but keeps the number of places, so the table can be filled again at once.
void TDiagnostic::Initialiser() {
  for (std::unique_ptr<TypeCaseDiagnostic>& place : FTable) place.reset();
}

// The writing access: the cell is made on first use, and the only null answer is for a place
// outside the table. Callers must therefore rule out empty requests before calling it, or they
// allocate for nothing.
TypeCaseDiagnostic* TDiagnostic::Case(uint32_t APlace) {
  if (APlace >= FTable.size()) return nullptr;
  std::unique_ptr<TypeCaseDiagnostic>& place = FTable[APlace];
  if (!place) place = std::make_unique<TypeCaseDiagnostic>();
  return place.get();
}

// The reading access: null also means that nothing was ever recorded at this place.
const TypeCaseDiagnostic* TDiagnostic::Case(uint32_t APlace) const {
  return APlace < FTable.size() ? FTable[APlace].get() : nullptr;
}

void TDiagnostic::Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ACauseDiagno,
                          uint32_t AMat1, uint32_t AMat2, uint32_t APartieLiee) {
  // Weeks are a bit mask cut to the filter of this table. An empty cut, DiagAucun or a value past
  // the last reason returns before any cell is allocated.
  const uint64_t semaines = ADomaine.Mot() & FMotFiltre;
  if (ACauseDiagno == DiagAucun || ACauseDiagno > kDernierDiagnostic || semaines == 0) return;
  TypeCaseDiagnostic* place = Case(APlace);
  if (!place) return;
  // Weeks accumulate: the same reason added for week 3 and later for week 5 stands in both.
  place->Diagnostics[ACauseDiagno] |= semaines;
  if (AMat1) SetMatieres(ACauseDiagno, APlace, AMat1, AMat2);
  if (APartieLiee) AjouterPartieLiee(TypeDomaine::DepuisMot(semaines), APlace, APartieLiee);
}

// A reason is returned as soon as it holds in one of the weeks asked; which week it was is not
// told, Semaines answers that.
TypeDiagnostics TDiagnostic::GetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace) const {
  TypeDiagnostics resultat;
  const uint64_t semaines = ADomaine.Mot() & FMotFiltre;
  const TypeCaseDiagnostic* place = Case(APlace);
  if (semaines == 0 || !place) return resultat;
  for (uint32_t diagnostic = 0; diagnostic <= kDernierDiagnostic; ++diagnostic)
    if (place->Diagnostics[diagnostic] & semaines)
      resultat.Inclure(static_cast<TypeDiagnostic>(diagnostic));
  // No service left says more than services over their maxima.
  if (resultat.Contient(DiagDemiPensionPasDeService))
    resultat.Exclure(DiagDemiPensionMaximaDepasses);
  return resultat;
}

// The subjects belong to the place as a whole, not to particular weeks. The reference points into
// the cell, so it must not be kept across Initialiser, and a place without a cell shares one
// static empty value.
const TypeMatieresParDiagnostic& TDiagnostic::GetMatieres(uint32_t APlace) const {
  static const TypeMatieresParDiagnostic kAucune{};
  const TypeCaseDiagnostic* place = Case(APlace);
  return place ? place->Matieres : kAucune;
}

// Replaces the whole cell: reasons recorded for weeks outside ADomaine, subjects and linked parts
// at this place are lost too. An empty AValeur thus clears the place, whereas weeks entirely
// outside the filter leave it untouched.
void TDiagnostic::SetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace,
                                 const TypeDiagnostics& AValeur) {
  const TypeDomaine semaines = ADomaine * FDomaineFiltre;
  if (semaines.EstVide()) return;
  TypeCaseDiagnostic* place = Case(APlace);
  if (!place) return;
  *place = TypeCaseDiagnostic();
  for (TypeDiagnostic diagnostic : AValeur) Ajouter(semaines, APlace, diagnostic, 0, 0, 0);
}

void TDiagnostic::SetMatieres(uint32_t ADiagnostic, uint32_t APlace, uint32_t AMat1,
                              uint32_t AMat2) {
  if (AMat1 == 0 || ADiagnostic > kDernierDiagnostic) return;
  TypeCaseDiagnostic* place = Case(APlace);
  if (!place) return;
  TypeMatieresDuDiagnostic& matieres = place->Matieres[ADiagnostic];
  // Keeps the first two distinct pairs, in order of arrival. Given (5,7), (5,7), (5,9) and (8,1),
  // the repeat is skipped, (5,9) takes the second slot and (8,1) is dropped. The order within a
  // pair counts: (7,5) differs from (5,7).
  if (matieres.Mat1 == 0) {
    matieres.Mat1 = AMat1;
    matieres.Mat2 = AMat2;
  } else if (matieres.Mat1Bis == 0 && (matieres.Mat1 != AMat1 || matieres.Mat2 != AMat2)) {
    matieres.Mat1Bis = AMat1;
    matieres.Mat2Bis = AMat2;
  }
}

// The 52 weekly sets are allocated with the first linked part only. Week w is stored at index w -
// 1. The weeks are taken as given, Ajouter having already cut them to the filter.
void TDiagnostic::AjouterPartieLiee(const TypeDomaine& ADomaine, uint32_t APlace,
                                    uint32_t APartieLiee) {
  if (APartieLiee == 0 || ADomaine.EstVide()) return;
  TypeCaseDiagnostic* place = Case(APlace);
  if (!place) return;
  if (!place->PartiesLiees)
    place->PartiesLiees = std::make_unique<std::array<TypeEnsembleCardinal, 52>>();
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (ADomaine.Contient(semaine)) (*place->PartiesLiees)[semaine - 1].Add(APartieLiee);
}

// Returns a copy, empty for a week outside 1 to 52 or a place without linked parts.
TypeEnsembleCardinal TDiagnostic::PartiesLiees(uint32_t APlace, int32_t ASemaine) const {
  const TypeCaseDiagnostic* place = Case(APlace);
  if (!place || !place->PartiesLiees || ASemaine < 1 || ASemaine > 52) return {};
  return (*place->PartiesLiees)[ASemaine - 1];
}

TypeDomaine TDiagnostic::Semaines(uint32_t APlace, uint32_t ADiagnostic) const {
  const TypeCaseDiagnostic* place = Case(APlace);
  return place && ADiagnostic <= kDernierDiagnostic
             ? TypeDomaine::DepuisMot(place->Diagnostics[ADiagnostic])
             : TypeDomaine();
}

// TDiagnostics

TDiagnostics::TDiagnostics(TBaseXiMrv& ABase, const TypeDomaine& ADomaineFiltre)
    : TDiagnostics(ABase, PlacesParSemaineDe(ABase), ADomaineFiltre) {}

// One place more than asked is kept: 50 places give indexes 0 to 50. The day loop of Initialiser
// needs that margin to reach the last day.
TDiagnostics::TDiagnostics(TBaseXiMrv& ABase, uint32_t ANbPlaces, const TypeDomaine& ADomaineFiltre)
    : FBaseXiMrv(ABase),
      FDomaineFiltre(ADomaineFiltre),
      FNombrePlaces(ANbPlaces + 1),
      FTable(kEntreesPremierePage) {
  // The fixed entries exist from here on and are never removed, which is why the rest of the class
  // uses them without testing for null.
  for (size_t entree = 0; entree < kPremiereRessource; ++entree)
    FTable[entree].ODiagnostic = std::make_unique<TDiagnostic>(FNombrePlaces, FDomaineFiltre);
}

void TDiagnostics::Initialiser(const TypeContexteDiagnostics& AContexte) {
  // Resource entries are contiguous, so the first one without a table ends the list.
  for (size_t entree = kPremiereRessource; entree < Limite() && FTable[entree].ODiagnostic;
       ++entree)
    FTable[entree] = TypeElementTableDiagno();
  // Must be emptied together with the entries: its size gives the position of the next resource,
  // and a leftover would open a gap.
  FPositions.clear();
  for (size_t entree = 0; entree < kPremiereRessource; ++entree)
    FTable[entree].ODiagnostic->Initialiser();
  if (FNombrePages > 1) {
    FTable.resize(kEntreesPremierePage);
    FNombrePages = 1;
  }
  FIndiceCourant = 0;
  // Only the address is kept, so the context must stay alive as long as reasons are added through
  // Ajouter; the reading methods do not use it.
  FContexte = &AContexte;
  // With both null, reasons are charged to the resource named in the context.
  FGenreEvalue = nullptr;
  FNumeroEvalue = nullptr;
  // A course cannot start where it would run past the end of the day.
  const uint32_t placesParJour = AContexte.PlacesParJour;
  // A course of n places cannot start on the last n - 1 places of a day; with a length of 0 or 1
  // nothing is blocked.
  const uint32_t horsGrille =
      AContexte.DureeCours > 1 ? static_cast<uint32_t>(AContexte.DureeCours - 1) : 0;
  if (placesParJour > 0 && horsGrille > 0) {
    const TypeDomaine annee = TypeDomaine::Plein();
    // With 10 places a day and a length of 3, places 8 and 9 are marked, then 18 and 19, and so
    // on. For a 50-place week FNombrePlaces is 51, so the fifth day passes the test (50 < 51) and
    // a sixth does not. The minimum keeps a course longer than a day from marking places of the
    // day before.
    for (uint32_t jour = 0; (jour + 1) * placesParJour < FNombrePlaces; ++jour)
      for (uint32_t decalage = std::min(horsGrille, placesParJour); decalage > 0; --decalage) {
        const uint32_t place = (jour + 1) * placesParJour - decalage;
        FTable[kEntreeTout].ODiagnostic->Ajouter(annee, place, DiagHorsGrille, 0, 0, 0);
        FTable[kEntreeCours].ODiagnostic->Ajouter(annee, place, DiagHorsGrille, 0, 0, 0);
      }
  }
  FAvecCouleursPartielles = AContexte.AvecCouleursPartielles;
}

// Tries the last entry used, then the index, and only then creates, if ACreer allows it. Readers
// pass false and must accept null. The returned table is held by pointer, so it stays valid when
// FTable grows, until Initialiser removes it.
TDiagnostic* TDiagnostics::DiagnosticRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                               bool ACreer) {
  const auto designe = [&](size_t AIndice) {
    const TypeElementTableDiagno& element = FTable[AIndice];
    return element.ODiagnostic && element.GenreRessource == AGenre &&
           element.NumeroArticle == ANumero;
  };
  // Consecutive calls often concern the same resource, and this spares the lookup. The cursor may
  // point anywhere after Cumul or Initialiser, hence the checks on its range and on the entry's
  // identity.
  if (FIndiceCourant >= kPremiereRessource && FIndiceCourant < Limite() && designe(FIndiceCourant))
    return FTable[FIndiceCourant].ODiagnostic.get();
  // The genre sits above the 32 bits of the number, so equal numbers in different genres get
  // different keys.
  const uint64_t cle = uint64_t{static_cast<uint8_t>(AGenre)} << 32 | ANumero;
  if (const auto connue = FPositions.find(cle);
      connue != FPositions.end() && connue->second < Limite() && designe(connue->second)) {
    FIndiceCourant = connue->second;
    return FTable[FIndiceCourant].ODiagnostic.get();
  }
  if (!ACreer) return nullptr;
  // The resources' entries sit side by side from the first one, each of them in FPositions: a
  // new one goes after the last.
  const size_t position = kPremiereRessource + FPositions.size();
  // With one page, position 11 reaches 1 * 10 + 1 and the table grows to 21 entries; position 21
  // then makes it 31. The reference to the element is taken after this step because resizing moves
  // the entries.
  if (position >= FNombrePages * kEntreesParPage + 1) {
    FTable.resize(FNombrePages * kEntreesParPage + kEntreesPremierePage);
    ++FNombrePages;
  }
  TypeElementTableDiagno& element = FTable[position];
  element.GenreRessource = AGenre;
  element.NumeroArticle = ANumero;
  element.ODiagnostic = std::make_unique<TDiagnostic>(FNombrePlaces, FDomaineFiltre);
  FIndiceCourant = position;
  FPositions[cle] = position;
  return element.ODiagnostic.get();
}

// True when the context limits the evaluation to one place and this is another. Without a context
// no place is excluded.
bool TDiagnostics::HorsPlaceUnique(uint32_t APlace) const {
  return FContexte && FContexte->AvecPlaceUnique && APlace != FContexte->PlaceUnique;
}

void TDiagnostics::AjouterAuxRessources(TypeGenreRessource AGenre, uint32_t ANumero,
                                        const TypeDomaine& ADomaine, uint32_t APlace,
                                        uint32_t ACauseDiagno, uint32_t AMat1, uint32_t AMat2,
                                        uint32_t APartieLiee) {
  DiagnosticRessource(AGenre, ANumero, true)
      ->Ajouter(ADomaine, APlace, ACauseDiagno, AMat1, AMat2, APartieLiee);
  if (AGenre != PartieDivision) return;
  // A reason of a class part is also one of its class.
  auto* parties = dynamic_cast<TXiPartieDeClasse*>(
      FBaseXiMrv.GetTableFromType(TXiPartieDeClasse::ClasseStatique()));
  // For an unknown part the reason stays on the part alone, already recorded above.
  if (!parties || !parties->ArticleExiste(ANumero)) return;
  // A class number of 0 stands for no class. The class receives the weeks and subjects, but not
  // the linked part.
  const uint32_t classe = parties->NumeroClasse(ANumero);
  if (classe)
    DiagnosticRessource(TypeGenreRessource::Classe, classe, true)
        ->Ajouter(ADomaine, APlace, ACauseDiagno, AMat1, AMat2, 0);
}

void TDiagnostics::Ajouter(int32_t ASemaine, uint32_t APlace, uint32_t ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1, uint32_t AMat2,
                           uint32_t APartieLiee) {
  // Both tests come before the overall entry is written, so a discarded reason leaves no trace at
  // any level.
  if (!FDomaineFiltre.Contient(ASemaine) || HorsPlaceUnique(APlace)) return;
  TypeDomaine semaine;
  semaine.AjouterSemaine(ASemaine);
  // This single-week overload passes the linked part on to the overall entry; the overload on
  // several weeks gives it to the resource only.
  FTable[kEntreeTout].ODiagnostic->Ajouter(semaine, APlace, ACauseDiagno, AMat1, AMat2,
                                           APartieLiee);
  if (AGenreDiagno == DiagnoPourRessource) {
    // The resource currently evaluated, when set, takes precedence over the one of the context.
    // Without a context the reason remains in the overall entry alone.
    if (FContexte)
      AjouterAuxRessources(FGenreEvalue ? *FGenreEvalue : FContexte->GenreRessourceAEvaluer,
                           FNumeroEvalue ? *FNumeroEvalue : FContexte->NumeroRessourceAEvaluer,
                           semaine, APlace, ACauseDiagno, AMat1, AMat2, APartieLiee);
  } else {
    FTable[kEntreeCours].ODiagnostic->Ajouter(semaine, APlace, ACauseDiagno, AMat1, AMat2, 0);
  }
}

void TDiagnostics::Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ACauseDiagno,
                           TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1, uint32_t AMat2,
                           uint32_t APartieLiee) {
  // Without a context nothing is recorded at all, not even in the overall entry, unlike in the
  // single-week overload.
  if (HorsPlaceUnique(APlace) || !FContexte) return;
  AjouterPourRessource(FGenreEvalue ? *FGenreEvalue : FContexte->GenreRessourceAEvaluer,
                       FNumeroEvalue ? *FNumeroEvalue : FContexte->NumeroRessourceAEvaluer,
                       ADomaine, APlace, ACauseDiagno, AGenreDiagno, AMat1, AMat2, APartieLiee);
}

// The caller names the resource, so no context is needed. The single-place limit is not tested
// here: it is applied by Ajouter before it calls this method.
void TDiagnostics::AjouterPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                        const TypeDomaine& ADomaine, uint32_t APlace,
                                        uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                        uint32_t AMat1, uint32_t AMat2, uint32_t APartieLiee) {
  const TypeDomaine semaines = ADomaine * FDomaineFiltre;
  if (semaines.EstVide()) return;
  FTable[kEntreeTout].ODiagnostic->Ajouter(semaines, APlace, ACauseDiagno, AMat1, AMat2, 0);
  if (AGenreDiagno == DiagnoPourRessource)
    AjouterAuxRessources(AGenre, ANumero, semaines, APlace, ACauseDiagno, AMat1, AMat2,
                         APartieLiee);
  else
    FTable[kEntreeCours].ODiagnostic->Ajouter(semaines, APlace, ACauseDiagno, AMat1, AMat2, 0);
}

// AFin is included, and the range is cut at the end of the table. These reasons go to an entry of
// their own and do not show in the overall one.
void TDiagnostics::AjouterPourPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                    uint32_t ACauseDiagno, TypeGenreDiagnostic) {
  const TypeDomaine semaines = ADomaine * FDomaineFiltre;
  if (semaines.EstVide() || SansPlages()) return;
  for (uint32_t place = ADebut; place <= AFin && place < FNombrePlaces; ++place)
    FTable[kEntreePlage].ODiagnostic->Ajouter(semaines, place, ACauseDiagno, 0, 0, 0);
}

TypeDiagnostics TDiagnostics::GetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace,
                                             size_t AIndice) const {
  const TDiagnostic* entree = Entree(AIndice);
  return entree ? entree->GetDiagnostics(ADomaine, APlace) : TypeDiagnostics();
}

// A resource that never received a reason has no entry and answers the empty set, exactly like one
// with nothing against it in these weeks. The call is not const because the lookup moves the
// cursor.
TypeDiagnostics TDiagnostics::DiagnosticsRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                                uint32_t ANumeroRessource,
                                                                const TypeDomaine& ADomaine,
                                                                uint32_t APlace) {
  if ((ADomaine * FDomaineFiltre).EstVide()) return {};
  const TDiagnostic* entree = DiagnosticRessource(AGenreRessource, ANumeroRessource, false);
  return entree ? entree->GetDiagnostics(ADomaine, APlace) : TypeDiagnostics();
}

TypeDiagnostics TDiagnostics::DiagnosticsRessourceNumeroDuGenrePlusMatieres(
    TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
    uint32_t APlace, TypeMatieresParDiagnostic& AMatieres) {
  // Emptied before the early returns, so the caller never reads subjects left from a previous
  // call. When filled, they cover the place in all weeks, not just ADomaine.
  AMatieres = {};
  if ((ADomaine * FDomaineFiltre).EstVide()) return {};
  const TDiagnostic* entree = DiagnosticRessource(AGenreRessource, ANumeroRessource, false);
  if (!entree) return {};
  AMatieres = entree->GetMatieres(APlace);
  return entree->GetDiagnostics(ADomaine, APlace);
}

TypeDiagnostics TDiagnostics::Cumul(const TypeDomaine& ADomaine, uint32_t APlace,
                                    bool AAvecSalles) {
  TypeDiagnostics resultat;
  if ((ADomaine * FDomaineFiltre).EstVide()) return resultat;
  // The shared cursor serves as the loop index and ends past the last entry; DiagnosticRessource
  // checks it before relying on it. Each entry is reduced separately, so the union can hold
  // DiagDemiPensionMaximaDepasses from one resource beside DiagDemiPensionPasDeService from
  // another.
  for (FIndiceCourant = kPremiereRessource;
       FIndiceCourant < Limite() && FTable[FIndiceCourant].ODiagnostic; ++FIndiceCourant)
    if (AAvecSalles || FTable[FIndiceCourant].GenreRessource != Salle)
      resultat += FTable[FIndiceCourant].ODiagnostic->GetDiagnostics(ADomaine, APlace);
  return resultat;
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessources(const TypeDomaine& ADomaine,
                                                         uint32_t APlace) {
  return Cumul(ADomaine, APlace, true);
}

TypeDiagnostics TDiagnostics::DiagnosticsCumulRessourcesNonSalles(const TypeDomaine& ADomaine,
                                                                  uint32_t APlace) {
  return Cumul(ADomaine, APlace, false);
}

// Copies reasons without their exact weeks: one that the source holds in week 3 only, copied over
// weeks 3 to 5, stands in all three afterwards. Subjects and linked parts are not carried over,
// and what the place held before is replaced.
void TDiagnostics::RecopierDiagnosticsALaPlace(TDiagnostics& ASource, const TypeDomaine& ADomaine,
                                               uint32_t APlace) {
  const TypeDomaine semaines = ADomaine * FDomaineFiltre;
  if (semaines.EstVide()) return;
  for (size_t entree : {kEntreeTout, kEntreeCours})
    FTable[entree].ODiagnostic->SetDiagnostics(semaines, APlace,
                                               ASource.GetDiagnostics(semaines, APlace, entree));
  // Only resources that already have an entry here are refreshed; one known to the source alone is
  // not added. One unknown to the source has its place cleared.
  for (size_t entree = kPremiereRessource; entree < Limite() && FTable[entree].ODiagnostic;
       ++entree) {
    const TypeDiagnostics valeur = ASource.DiagnosticsRessourceNumeroDuGenre(
        FTable[entree].GenreRessource, FTable[entree].NumeroArticle, semaines, APlace);
    FTable[entree].ODiagnostic->SetDiagnostics(semaines, APlace, valeur);
  }
}

// A group is answered through its components, as the union of their reasons; an entry recorded
// under the group itself is not read. Without the components table a group has no reasons.
TypeDiagnostics TDiagnostics::DiagnosticsRessourceGroupeCumulard(TypeGenreRessource AGenre,
                                                                 uint32_t ANumeroRessource,
                                                                 uint32_t APlace,
                                                                 const TypeDomaine& ADomaine) {
  // Needed only as an output argument: the subjects are overwritten at each component and not
  // returned.
  TypeMatieresParDiagnostic matieres;
  if (AGenre != Groupe)
    return DiagnosticsRessourceNumeroDuGenrePlusMatieres(AGenre, ANumeroRessource, ADomaine, APlace,
                                                         matieres);
  TypeDiagnostics resultat;
  auto* composantes = dynamic_cast<TXiRelationGroupeComposante*>(
      FBaseXiMrv.GetTableFromType(TXiRelationGroupeComposante::ClasseStatique()));
  if (!composantes) return resultat;
  for (const auto& composante : composantes->ListeComposantes(ANumeroRessource))
    resultat += DiagnosticsRessourceNumeroDuGenrePlusMatieres(composante.Genre, composante.Numero,
                                                              ADomaine, APlace, matieres);
  return resultat;
}

}  // namespace calvane
