/*
 * Keeps the courses as table rows and serves searches, reads and writes on them. A search fills
 * the leading fields of a blank key row and tells the index how many of them to compare, so the
 * field order set in the constructor decides what can be found. Simple reads on a missing number
 * fall back to a neutral value, while the effective place, period or state of a child course is
 * worked out from its father's row. The setters change a copy of the row and pass it to one
 * private write that skips reference checks.
 */
#include "schooldata/cours/TableMrv_Cours.h"

#include <algorithm>
#include <limits>

#include "schooldata/cours/Requetes_CalculDisponibilite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// The flag alone is not enough: a father or child course with CoEnseignement set still answers
// false, and so does a status other than the two tested.
bool TypeCours::EstUnCoursDeCoEnseignement() const {
  return (StatutCours == EnseignementNormal || StatutCours == EnseignementPermanence) &&
         Parente == CoursSimple && CoEnseignement;
}

// Stricter on status than the co-teaching test, since permanence is refused, and it needs the flag
// cleared, so no course can satisfy both.
bool TypeCours::AdmetRessourcesPartielles() const {
  return StatutCours == EnseignementNormal && Parente == CoursSimple && !CoEnseignement;
}

TXiCours::TXiCours(TXiAlternance& AAlternances, TXiCalendrier& ACalendriers,
                   TXiLibelleCours& ALibelles, TXiMatiere& AMatieres, TXiModalite& AModalites,
                   TXiPonderation& APonderations, TXiSite& ASites)
    : FAlternances(AAlternances),
      FCalendriers(ACalendriers),
      FLibelles(ALibelles),
      FMatieres(AMatieres),
      FModalites(AModalites),
      FPonderations(APonderations),
      FSites(ASites) {
  // Searches match leading fields only, so changing the order of the names changes which lookups
  // an index can serve. A leading "!" sorts that field in descending order.
  FIndexMatierePlace = CreerIndex(false, {"NumeroMatiere", "Place"});
  FIndexPlaceMatiere = CreerIndex(false, {"Place", "NumeroMatiere"});
  FIndexZav = CreerIndex(false, {"IdentificateurBaseZav", "IdentZav"});
  FIndexMatierePlaceDecroissante = CreerIndex(false, {"NumeroMatiere", "!Place"});
  FIndexStatutPlace = CreerIndex(false, {"StatutCours", "Place"});
  FIndexTri = CreerIndex(false, {"StatutCours", "!DansDomaine", "!EstExtrait", "ValeurTri1",
                                 "ValeurTri2", "NumeroCoursPere", "Parente"});
  FIndexServiceEVS = CreerIndex(false, {"NumeroServiceEVS"});
  // Serves lookups on one, two or three fields: status, status with kind, then the father as well.
  // The three fields have to stay in this order for all of them.
  FIndexStatutParente = CreerIndex(false, {"StatutCours", "Parente", "NumeroCoursPere"});
  FIndexEtat = CreerIndex(
      false, {"StatutCours", "Parente", "!DansDomaine", "!EstExtrait", "Etat", "RaisonEchec"});
  FIndexStatutTri =
      CreerIndex(false, {"StatutCours", "ValeurTri1", "ValeurTri2", "NumeroCoursPere", "Parente"});
  FIndexIdentifiant = CreerIndex(false, {"IdentifiantCours", "NumeroCalendrier"});
  FIndexAlternance = CreerIndex(false, {"NumeroAlternance"});
  FIndexCalendrier = CreerIndex(false, {"NumeroCalendrier"});
  FIndexPere = CreerIndex(false, {"NumeroCoursPere"});
  FIndexLibelle = CreerIndex(false, {"NumeroLibelle"});
  FIndexModalite = CreerIndex(false, {"NumeroModalite"});
  FIndexPonderation = CreerIndex(false, {"NumeroPonderation"});
  FIndexSite = CreerIndex(false, {"NumeroSite"});
}

