/*
 * Computes a pupil's yearly and per-period figures in each service, and lays them out as the
 * booklet table of his course of study. CalculerInfosPeriodeService does the averaging for one
 * period; TInfosElevesClasses gathers a service's periods, from the cache when given one, and
 * TListeInfosElevesClasse holds one such object per service of a subject.
 * TXiAffichageLivretFiliere::Remplir builds the articles, titles and subjects, then Afficher
 * derives the list of shown lines. The cell methods take shown line numbers and go through
 * InfosLigne, which translates them, so Afficher must run after a change of visibility.
 */
#include "web/livret/TableAffCvlLivretFiliere.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/notation/Requetes_LivretScolaire.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Classe.h"
#include "schooldata/visu/RequetesVisu_Groupe.h"
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"
#include "schooldata/visu/Type_EvaluationsLivretScolaire.h"
#include "web/livret/TableAffCvlLivretSansFiliere.h"

namespace calvane {

namespace {

// A grade of a table on another scale, brought to the averages' scale; in hundredths.
uint64_t SurBaremeMoyennes(const TypeTableauDeNotes& ATable, int AIndice, TypeNote ABareme) {
  const uint64_t centiemes = EnCentiemes(ATable.Note(AIndice));
  // Indexes count from 1, so one equal to the size is still the last scale. A table without
  // foreign scales, or a grade past the recorded scales, is not converted.
  if (ATable.NombreNotesSurBaremeAutreQue20 == 0 ||
      AIndice > static_cast<int>(ATable.FTableBaremes.size()))
    return centiemes;
  const uint64_t bareme = EnCentiemes(ATable.Bareme(AIndice));
  if (bareme == 0) return centiemes;
  // Multiplied first so that the integer division loses less: 7.50 out of 10 on a scale of 20
  // gives 750 * 2000 / 1000 = 1500.
  return centiemes * EnCentiemes(ABareme) / bareme;
}

// An optional bonus grade of a table that also has ordinary grades does not count.
bool CompteDansParts(const TypeTableauDeNotes& ATable, int AIndice) {
  if (!EstNoteNumerique(ATable.Note(AIndice))) return false;
  const bool bonus = AIndice <= static_cast<int>(ATable.FTableFacultatifsBonus.size()) &&
                     ATable.FacultatifBonus(AIndice);
  // Bonus grades count only when they make up the whole table: with 5 grades of which 1 is a bonus
  // it is left out, with 5 of 5 all are kept.
  return !bonus || ATable.NombreNotesFacultativesBonus >= ATable.NombreNotes;
}

double Part(int ANombre, int ATotal) {
  if (ATotal <= 0) return 0;
  // Truncates to one decimal instead of rounding: 2 out of 3 gives 66.6, and three equal thirds
  // add up to 99.9, not 100.
  return std::trunc(10.0 * ANombre * 100.0 / ATotal) / 10.0;
}

}  // namespace

// Indexes 0 to 2 are the terms, 3 and 4 the semesters, and they double as
// TypePeriodeNotationOfficielle values in the callers' casts. The year comes last, an order that
// InfosLigne repeats by arithmetic when it turns a place into an index; change both together.
std::vector<int32_t> IndicesPeriodesDuGenre(TypeGenreNotation AGenre, bool ATousSansGenre) {
  switch (AGenre) {
    case Trimestrielle:
      return {0, 1, 2, kIndiceAnneeLivret};
    case Semestrielle:
      return {3, 4, kIndiceAnneeLivret};
    case Annuelle:
      return {kIndiceAnneeLivret};
    default:
      if (ATousSansGenre) return {0, 1, 2, 3, 4, kIndiceAnneeLivret};
      return {kIndiceAnneeLivret};
  }
}

// Runs in two passes. The first covers the whole class or group and fills table, needed for the
// pupil's rank even when no class figures are wanted; the second computes the pupil's own average.
// An output whose flag is off is left as it was.
void CalculerInfosPeriodeService(TBaseXiMrv& ABase, uint32_t AEleve, uint32_t AClasse,
                                 uint32_t AGroupe, uint32_t AService, int32_t AIndice,
                                 bool AAvecDonneesClasse, bool AAvecDonneesEleve,
                                 TypeInfosRessource& AInfosClasse,
                                 TypeInfosEleveLivret& AInfosEleve) {
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  const bool annee = AIndice == kIndiceAnneeLivret;
  // When GetPeriodePredefinie gives 0, both averaging passes are skipped for that period and the
  // averages stay at KNoteSansValeur.
  const uint32_t periode =
      annee ? 0
            : periodes.GetPeriodePredefinie(static_cast<TypePeriodeNotationOfficielle>(AIndice));
  const auto& parametresAnnee = ParametresDeBase<TParametresAnnee>(ABase);
  const TDateTime debut =
      annee ? parametresAnnee.GetPremiereDate() : periodes.GetDateDebut(periode);
  const TDateTime fin = annee ? parametresAnnee.GetDerniereDate() : periodes.GetDateFin(periode);
  TypeTableauDeNotes table;
  TypeNote hyper = KNoteSansValeur;
  TypeNote nette = KNoteSansValeur;
  TypeNote brute = KNoteSansValeur;
  int32_t rang = 0;
  if (annee) {
    if (AGroupe != 0)
      CalculerMoyennesGroupeServiceAnnee(ABase, AGroupe, AService, AEleve, &table, rang, hyper,
                                         nette, brute, false, true, true);
    else
      CalculerMoyennesClasseServiceAnnee(ABase, AClasse, AService, AEleve, &table, rang, hyper,
                                         nette, brute, true, true);
  } else if (periode != 0) {
    if (AGroupe != 0)
      CalculerMoyennesGroupeServicePeriode(ABase, AGroupe, AService, periode, &table, rang, hyper,
                                           nette, brute, false, true, true, AEleve);
    else
      CalculerMoyennesClasseServicePourClasse(ABase, AClasse, AService, periode, 0, &table, rang,
                                              AEleve, hyper, nette, brute, ParPeriode);
  }
  if (AAvecDonneesClasse) {
    double inf8 = 0;
    double de8a12 = 0;
    double sup12 = 0;
    TInfosElevesClasses::CalculerParts(table, TInfosElevesClasses::BaremeMoyennes(ABase), inf8,
                                       de8a12, sup12);
    AInfosClasse = TypeInfosRessource(nette, inf8, de8a12, sup12, table);
  }
  if (!AAvecDonneesEleve || AEleve == 0) return;
  TypeNote moyenne = KNoteSansValeur;
  if (annee) {
    CalculerMoyennesEleveServiceAnnee(ABase, AEleve, AService, 0, hyper, moyenne, brute, nullptr,
                                      AClasse);
  } else if (periode != 0) {
    CalculerMoyennesEleveServiceDePeriode(ABase, AEleve, AService, 0, AClasse, 0, hyper, moyenne,
                                          brute, ParPeriode, periode);
  }
  // Headcount between the dates of the period, or of the school year; it stays 0 without the
  // service queries.
  int32_t effectif = 0;
  if (auto* services = ABase.Requetes<TRequetesServiceNotation>())
    effectif = services->ListerElevesDuService(AService, debut, fin).Count();
  AInfosEleve = TypeInfosEleveLivret(
      TInfosElevesClasses::Rang(moyenne, table, TInfosElevesClasses::BaremeMoyennes(ABase)),
      moyenne, {}, effectif);
}

// Computes everything at once for one service, without a cache. The rhythm is that of the
// service's own class, or of AClasse when the service has none, and it decides which slots of the
// two tables are filled.
TInfosElevesClasses::TInfosElevesClasses(TBaseXiMrv& ABaseXIMrv, bool AAvecDonneesClasse,
                                         bool AAvecDonneesEleve, uint32_t AEleve, uint32_t AClasse,
                                         uint32_t AService)
    : FNumeroService(AService), FNumeroClasse(AClasse), FBaseXIMrv(ABaseXIMrv) {
  auto& services = TableDeBase<TXiService>(FBaseXIMrv);
  const bool deGroupe = services.EstUnServiceDeGroupe(AService);
  const uint32_t groupe = deGroupe ? services.GetGroupe(AService) : 0;
  // A group's service is averaged as it stands with its group; another goes through its parent,
  // with group 0.
  const uint32_t calcul = deGroupe ? AService : services.GetServicePere(AService);
  const uint32_t classeService = services.GetClasse(AService);
  const uint32_t classe = classeService != 0 ? classeService : AClasse;
  auto& classes = TableDeBase<TXiClasse>(FBaseXIMrv);
  // With no rhythm, true asks for all six slots: terms, semesters and year.
  for (const int32_t indice : IndicesPeriodesDuGenre(classes.GenreNotation(classe), true))
    CalculerInfosPeriodeService(FBaseXIMrv, AEleve, AClasse, groupe, calcul, indice,
                                AAvecDonneesClasse, AAvecDonneesEleve, FTabInfosClasse[indice],
                                FTabInfosEleve[indice]);
  if (!AAvecDonneesEleve || AEleve == 0) return;
  auto* requetes = FBaseXIMrv.Requetes<TRequetesServiceNotation>();
  // The yearly appraisal is searched under the pupil's own service in the class, which need not be
  // AService. Only the year's slot receives a text here; the period slots get figures alone.
  const uint32_t serviceEleve =
      requetes ? requetes->ServiceDeLEleveDansClasse(AEleve, AClasse, AService) : 0;
  auto& annuelles = TableDeBase<TXiAppreciationAnnuelle>(FBaseXIMrv);
  const uint32_t niveau =
      classes.ArticleExiste(AClasse) ? classes.Donnees(AClasse).NumeroNiveau : 0;
  TypeInfosEleveLivret& annee = FTabInfosEleve[kIndiceAnneeLivret];
  annee.FNoAppreciation = annuelles.ChercherAppreciationAnnuelle(
      AEleve, niveau, services.GetMetaMatiere(serviceEleve), serviceEleve);
  annee.FAppreciation = annuelles.GetLibelle(annee.FNoAppreciation);
}

// Takes tables already computed and copies them; it queries nothing.
TInfosElevesClasses::TInfosElevesClasses(TBaseXiMrv& ABaseXIMrv,
                                         const TypesInfosEleveLivret& AInfosEleve,
                                         const TypesInfosRessource& AInfosClasse, uint32_t AClasse,
                                         uint32_t AService)
    : FNumeroService(AService),
      FNumeroClasse(AClasse),
      FTabInfosClasse(AInfosClasse),
      FTabInfosEleve(AInfosEleve),
      FBaseXIMrv(ABaseXIMrv) {}

// Returns the pupil's cached figures, or computes and stores them. The class figures are computed
// for the first pupil of a class and service and copied to the later ones: for a class of 30, one
// computation instead of 30.
TInfosElevesClasses TInfosElevesClasses::DepuisCache(TBaseXiMrv& ABase, TXiTypeInfosCache& ACache,
                                                     bool AAvecDonneesClasse, uint32_t AEleve,
                                                     uint32_t AClasse, uint32_t AService) {
  // A hit is returned as stored, whatever AAvecDonneesClasse says now.
  if (const uint32_t present = ACache.ChercherInfos(AClasse, AService, AEleve)) {
    const TypeInfosCache& article = ACache.Article(present);
    return TInfosElevesClasses(ABase, article.FTabInfosEleve, article.FTabInfosClasse, AClasse,
                               AService);
  }
  // Listed before NouvelArticle, which would otherwise put this pupil's own unfilled article among
  // the others.
  const std::vector<uint32_t> autres = ACache.ListerInfos(AClasse, AService);
  TInfosElevesClasses infos(ABase, AAvecDonneesClasse && autres.empty(), true, AEleve, AClasse,
                            AService);
  // The first article thus sets the class figures for those that follow, so one cache should be
  // filled with the same AAvecDonneesClasse throughout; RemplirAvecCache passes true.
  if (!autres.empty()) infos.FTabInfosClasse = ACache.Article(autres.front()).FTabInfosClasse;
  TypeInfosCache& article = ACache.Article(ACache.NouvelArticle(AClasse, AService, AEleve));
  article.FTabInfosEleve = infos.FTabInfosEleve;
  article.FTabInfosClasse = infos.FTabInfosClasse;
  return infos;
}

// A slot with a headcount of 0 still makes a line; only negative ones are passed over. Two lines
// is the floor.
int32_t TInfosElevesClasses::NombreDeLignes() const {
  int32_t nombre = 0;
  for (const TypeInfosEleveLivret& infos : FTabInfosEleve)
    if (infos.FEffectif >= 0) ++nombre;
  return std::max(nombre, 2);
}

TypeNote TInfosElevesClasses::BaremeMoyennes(TBaseXiMrv& ABase) {
  const auto* calcul = ABase.Requetes<TRequetesCalculMoyenne>();
  return calcul != nullptr ? calcul->BaremeCalcul() : ComposerNote(20, 0);
}

// Shares out the averages in three bands cut at two fifths and three fifths of the scale, 8 and 12
// on 20. Each bound belongs to the band above it: 7.99, 8, 12 and 15 give 25, 25 and 50 percent.
void TInfosElevesClasses::CalculerParts(const TypeTableauDeNotes& ATabMoyennes, TypeNote ABareme,
                                        double& AINF8, double& ADE8A12, double& ASUPA12) {
  AINF8 = ADE8A12 = ASUPA12 = 0;
  if (ATabMoyennes.NombreNotes == 0) return;
  // The bounds are cut on the encoded scale, as the averages are.
  const uint64_t bareme = EnCentiemes(ABareme);
  const uint64_t bas = EnCentiemes(static_cast<TypeNote>(ABareme * 2 / 5));
  const uint64_t haut = EnCentiemes(static_cast<TypeNote>(ABareme * 3 / 5));
  int inf8 = 0;
  int de8a12 = 0;
  int sup12 = 0;
  const int total = std::min<int>(ATabMoyennes.NombreTotalNotes,
                                  static_cast<int>(ATabMoyennes.FTableNotes.size()));
  for (int i = 1; i <= total; ++i) {
    if (!CompteDansParts(ATabMoyennes, i)) continue;
    const uint64_t note = SurBaremeMoyennes(ATabMoyennes, i, ABareme);
    // A grade above the scale enters no band, and the divisor is not reduced for it, so the three
    // shares may add up to less than 100.
    if (note < bas)
      ++inf8;
    else if (note < haut)
      ++de8a12;
    else if (note <= bareme)
      ++sup12;
  }
  AINF8 = Part(inf8, ATabMoyennes.NombreNotes);
  ADE8A12 = Part(de8a12, ATabMoyennes.NombreNotes);
  ASUPA12 = Part(sup12, ATabMoyennes.NombreNotes);
}

uint32_t TInfosElevesClasses::Rang(TypeNote AMoyenne, const TypeTableauDeNotes& ATabMoyennes,
                                   TypeNote ABareme) {
  // 0 means no rank, and the rank column then shows nothing.
  if (!EstNoteNumerique(AMoyenne)) return 0;
  return static_cast<uint32_t>(ATabMoyennes.RangNote(AMoyenne, ABareme));
}

}  // namespace calvane

