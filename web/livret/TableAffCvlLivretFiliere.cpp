#include "web/livret/TableAffCvlLivretFiliere.h"

#include <cmath>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The scale of the booklet's shares: 20 as a grade value.
constexpr TypeNote KBaremeLivret = ComposerNote(20, 0);

// A grade of a table on another scale, brought to the booklet's scale; in hundredths.
uint64_t SurBaremeLivret(const TypeTableauDeNotes& ATable, int AIndice) {
  const uint64_t centiemes = EnCentiemes(ATable.Note(AIndice));
  if (ATable.NombreNotesSurBaremeAutreQue20 == 0 ||
      AIndice > static_cast<int>(ATable.FTableBaremes.size()))
    return centiemes;
  const uint64_t bareme = EnCentiemes(ATable.Bareme(AIndice));
  if (bareme == 0) return centiemes;
  return centiemes * EnCentiemes(KBaremeLivret) / bareme;
}

// An optional bonus grade of a table that also has ordinary grades does not count.
bool CompteDansParts(const TypeTableauDeNotes& ATable, int AIndice) {
  if (!EstNoteNumerique(ATable.Note(AIndice))) return false;
  const bool bonus = AIndice <= static_cast<int>(ATable.FTableFacultatifsBonus.size()) &&
                     ATable.FacultatifBonus(AIndice);
  return !bonus || ATable.NombreNotesFacultativesBonus >= ATable.NombreNotes;
}

double Part(int ANombre, int ATotal) {
  if (ATotal <= 0) return 0;
  return std::trunc(10.0 * ANombre * 100.0 / ATotal) / 10.0;
}

}  // namespace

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

void CalculerInfosPeriodeService(TBaseXiMrv& ABase, uint32_t AEleve, uint32_t AClasse,
                                 uint32_t AGroupe, uint32_t AService, int32_t AIndice,
                                 bool AAvecDonneesClasse, bool AAvecDonneesEleve,
                                 TypeInfosRessource& AInfosClasse,
                                 TypeInfosEleveLivret& AInfosEleve) {
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  const bool annee = AIndice == kIndiceAnneeLivret;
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
    TInfosElevesClasses::CalculerParts(table, inf8, de8a12, sup12);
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
  int32_t effectif = 0;
  if (auto* services = ABase.Requetes<TRequetesServiceNotation>())
    effectif = services->ListerElevesDuService(AService, debut, fin).Count();
  AInfosEleve =
      TypeInfosEleveLivret(TInfosElevesClasses::Rang(moyenne, table), moyenne, {}, effectif);
}

TInfosElevesClasses::TInfosElevesClasses(TBaseXiMrv& ABaseXIMrv, bool AAvecDonneesClasse,
                                         bool AAvecDonneesEleve, uint32_t AEleve, uint32_t AClasse,
                                         uint32_t AService)
    : FNumeroService(AService), FNumeroClasse(AClasse), FBaseXIMrv(ABaseXIMrv) {
  auto& services = TableDeBase<TXiService>(FBaseXIMrv);
  const bool deGroupe = services.EstUnServiceDeGroupe(AService);
  const uint32_t groupe = deGroupe ? services.GetGroupe(AService) : 0;
  const uint32_t calcul = deGroupe ? AService : services.GetServicePere(AService);
  const uint32_t classeService = services.GetClasse(AService);
  const uint32_t classe = classeService != 0 ? classeService : AClasse;
  auto& classes = TableDeBase<TXiClasse>(FBaseXIMrv);
  for (const int32_t indice : IndicesPeriodesDuGenre(classes.GenreNotation(classe), true))
    CalculerInfosPeriodeService(FBaseXIMrv, AEleve, AClasse, groupe, calcul, indice,
                                AAvecDonneesClasse, AAvecDonneesEleve, FTabInfosClasse[indice],
                                FTabInfosEleve[indice]);
  if (!AAvecDonneesEleve || AEleve == 0) return;
  auto* requetes = FBaseXIMrv.Requetes<TRequetesServiceNotation>();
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

TInfosElevesClasses::TInfosElevesClasses(TBaseXiMrv& ABaseXIMrv,
                                         const TypesInfosEleveLivret& AInfosEleve,
                                         const TypesInfosRessource& AInfosClasse, uint32_t AClasse,
                                         uint32_t AService)
    : FNumeroService(AService),
      FNumeroClasse(AClasse),
      FTabInfosClasse(AInfosClasse),
      FTabInfosEleve(AInfosEleve),
      FBaseXIMrv(ABaseXIMrv) {}

TInfosElevesClasses TInfosElevesClasses::DepuisCache(TBaseXiMrv& ABase, TXiTypeInfosCache& ACache,
                                                     bool AAvecDonneesClasse, uint32_t AEleve,
                                                     uint32_t AClasse, uint32_t AService) {
  if (const uint32_t present = ACache.ChercherInfos(AClasse, AService, AEleve)) {
    const TypeInfosCache& article = ACache.Article(present);
    return TInfosElevesClasses(ABase, article.FTabInfosEleve, article.FTabInfosClasse, AClasse,
                               AService);
  }
  const std::vector<uint32_t> autres = ACache.ListerInfos(AClasse, AService);
  TInfosElevesClasses infos(ABase, AAvecDonneesClasse && autres.empty(), true, AEleve, AClasse,
                            AService);
  if (!autres.empty()) infos.FTabInfosClasse = ACache.Article(autres.front()).FTabInfosClasse;
  TypeInfosCache& article = ACache.Article(ACache.NouvelArticle(AClasse, AService, AEleve));
  article.FTabInfosEleve = infos.FTabInfosEleve;
  article.FTabInfosClasse = infos.FTabInfosClasse;
  return infos;
}

int32_t TInfosElevesClasses::NombreDeLignes() const {
  int32_t nombre = 0;
  for (const TypeInfosEleveLivret& infos : FTabInfosEleve)
    if (infos.FEffectif >= 0) ++nombre;
  return std::max(nombre, 2);
}

void TInfosElevesClasses::CalculerParts(const TypeTableauDeNotes& ATabMoyennes, double& AINF8,
                                        double& ADE8A12, double& ASUPA12) {
  AINF8 = ADE8A12 = ASUPA12 = 0;
  if (ATabMoyennes.NombreNotes == 0) return;
  const uint64_t bareme = EnCentiemes(KBaremeLivret);
  const uint64_t bas = EnCentiemes(KBaremeLivret * 2 / 5);
  const uint64_t haut = EnCentiemes(KBaremeLivret * 3 / 5);
  int inf8 = 0;
  int de8a12 = 0;
  int sup12 = 0;
  const int total = std::min<int>(ATabMoyennes.NombreTotalNotes,
                                  static_cast<int>(ATabMoyennes.FTableNotes.size()));
  for (int i = 1; i <= total; ++i) {
    if (!CompteDansParts(ATabMoyennes, i)) continue;
    const uint64_t note = SurBaremeLivret(ATabMoyennes, i);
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

uint32_t TInfosElevesClasses::Rang(TypeNote AMoyenne, const TypeTableauDeNotes& ATabMoyennes) {
  if (!EstNoteNumerique(AMoyenne)) return 0;
  return static_cast<uint32_t>(ATabMoyennes.RangNote(AMoyenne, KBaremeLivret));
}

}  // namespace calvane