// The last argument is true for the links that start at 0 in a new course, and false for those
// that InitialiserNouvelArticle points at a row obtained from their table.
void TXiCours::DeclarerReferencements() {
  DeclarerReferencement("NumeroAlternance", &FAlternances, false);
  DeclarerReferencement("NumeroCalendrier", &FCalendriers, true);
  DeclarerReferencement("NumeroCoursPere", this, true);
  DeclarerReferencement("NumeroLibelle", &FLibelles, true);
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
  DeclarerReferencement("NumeroModalite", &FModalites, false);
  DeclarerReferencement("NumeroPonderation", &FPonderations, false);
  DeclarerReferencement("NumeroSite", &FSites, true);
}

void TXiCours::InitialiserNouvelArticle(TypeCours& AArticle) const {
  // The base initialisation runs first so that the values set below have the last word.
  TXiMrv<TypeCours>::InitialiserNouvelArticle(AArticle);
  AArticle.NumeroLibelle = 0;
  AArticle.NumeroMatiere = FMatieres.MatiereVide();
  AArticle.NumeroSite = 0;
  AArticle.NumeroPonderation = FPonderations.PonderationParDefaut();
  AArticle.NumeroAlternance = FAlternances.AlternancePredefinie(OCA_Vide);
  AArticle.NumeroModalite = FModalites.ModaliteCG();
  AArticle.NumeroCalendrier = 0;
}