namespace calvane {

namespace {

// Marks a service line without rhythm. It must not index the figure tables: TexteCellule reads
// them only under AvecFigures, which InfosLigne does not set for such a line.
constexpr int32_t KIndiceSansPeriode = 6;

}  // namespace

TListeInfosElevesClasse::TListeInfosElevesClasse(TBaseXiMrv& ABaseXiMrv, bool AAvecDonneesClasse,
                                                 bool AAvecDonneesEleve, uint32_t AClasse,
                                                 uint32_t AEleve, std::vector<uint32_t> AServices,
                                                 TXiTypeInfosCache* ACache)
    : FBaseXiMrv(ABaseXiMrv),
      FTableCache(ACache),
      FLensServices(std::move(AServices)),
      FNumeroEleve(AEleve),
      FNumeroClasse(AClasse) {
  Remplir(AAvecDonneesEleve, AAvecDonneesClasse);
}

// Keeps FItems parallel to FLensServices, item n for service n; InfosLigne reads both with the
// same index. DepuisCache takes no AAvecDonneesEleve, so with a cache the pupil's figures are
// asked for whatever that flag says.
void TListeInfosElevesClasse::Remplir(bool AAvecDonneesEleve, bool AAvecDonneesClasse) {
  FItems.clear();
  for (const uint32_t service : FLensServices)
    FItems.push_back(FTableCache != nullptr
                         ? std::make_unique<TInfosElevesClasses>(TInfosElevesClasses::DepuisCache(
                               FBaseXiMrv, *FTableCache, AAvecDonneesClasse, FNumeroEleve,
                               FNumeroClasse, service))
                         : std::make_unique<TInfosElevesClasses>(FBaseXiMrv, AAvecDonneesClasse,
                                                                 AAvecDonneesEleve, FNumeroEleve,
                                                                 FNumeroClasse, service));
}

// Rebuilds the items from scratch, so pointers to the former ones, such as those InfosLigne hands
// out, die here.
void TListeInfosElevesClasse::Actualiser(std::vector<uint32_t> AServices, bool AAvecDonneesClasse,
                                         bool AAvecDonneesEleve) {
  FLensServices = std::move(AServices);
  Remplir(AAvecDonneesEleve, AAvecDonneesClasse);
}

int32_t TListeInfosElevesClasse::NombreDeLignes() const {
  int32_t lignes = 0;
  for (const auto& item : FItems) lignes += item->NombreDeLignes();
  return lignes;
}

int32_t TListeInfosElevesClasse::IndexOfService(uint32_t AService) const {
  for (size_t rang = 0; rang < FItems.size(); ++rang)
    if (FItems[rang]->FNumeroService == AService) return static_cast<int32_t>(rang);
  return -1;
}

// Keeps the arguments in fields because Construire and later cell queries read them. With no
// pupil, or one without a course of study, the table is empty.
void TXiAffichageLivretFiliere::Remplir(uint32_t AClasse, uint32_t AEleve, bool AAvecDonneesClasse,
                                        bool AAvecDonneesEleve, uint32_t AProfesseur,
                                        TXiTypeInfosCache* ACache) {
  FClasse = AClasse;
  FEleve = AEleve;
  FAvecDonneesClasse = AAvecDonneesClasse;
  FAvecDonneesEleve = AAvecDonneesEleve;
  FProfesseur = AProfesseur;
  FCache = ACache;
  FArticles.clear();
  FFiliere = AEleve != 0 ? TableDeBase<TXiEleve>(FBase).NumeroFiliere(AEleve) : 0;
  std::vector<uint32_t> enseignements;
  if (auto* livret = FBase.Requetes<TRequetesLivretScolaire>(); livret != nullptr && FFiliere != 0)
    livret->EnseignementsDeFiliere(FFiliere, enseignements);
  // Construire numbers the lines and Afficher reads those numbers, so the order is fixed.
  Construire(enseignements);
  Afficher();
}

void TXiAffichageLivretFiliere::RemplirSansCache(uint32_t AClasse, uint32_t AEleve,
                                                 bool AAvecDonneesClasse, bool AAvecDonneesEleve,
                                                 uint32_t AProfesseur) {
  Remplir(AClasse, AEleve, AAvecDonneesClasse, AAvecDonneesEleve, AProfesseur, nullptr);
}

// Asks for both class and pupil figures, so that what it stores in the shared cache can serve
// later pupils.
void TXiAffichageLivretFiliere::RemplirAvecCache(uint32_t AClasse, uint32_t AEleve,
                                                 uint32_t AProfesseur, TXiTypeInfosCache& ACache) {
  Remplir(AClasse, AEleve, true, true, AProfesseur, &ACache);
}

void TXiAffichageLivretFiliere::Construire(const std::vector<uint32_t>& AEnseignements) {
  auto& enseignements = TableDeBase<TXiEnseignementLivretScolaire>(FBase);
  auto& metaMatieres = TableDeBase<TXiMetaMatiere>(FBase);
  auto& items = TableDeBase<TXiItemLivretScolaire>(FBase);
  auto& evaluations = TableDeBase<TXiEvaluationLivretScolaire>(FBase);
  auto* livret = FBase.Requetes<TRequetesLivretScolaire>();
  const int32_t lignesClasse = std::max<int32_t>(1, GetNombreDeLigneParTypeNotation(0));
  int32_t derniere = 0;
  uint32_t titre = 0;
  for (const uint32_t numero : AEnseignements) {
    if (!enseignements.ArticleExiste(numero)) continue;
    const TypeEnseignementLivretScolaire& enseignement = enseignements.Donnees(numero);
    // Only the previous article is compared, so teachings must arrive grouped by kind; a kind that
    // came back later would get a second title.
    if (FArticles.empty() ||
        FArticles.back().FGenreEnseignement != enseignement.GenreEnseignement) {
      TypeAffichageLivretFiliere article;
      article.FGenreEnseignement = enseignement.GenreEnseignement;
      article.FNumeroDerniereLigne = ++derniere;
      FArticles.push_back(std::move(article));
      titre = static_cast<uint32_t>(FArticles.size());
    }
    TypeAffichageLivretFiliere article;
    // This number keeps serving for the search of services and appraisals even where the label
    // below is borrowed.
    article.FNumeroMetaMatiere = enseignement.NumeroMetaMatiere;
    article.FGenreEnseignement = enseignement.GenreEnseignement;
    article.FRangMatiere = enseignement.RangAffichage;
    article.FNumeroEnseignementLS = numero;
    article.FNumeroArticlePere = titre;
    article.FMetaMatiere = metaMatieres.Libelle(article.FNumeroMetaMatiere);
    // The earth sciences show under the life and earth sciences' name.
    if (article.FMetaMatiere == "SCIENCES DE LA TERRE")
      if (const uint32_t svt =
              metaMatieres.MetaMatiereDeLibelle("SCIENCES DE LA VIE ET DE LA TERRE"))
        article.FMetaMatiere = metaMatieres.Libelle(svt);
    for (const uint32_t item : items.ListerItemsDeLEnseignement(numero)) {
      const TypeItemLivretScolaire& ligne = items.Donnees(item);
      // Items sit at their display rank, not in reading order. Ranks 1, 2 and 5 make five
      // positions with two null ones; a rank of 0 or less goes to the first, and of two items with
      // the same rank the later one stays.
      const auto position = static_cast<size_t>(std::max(ligne.RangAffichage, 1));
      // A rank far beyond the others is not a reason to allocate for it.
      if (position > 1000) continue;
      if (article.FTabInfosEvaluations.size() < position)
        article.FTabInfosEvaluations.resize(position);
      article.FTabInfosEvaluations[position - 1] = std::make_unique<TypeInfosEvaluation>(
          numero, evaluations.GetEvaluation(FEleve, item), ligne.Libelle,
          static_cast<uint32_t>(ligne.RangAffichage));
    }
    std::vector<uint32_t> services;
    if (livret != nullptr)
      livret->ServicesDeLEleveOrdonnes(article.FNumeroMetaMatiere, article.FGenreEnseignement,
                                       FEleve, services);
    // Read now, since services is moved into the list just below.
    const bool sansService = services.empty();
    article.FListeInfosEleveClasse = std::make_unique<TListeInfosElevesClasse>(
        FBase, FAvecDonneesClasse, FAvecDonneesEleve, FClasse, FEleve, std::move(services), FCache);
    int32_t hauteur = std::max({2, article.FListeInfosEleveClasse->NombreDeLignes(),
                                static_cast<int32_t>(article.FTabInfosEvaluations.size())});
    // With no service, room is left for the lines of the class's rhythm, 4 with terms.
    if (sansService) hauteur = std::max(hauteur, lignesClasse);
    derniere += hauteur;
    article.FNumeroDerniereLigne = derniere;
    FArticles.push_back(std::move(article));
  }
}

void TXiAffichageLivretFiliere::Afficher() {
  FVisibles.clear();
  int32_t premiere = 1;
  for (const TypeAffichageLivretFiliere& article : FArticles) {
    const bool visible = article.FNumeroMetaMatiere == 0 || article.FEstVisible;
    for (int32_t ligne = premiere; ligne <= article.FNumeroDerniereLigne; ++ligne)
      if (visible) FVisibles.push_back(ligne);
    premiere = article.FNumeroDerniereLigne + 1;
  }
}

// Article numbers run from 1; 0 and numbers past the end give null, which callers test.
const TypeAffichageLivretFiliere* TXiAffichageLivretFiliere::Article(uint32_t AArticle) const {
  if (AArticle == 0 || AArticle > FArticles.size()) return nullptr;
  return &FArticles[AArticle - 1];
}

int32_t TXiAffichageLivretFiliere::HauteurArticle(uint32_t AArticle) const {
  const TypeAffichageLivretFiliere* article = Article(AArticle);
  if (article == nullptr) return 0;
  if (article->FNumeroMetaMatiere == 0) return 1;
  return std::max({2, article->FListeInfosEleveClasse->NombreDeLignes(),
                   static_cast<int32_t>(article->FTabInfosEvaluations.size())});
}

int32_t TXiAffichageLivretFiliere::NombreServices(uint32_t AArticle) const {
  const TypeAffichageLivretFiliere* article = Article(AArticle);
  return article != nullptr && article->FListeInfosEleveClasse
             ? article->FListeInfosEleveClasse->Count()
             : 0;
}

// Matches the number of indexes IndicesPeriodesDuGenre gives: three terms and the year, two
// semesters and the year, or the year alone. 0 means no rhythm, which Construire and InfosLigne
// raise to 1 so that a service keeps a line. AService 0, or a service without a class, follows
// FClasse.
int32_t TXiAffichageLivretFiliere::GetNombreDeLigneParTypeNotation(uint32_t AService) const {
  auto& classes = TableDeBase<TXiClasse>(FBase);
  const uint32_t classe = AService != 0 ? TableDeBase<TXiService>(FBase).GetClasse(AService) : 0;
  switch (classes.GenreNotation(classe != 0 ? classe : FClasse)) {
    case Trimestrielle:
      return 4;
    case Semestrielle:
      return 3;
    case Annuelle:
      return 1;
    default:
      return 0;
  }
}

std::string TXiAffichageLivretFiliere::LibelleService(uint32_t AService) const {
  const auto* visu = FBase.Requetes<TRequetesVisuServiceNotation>();
  if (visu == nullptr) return {};
  const std::string libelle = visu->LibelleAvecProfesseurs(AService, " / ", 10);
  auto& services = TableDeBase<TXiService>(FBase);
  const uint32_t classe = services.GetClasse(AService);
  const uint32_t groupe = services.GetGroupe(AService);
  // Where the service is not the table's class's own, its public says whose it is.
  if (classe == FClasse && classe != 0) return libelle;
  const auto* groupes = FBase.Requetes<TRequetesVisuGroupe>();
  const auto* classes = FBase.Requetes<TRequetesVisuClasse>();
  // A service with no class, or with both a class and a group, is named by its group. An empty
  // name leaves the bare label without brackets.
  const std::string publicDuService =
      classe == 0 || groupe != 0
          ? (groupes != nullptr ? groupes->NomGroupe(groupe, false) : std::string())
          : (classes != nullptr ? classes->NomClasse(classe) : std::string());
  return publicDuService.empty() ? libelle : libelle + " (" + publicDuService + ")";
}

// Tells whether the row holds something entered: an item with a level, or a yearly appraisal.
// Averages alone do not count.
bool TXiAffichageLivretFiliere::ArticleAvecDonnees(uint32_t AArticle) const {
  const TypeAffichageLivretFiliere* article = Article(AArticle);
  if (article == nullptr || article->FNumeroMetaMatiere == 0) return false;
  for (const auto& item : article->FTabInfosEvaluations)
    if (item && item->FEvaluation > 0) return true;
  auto& annuelles = TableDeBase<TXiAppreciationAnnuelle>(FBase);
  if (TableDeBase<TXiMetaMatiere>(FBase).EstAtelierOuActivitesInterdisciplinaires(
          article->FNumeroMetaMatiere)) {
    auto& classes = TableDeBase<TXiClasse>(FBase);
    const uint32_t niveau =
        classes.ArticleExiste(FClasse) ? classes.Donnees(FClasse).NumeroNiveau : 0;
    // Workshops and interdisciplinary activities have their appraisal looked up under service 0,
    // by meta-subject and level.
    return annuelles.ChercherAppreciationAnnuelle(FEleve, niveau, article->FNumeroMetaMatiere, 0) !=
           0;
  }
  const TListeInfosElevesClasse& liste = *article->FListeInfosEleveClasse;
  for (int32_t rang = 0; rang < liste.Count(); ++rang) {
    const TypeInfosEleveLivret& annee = liste.GetItem(rang).FTabInfosEleve[kIndiceAnneeLivret];
    if (annee.FEffectif >= 0 && !annee.FAppreciation.empty()) return true;
  }
  return false;
}

// 0 stands for a line outside the shown ones; internal lines start at 1.
int32_t TXiAffichageLivretFiliere::TranslateNumeroDeLigne(int32_t ALigne) const {
  if (ALigne < 1 || ALigne > static_cast<int32_t>(FVisibles.size())) return 0;
  return FVisibles[static_cast<size_t>(ALigne - 1)];
}

uint32_t TXiAffichageLivretFiliere::ArticleDeLigne(int32_t ALigne) {
  const int32_t interne = TranslateNumeroDeLigne(ALigne);
  if (interne == 0) return 0;
  for (size_t rang = 0; rang < FArticles.size(); ++rang)
    if (interne <= FArticles[rang].FNumeroDerniereLigne) return static_cast<uint32_t>(rang + 1);
  return 0;
}

// Locates a shown line: its article, its place in it, its service and period, its item. The result
// is true only on an article's last line, so false does not mean failure; callers look at
// AInfos.Article instead.
bool TXiAffichageLivretFiliere::InfosLigne(int32_t ALigne, TInfosLigneLivretFiliere& AInfos) const {
  AInfos = {};
  const int32_t interne = TranslateNumeroDeLigne(ALigne);
  if (interne == 0) return false;
  uint32_t numero = 0;
  int32_t premiere = 1;
  for (size_t rang = 0; rang < FArticles.size(); ++rang) {
    if (interne <= FArticles[rang].FNumeroDerniereLigne) {
      numero = static_cast<uint32_t>(rang + 1);
      break;
    }
    premiere = FArticles[rang].FNumeroDerniereLigne + 1;
  }
  if (numero == 0) return false;
  const TypeAffichageLivretFiliere& article = FArticles[numero - 1];
  AInfos.Article = numero;
  AInfos.Place = interne - premiere + 1;
  AInfos.Hauteur = article.FNumeroDerniereLigne - premiere + 1;
  AInfos.DerniereLigne = interne == article.FNumeroDerniereLigne;
  if (article.FNumeroMetaMatiere == 0) return AInfos.DerniereLigne;
  const TListeInfosElevesClasse& liste = *article.FListeInfosEleveClasse;
  // Services are stacked from the top of the article, each over the lines of its rhythm. With two
  // services in terms, place 6 passes the first 4, falls in the second service and gets
  // PlaceDansService 2, the second term.
  int32_t avant = 0;
  for (int32_t rang = 0; rang < liste.Count(); ++rang) {
    const uint32_t service = liste.Services()[static_cast<size_t>(rang)];
    const int32_t lignes = std::max<int32_t>(1, GetNombreDeLigneParTypeNotation(service));
    if (AInfos.Place <= avant + lignes) {
      AInfos.RangService = rang;
      AInfos.Service = service;
      AInfos.Infos = &liste.GetItem(rang);
      break;
    }
    avant += lignes;
  }
  AInfos.PlaceDansService = AInfos.Place - avant;
  if (AInfos.Infos != nullptr) {
    const int32_t e = AInfos.PlaceDansService;
    auto& classes = TableDeBase<TXiClasse>(FBase);
    const uint32_t classe = TableDeBase<TXiService>(FBase).GetClasse(AInfos.Service);
    // Turns the place into the index order of IndicesPeriodesDuGenre: semester places 1 and 2 give
    // 3 and 4, place 3 the year.
    switch (classes.GenreNotation(classe != 0 ? classe : FClasse)) {
      case Trimestrielle:
        AInfos.IndicePeriode = e <= 3 ? e - 1 : kIndiceAnneeLivret;
        AInfos.AvecFigures = e <= 4;
        break;
      case Semestrielle:
        AInfos.IndicePeriode = e <= 2 ? e + 2 : kIndiceAnneeLivret;
        AInfos.AvecFigures = e <= 3;
        break;
      case Annuelle:
        AInfos.IndicePeriode = kIndiceAnneeLivret;
        AInfos.AvecFigures = true;
        break;
      default:
        AInfos.IndicePeriode = KIndiceSansPeriode;
        break;
    }
  }
  // Items go by place in the article, independently of the service on the same line.
  const auto position = static_cast<size_t>(AInfos.Place - 1);
  if (position < article.FTabInfosEvaluations.size())
    AInfos.Item = article.FTabInfosEvaluations[position].get();
  return AInfos.DerniereLigne;
}

std::string TXiAffichageLivretFiliere::TexteCellule(int32_t AColonne, int32_t ALigne) {
  TInfosLigneLivretFiliere infos;
  // The return value is of no use here; a line out of range leaves Article unset and ends with an
  // empty cell.
  InfosLigne(ALigne, infos);
  const TypeAffichageLivretFiliere* article = Article(infos.Article);
  if (article == nullptr || article->FNumeroMetaMatiere == 0) return {};
  const auto* notes = FBase.Requetes<TRequetesVisuCalculMoyenne>();
  const auto note = [&](TypeNote ANote) {
    return ANote != 0 && notes != nullptr ? notes->NoteEnChaine(ANote) : std::string();
  };
  const auto part = [](double AValeur) {
    if (AValeur <= 0) return std::string();
    char texte[32];
    std::snprintf(texte, sizeof texte, "%3.1f %%", AValeur);
    return std::string(texte);
  };
  // Both pointers are taken only when AvecFigures holds, because IndicePeriode is then a valid
  // slot.
  const TypeInfosEleveLivret* eleve =
      infos.Infos != nullptr && infos.AvecFigures
          ? &infos.Infos->FTabInfosEleve[static_cast<size_t>(infos.IndicePeriode)]
          : nullptr;
  const TypeInfosRessource* classe =
      infos.Infos != nullptr && infos.AvecFigures
          ? &infos.Infos->FTabInfosClasse[static_cast<size_t>(infos.IndicePeriode)]
          : nullptr;
  switch (AColonne) {
    case 0:
      return infos.Service != 0 ? article->FMetaMatiere + "\r\n" + LibelleService(infos.Service)
                                : article->FMetaMatiere;
    case 1:
      return infos.Infos != nullptr ? LibellePeriodeLivret(infos.IndicePeriode) : std::string();
    case 2:
      return eleve != nullptr && eleve->FRangEleve != 0 ? std::to_string(eleve->FRangEleve)
                                                        : std::string();
    case 3:
      return eleve != nullptr ? note(eleve->FMoyenneEleve) : std::string();
    case 4:
      return classe != nullptr ? note(classe->FMoyenne) : std::string();
    case 5:
      return classe != nullptr ? part(classe->FINF8) : std::string();
    case 6:
      return classe != nullptr ? part(classe->FDE8A12) : std::string();
    case 7:
      return classe != nullptr ? part(classe->FSUPA12) : std::string();
    case 8:
      return infos.Item != nullptr ? infos.Item->FLibelle : std::string();
    case 9:
      return infos.Item != nullptr ? TUtilitaireEvaluations::LibelleDEvaluation(
                                         article->FGenreEnseignement, infos.Item->FEvaluation)
                                   : std::string();
    case 10: {
      // The yearly appraisal of the line's service, as the reader may read it.
      if (infos.Infos == nullptr) return {};
      // Taken from the year's slot whatever the line's period, so each line of the service shows
      // the same text.
      const std::string& texte = infos.Infos->FTabInfosEleve[kIndiceAnneeLivret].FAppreciation;
      return AppreciationVisibleLivret(FBase, FProfesseur, infos.Service, FClasse)
                 ? texte
                 : AppreciationMasquee(texte);
    }
    default:
      return {};
  }
}

// Being a teacher of the service is enough; otherwise the authorisation queries decide, and
// without them the answer is no.
bool TXiAffichageLivretFiliere::PeutModifierService(uint32_t AService) const {
  if (FProfesseur == 0 || AService == 0) return false;
  if (TableDeBase<TXiService>(FBase).EstProfesseurDuService(AService, FProfesseur)) return true;
  auto* autorisations = FBase.Requetes<TRequetesAutorisation>();
  return autorisations != nullptr &&
         autorisations->ProfPeutSaisirAppreciationService(FProfesseur, AService, FClasse);
}

bool TXiAffichageLivretFiliere::EstCelluleEditable(int32_t AColonne, int32_t ALigne) {
  // A reader who is no teacher (a family, a pupil) enters nothing here.
  if (FProfesseur == 0) return false;
  TInfosLigneLivretFiliere infos;
  InfosLigne(ALigne, infos);
  const TypeAffichageLivretFiliere* article = Article(infos.Article);
  if (article == nullptr || article->FNumeroMetaMatiere == 0) return false;
  const std::vector<uint32_t>& services = article->FListeInfosEleveClasse->Services();
  const bool sansObligation =
      TableDeBase<TXiMetaMatiere>(FBase).EstAtelierOuActivitesInterdisciplinaires(
          article->FNumeroMetaMatiere);
  switch (AColonne) {
    case 8:
    case 9:
      // Items belong to the subject, not to one service, so the right on any of its services is
      // enough.
      return infos.Item != nullptr &&
             std::any_of(services.begin(), services.end(),
                         [this](uint32_t AService) { return PeutModifierService(AService); });
    case 10: {
      // Such a subject is judged without looking at its services: the class's main teacher alone
      // may write.
      if (sansObligation)
        return TableDeBase<TXiRelationClassePP>(FBase).EstProfesseurPrincipal(FProfesseur, FClasse);
      // Must come before services.back(), which needs a non-empty list.
      if (services.empty()) return false;
      // A line past the services is judged with the row's last one.
      return PeutModifierService(infos.Service != 0 ? infos.Service : services.back());
    }
    default:
      return false;
  }
}

// Folds or unfolds a kind from its title; anything else is refused without change. Each flag is
// inverted from its own value, so titles and subjects of a kind must stay in step, as AfficherTout
// puts them.
bool TXiAffichageLivretFiliere::BasculerDeploiement(uint32_t AArticle) {
  const TypeAffichageLivretFiliere* titre = Article(AArticle);
  if (titre == nullptr || titre->FNumeroMetaMatiere != 0) return false;
  const TypeGenreEnseignement genre = titre->FGenreEnseignement;
  for (TypeAffichageLivretFiliere& article : FArticles) {
    if (article.FGenreEnseignement != genre) continue;
    if (article.FNumeroMetaMatiere == 0)
      article.FEstDeploye = !article.FEstDeploye;
    else
      article.FEstVisible = !article.FEstVisible;
  }
  Afficher();
  return true;
}

void TXiAffichageLivretFiliere::AfficherTout(bool AValeur) {
  for (TypeAffichageLivretFiliere& article : FArticles) {
    article.FEstVisible = AValeur;
    article.FEstDeploye = AValeur;
  }
  Afficher();
}

bool TXiAffichageLivretFiliere::AvecRegroupements() {
  return std::any_of(
      FArticles.begin(), FArticles.end(),
      [](const TypeAffichageLivretFiliere& AArticle) { return AArticle.FNumeroMetaMatiere == 0; });
}

bool TXiAffichageLivretFiliere::EtatDeploiement() {
  // A title takes one line, so more lines than titles means that some subject is counted.
  const auto titres = std::count_if(
      FArticles.begin(), FArticles.end(),
      [](const TypeAffichageLivretFiliere& AArticle) { return AArticle.FNumeroMetaMatiere == 0; });
  return titres < NombreDeLignes();
}

}  // namespace calvane