// Only one field of the key is compared, so AChamp must be the first field of AIndex; the defaults
// left in the rest of the key play no part.
std::vector<uint32_t> TXiCours::NumerosPourChamp(TIndex& AIndex, uint32_t TypeCours::*AChamp,
                                                 uint32_t AValeur) {
  TypeCours cle;
  cle.*AChamp = AValeur;
  return AIndex.NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCours::NumerosCoursDAlternance(uint32_t ANumero) {
  return NumerosPourChamp(*FIndexAlternance, &TypeCours::NumeroAlternance, ANumero);
}
std::vector<uint32_t> TXiCours::NumerosCoursDeCalendrier(uint32_t ANumero) {
  return NumerosPourChamp(*FIndexCalendrier, &TypeCours::NumeroCalendrier, ANumero);
}
std::vector<uint32_t> TXiCours::NumerosCoursDeLibelle(uint32_t ANumero) {
  return NumerosPourChamp(*FIndexLibelle, &TypeCours::NumeroLibelle, ANumero);
}
std::vector<uint32_t> TXiCours::NumerosCoursDeMatiere(uint32_t ANumero) {
  // The descending index is what gives the latest place first; FIndexMatierePlace starts with the
  // same field but sorts the places upwards.
  return NumerosPourChamp(*FIndexMatierePlaceDecroissante, &TypeCours::NumeroMatiere, ANumero);
}
std::vector<uint32_t> TXiCours::NumerosCoursDeModalite(uint32_t ANumero) {
  return NumerosPourChamp(*FIndexModalite, &TypeCours::NumeroModalite, ANumero);
}
std::vector<uint32_t> TXiCours::NumerosCoursDePonderation(uint32_t ANumero) {
  return NumerosPourChamp(*FIndexPonderation, &TypeCours::NumeroPonderation, ANumero);
}
std::vector<uint32_t> TXiCours::NumerosCoursDeSite(uint32_t ANumero) {
  return NumerosPourChamp(*FIndexSite, &TypeCours::NumeroSite, ANumero);
}

// Both fields must match, so courses sharing the identifier under another calendar are left out.
std::vector<uint32_t> TXiCours::NumerosCoursDIdentifiant(uint32_t AIdentifiantCours,
                                                         uint32_t ANumeroCalendrier) {
  TypeCours cle;
  cle.IdentifiantCours = AIdentifiantCours;
  cle.NumeroCalendrier = ANumeroCalendrier;
  return FIndexIdentifiant->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiCours::NumerosCoursDeStatut(TypeStatutCours AStatut) {
  TypeCours cle;
  cle.StatutCours = AStatut;
  return FIndexStatutParente->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiCours::NumerosCoursPeresNormaux() {
  TypeCours cle;
  cle.StatutCours = EnseignementNormal;
  cle.Parente = CoursPere;
  return FIndexStatutParente->NumerosPourCle(cle, 2);
}

// No course can appear twice, because a row has a single status and each status is visited once.
std::vector<uint32_t> TXiCours::NumerosCoursDeStatuts(TypeEnsembleStatut AStatuts) {
  std::vector<uint32_t> cours;
  for (int32_t statut = TypeEnsembleStatut::kMin; statut <= TypeEnsembleStatut::kMax; ++statut) {
    const auto s = static_cast<TypeStatutCours>(statut);
    if (!AStatuts.Contient(s)) continue;
    const std::vector<uint32_t> deStatut = NumerosCoursDeStatut(s);
    cours.insert(cours.end(), deStatut.begin(), deStatut.end());
  }
  return cours;
}

// Fathers and simple courses remain once the children are subtracted: 10 courses of a status, 4 of
// them children, give 6.
int32_t TXiCours::NombreCoursNonFilsDeStatut(TypeStatutCours AStatut) {
  TypeCours cle;
  cle.StatutCours = AStatut;
  const int32_t tous = FIndexStatutParente->NombrePourCle(cle, 1);
  if (tous == 0) return 0;
  cle.Parente = CoursFils;
  return tous - FIndexStatutParente->NombrePourCle(cle, 2);
}

// The status is part of the key, so a child whose status is not EnseignementNormal is not returned
// even when it names this father.
std::vector<uint32_t> TXiCours::NumerosCoursFils(uint32_t ANumeroPere) {
  TypeCours cle;
  cle.StatutCours = EnseignementNormal;
  cle.Parente = CoursFils;
  cle.NumeroCoursPere = ANumeroPere;
  return FIndexStatutParente->NumerosPourCle(cle, 3);
}

std::vector<uint32_t> TXiCours::CoursFreres(uint32_t ANumero) {
  if (!EstCoursFils(ANumero)) return {};
  std::vector<uint32_t> freres = NumerosCoursFils(Donnees(ANumero).NumeroCoursPere);
  // The search returns children of normal status only, so the course is added by hand in case its
  // own status keeps it out. When it was already found, the sort and unique below remove the
  // second copy.
  freres.push_back(ANumero);
  std::sort(freres.begin(), freres.end());
  freres.erase(std::unique(freres.begin(), freres.end()), freres.end());
  return freres;
}

std::vector<uint32_t> TXiCours::CoursFilsSuperposes(uint32_t ANumero) {
  if (!EstCoursFils(ANumero)) return {};
  const TypeCours cours = Donnees(ANumero);
  std::vector<uint32_t> superposes;
  for (uint32_t frere : NumerosCoursFils(cours.NumeroCoursPere)) {
    if (frere == ANumero) continue;
    const TypeCours& autre = Donnees(frere);
    // Both places are offsets under the same father, so they compare directly without PlaceReelle.
    // Ends are inclusive: Place 2 with Duree 3 covers 2 to 4, which meets a sibling starting at 4
    // but not one starting at 5. The 64-bit sums keep a large place from wrapping and let Place 0
    // with Duree 0 end at -1.
    const int64_t debut = cours.Place, fin = int64_t{cours.Place} + cours.Duree - 1;
    const int64_t debutAutre = autre.Place, finAutre = int64_t{autre.Place} + autre.Duree - 1;
    const bool chevauche = debut <= finAutre && debutAutre <= fin;
    // A course in both weeks meets any period; otherwise the two periods must be equal.
    const bool compatible =
        cours.Periode == SemaineAB || autre.Periode == SemaineAB || cours.Periode == autre.Periode;
    if (chevauche && compatible) superposes.push_back(frere);
  }
  return superposes;
}

TypeStatutCours TXiCours::StatutCours(uint32_t ANumero) const {
  // A missing course reads as a normal one, so callers that need to tell them apart must test
  // existence themselves.
  return ArticleExiste(ANumero) ? Donnees(ANumero).StatutCours : EnseignementNormal;
}
uint32_t TXiCours::Duree(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).Duree : 0;
}
TypeDomaine TXiCours::DomaineCours(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).DomaineCours : TypeDomaine();
}
uint32_t TXiCours::NumeroCalendrier(uint32_t ANumero) const {
  // 0 is also what a course without a calendar holds, so the result does not show whether the row
  // exists.
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroCalendrier : 0;
}
uint32_t TXiCours::NumeroMatiere(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroMatiere : 0;
}
uint32_t TXiCours::NumeroCoursPere(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroCoursPere : 0;
}
bool TXiCours::EstCoursPere(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).Parente == CoursPere;
}
bool TXiCours::EstCoursFils(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).Parente == CoursFils;
}

uint32_t TXiCours::PlaceReelle(const TypeCours& ACours) const {
  if (ACours.Parente != CoursFils) return ACours.Place;
  TypeCours pere;
  LireArticle(ACours.NumeroCoursPere, pere);
  // With a placed father at 20, a child whose Place is 2 sits at 22; while the father is unplaced
  // the offset is ignored and the answer is 20. Only one level is climbed: the father's own Place
  // is taken as stored.
  if (pere.Etat == Impose || pere.Etat == Pose) return pere.Place + ACours.Place;
  return pere.Place;
}

uint32_t TXiCours::PlaceReelleDeCours(uint32_t ANumero) const {
  // Only a missing course gives 0; an existing child whose father is missing still raises in
  // PlaceReelle.
  return ArticleExiste(ANumero) ? PlaceReelle(Donnees(ANumero)) : 0;
}

TypeGenrePeriode TXiCours::PeriodeReelle(const TypeCours& ACours) const {
  if (ACours.Parente != CoursFils || ACours.Periode == SemaineAB) return ACours.Periode;
  // Placed children return here before the father is read, so a missing father raises only for an
  // unplaced child that is not in both weeks.
  if (ACours.Etat != EnEchec && ACours.Etat != APoser) return ACours.Periode;
  TypeCours pere;
  LireArticle(ACours.NumeroCoursPere, pere);
  // An unplaced child in SemaineA keeps SemaineA under a SemaineAB father, but becomes SemaineQ
  // under a SemaineA father.
  return pere.Periode == SemaineAB ? ACours.Periode : SemaineQ;
}

TypeGenrePeriode TXiCours::PeriodeReelleDeCours(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? PeriodeReelle(Donnees(ANumero)) : SemaineAB;
}

TypeEtatCours TXiCours::EtatCours(uint32_t ANumero) const {
  // A father's state governs its children; a chain is walked up to its top.
  for (uint32_t pas = 0; ArticleExiste(ANumero) && pas <= NombreArticles(); ++pas) {
    const TypeCours& cours = Donnees(ANumero);
    if (cours.Parente != CoursFils) return cours.Etat;
    ANumero = cours.NumeroCoursPere;
  }
  // Reached for a missing course, a broken father link or links that form a loop. A sound chain
  // cannot hold more rows than the table, so the step limit cuts short loops only.
  return EnEchec;
}

// A child's own setting is ignored in favour of the one at the top of its chain, climbed with the
// same step limit as in EtatCours.
TypeImpSeancesProfs TXiCours::ImpressionSeancesProfsDeCours(uint32_t ANumero) const {
  for (uint32_t pas = 0; ArticleExiste(ANumero) && pas <= NombreArticles(); ++pas) {
    const TypeCours& cours = Donnees(ANumero);
    if (cours.Parente != CoursFils) return cours.ImpressionSeancesProfs;
    ANumero = cours.NumeroCoursPere;
  }
  return TISP_Aucun;
}

TypeImpsMonoBloc TXiCours::ImpressionMonoBlocDeCours(uint32_t ANumero) const {
  for (uint32_t pas = 0; ArticleExiste(ANumero) && pas <= NombreArticles(); ++pas) {
    const TypeCours& cours = Donnees(ANumero);
    if (cours.Parente != CoursFils) return cours.ImpressionMonoBloc;
    ANumero = cours.NumeroCoursPere;
  }
  // An empty set stands for a missing course or a chain that never reaches a course other than a
  // child.
  return {};
}

TypePlaceEtDuree TXiCours::PlaceEtDuree(uint32_t ANumero) const {
  TypePlaceEtDuree vide;
  vide.Vider();
  if (!ArticleExiste(ANumero)) return vide;
  const TypeCours& cours = Donnees(ANumero);
  // The place is the effective one in the grid, whereas the period is the stored one and not that
  // of PeriodeReelle.
  return CreerPlaceEtDuree(PlaceReelle(cours), cours.Duree, cours.Periode, cours.DomaineCours);
}

void TXiCours::LireCoursPere(uint32_t ANumero, TypeCours& APere) const {
  TypeCours cours;
  LireArticle(ANumero, cours);
  LireArticle(cours.NumeroCoursPere, APere);
}

bool TXiCours::EstDansDomaineAppel(uint32_t ANumero, int32_t ASemaine) const {
  // Week 55 is still looked up in the set; anything above it is refused beforehand.
  if (!ArticleExiste(ANumero) || ASemaine > 55) return false;
  return Donnees(ANumero).DomaineAppel.Contient(ASemaine);
}

bool TXiCours::EstUnCoursDeCoEnseignementDeCours(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).EstUnCoursDeCoEnseignement();
}

uint32_t TXiCours::NombreCoursCreables(bool AIdentifiantsNouveaux) const {
  // Deleted numbers are given again first, so the highest number after n creations is the live
  // count + n whenever it passes the highest number in use.
  constexpr uint32_t kNumeroMaximal = kPlusieursCoursCellule - 1;
  // The comparison comes first because the unsigned subtraction would wrap to a huge count once
  // the table holds more rows than the limit.
  uint32_t creables = NombreArticles() < kNumeroMaximal ? kNumeroMaximal - NombreArticles() : 0;
  // The tighter limit wins: with the counter at 4294967290, only 5 fresh identifiers remain
  // however many numbers are free.
  if (AIdentifiantsNouveaux)
    creables = std::min(creables, std::numeric_limits<uint32_t>::max() - FIdentifiantCours);
  return creables;
}

bool TXiCours::IdentifiantCoursEnTete(uint32_t ANumero) {
  TypeCours cours;
  LireArticle(ANumero, cours);
  bool trouve = false;
  const uint32_t premier =
      FIndexIdentifiant->NumeroParRang(FIndexIdentifiant->RangPourCle(cours, 0, trouve));
  // 0 means that no row stands at that rank.
  if (premier == 0) return false;
  // The found flag is not consulted, so both fields are compared here to rule out a row belonging
  // to another identifier or calendar.
  const TypeCours& tete = Donnees(premier);
  return tete.IdentifiantCours == cours.IdentifiantCours &&
         tete.NumeroCalendrier == cours.NumeroCalendrier;
}

bool TXiCours::EcrireArticle(uint32_t ANumero, const TypeCours& ACours) {
  if (!ArticleExiste(ANumero)) return false;
  // Naming the base class bypasses virtual dispatch, so no override of Modifier runs.
  return TXiCourant::Modifier(ANumero, &ACours);
}

void TXiCours::FixerEstExtrait(const std::vector<uint32_t>& ANumeros, bool AValeur) {
  for (uint32_t numero : ANumeros) {
    // Missing numbers are skipped silently, and a number given twice is written once at most,
    // since its flag already matches the second time.
    if (!ArticleExiste(numero) || Donnees(numero).EstExtrait == AValeur) continue;
    // EstExtrait belongs to the keys of FIndexTri and FIndexEtat, so the change is made on a copy
    // and goes through the table write.
    TypeCours cours = Donnees(numero);
    cours.EstExtrait = AValeur;
    EcrireArticle(numero, cours);
  }
}

void TXiCours::FixerHomogeneite(uint32_t ANumero, TypeHomogeneiteCours AValeur) {
  if (!ArticleExiste(ANumero) || Donnees(ANumero).Homogeneite == AValeur) return;
  TypeCours cours = Donnees(ANumero);
  cours.Homogeneite = AValeur;
  EcrireArticle(ANumero, cours);
}

void TXiCours::FixerEstExtraitPourTous(bool AValeur) {
  FixerEstExtrait(ListeNumeros().Items(), AValeur);
}

void TXiCours::MarquerFamillePlacement(const std::vector<uint32_t>& ANumeros) {
  for (uint32_t numero : ANumeros) {
    TypeCours cours;
    // A missing course raises here, in the middle of the run: the courses before it in the list
    // are already marked and stay so.
    LireArticle(numero, cours);
    cours.Familles.Inclure(7);
    EcrireArticle(numero, cours);
  }
}

// A change of Place and Etat alone gives {5, 8}. Sort values, the extraction flag, Familles and
// Homogeneite are among the fields not compared, so courses differing only there give an empty
// set. DerniereModif is compared, so a new modification date is enough to make the set non-empty.
TypeEnsembleChampsCours TXiCours::ChampsDifferents(const TypeCours& ANouveau,
                                                   const TypeCours& AAncien) {
  TypeEnsembleChampsCours champs;
  auto marquer = [&](bool ADifferent, uint8_t APosition) {
    if (ADifferent) champs.Inclure(APosition);
  };
  const TypeCours& n = ANouveau;
  const TypeCours& a = AAncien;
  marquer(n.Ident != a.Ident, 0);
  marquer(n.StatutCours != a.StatutCours, 1);
  marquer(n.ChoixSemaine != a.ChoixSemaine, 2);
  marquer(n.DomaineCours != a.DomaineCours, 3);
  marquer(n.DomainePotentiel != a.DomainePotentiel, 4);
  marquer(n.Place != a.Place, 5);
  marquer(n.Duree != a.Duree, 6);
  marquer(n.NumeroLibelle != a.NumeroLibelle, 7);
  marquer(n.Etat != a.Etat, 8);
  marquer(n.Periode != a.Periode, 9);
  marquer(n.RaisonEchec != a.RaisonEchec, 10);
  marquer(n.ModeRepartition != a.ModeRepartition, 11);
  marquer(n.ModeRepartitionReel != a.ModeRepartitionReel, 12);
  marquer(n.Parente != a.Parente, 13);
  marquer(n.IdentifiantCours != a.IdentifiantCours, 14);
  marquer(n.ModaliteDElection != a.ModaliteDElection, 15);
  marquer(n.AvecInterClasse != a.AvecInterClasse, 16);
  marquer(n.InfosCours != a.InfosCours, 17);
  marquer(n.DerniereModif != a.DerniereModif, 18);
  marquer(n.Fractionnable != a.Fractionnable, 19);
  marquer(n.NumeroMatiere != a.NumeroMatiere, 20);
  // Position 21 is never set. The positions are fixed numbers rather than ranks in the structure,
  // so closing the gap would shift the meaning of those that follow.
  marquer(n.NumeroSite != a.NumeroSite, 22);
  marquer(n.NumeroPonderation != a.NumeroPonderation, 23);
  marquer(n.NumeroAlternance != a.NumeroAlternance, 24);
  marquer(n.NumeroModalite != a.NumeroModalite, 25);
  marquer(n.NumeroCalendrier != a.NumeroCalendrier, 26);
  marquer(n.CoursFilsVolatiles != a.CoursFilsVolatiles, 27);
  marquer(n.StatusExportationCalVane != a.StatusExportationCalVane, 28);
  marquer(n.CoEnseignement != a.CoEnseignement, 29);
  marquer(n.PersonnaliseForce != a.PersonnaliseForce, 30);
  marquer(n.ImpressionMonoBloc != a.ImpressionMonoBloc, 31);
  marquer(n.ImpressionSeancesProfs != a.ImpressionSeancesProfs, 32);
  marquer(n.VerrouJaune != a.VerrouJaune, 33);
  return champs;
}

// The new table keeps references to the seven tables obtained from ABase, so they must outlive it.
std::unique_ptr<TXiCours> TXiCours::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiCours>(TableDeBase<TXiAlternance>(ABase),
                                TableDeBase<TXiCalendrier>(ABase),
                                TableDeBase<TXiLibelleCours>(ABase), TableDeBase<TXiMatiere>(ABase),
                                TableDeBase<TXiModalite>(ABase), TableDeBase<TXiPonderation>(ABase),
                                TableDeBase<TXiSite>(ABase));
}

}  // namespace calvane
