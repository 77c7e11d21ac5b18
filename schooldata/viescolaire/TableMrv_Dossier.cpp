/*
 * Keeps the school-life files of pupils and finds them by linked person, place or subject, or by
 * age. The searches by link each use an index that starts with the field sought; the age searches
 * scan the whole table and compare calendar days. CreerDansBase gathers the neighbouring tables by
 * class name into one set of pointers, which the constructor copies and DeclarerReferencements
 * later reads.
 */
#include "schooldata/viescolaire/TableMrv_Dossier.h"

#include <chrono>
#include <cmath>

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/LiensTablesExterieures.h"

namespace calvane {

namespace {

// Day 0 of a TDateTime.
constexpr std::chrono::sys_days KOrigineDateDossier{std::chrono::year_month_day{
    std::chrono::year{1899}, std::chrono::December, std::chrono::day{30}}};

// Drops the time of day, the fractional part of a TDateTime, so that dates are compared as whole
// days.
double JourDossier(TDateTime ADate) {
  return std::floor(ADate);
}

// The day twelve months after ADate, the last day of the month when that
// month is shorter (29 February gives 28 February).
double JourDouzeMoisApres(TDateTime ADate) {
  using namespace std::chrono;
  // Goes through the calendar rather than adding 365, so that leap years do not shift the result
  // by a day.
  const sys_days jour = KOrigineDateDossier + days{static_cast<int64_t>(JourDossier(ADate))};
  year_month_day date{jour};
  date = year_month_day{date.year() + years{1}, date.month(), date.day()};
  // Changing the year leaves the day number as it was, which can name a day that does not exist.
  // Converted as it stands, 29 February 2025 would become 1 March; the last day of the month is
  // taken instead.
  if (!date.ok())
    date = year_month_day{year_month_day_last{date.year(), month_day_last{date.month()}}};
  return static_cast<double>((sys_days{date} - KOrigineDateDossier).count());
}

}  // namespace

TXiDossier::TXiDossier(const TTablesReferenceesDossier& ATables) : FTables(ATables) {
  // DateDossier as second field is what puts the files of one pupil in date order in
  // DossiersDEleve.
  FIndexEleve = CreerIndex(false, {"NumeroEleve", "DateDossier"});
  CreerIndex(false, {"!EstExtrait", "NumeroEleve", "DateDossier"});
  CreerIndex(false, {"!EstExtrait", "DateDossier", "NumeroEleve"});
  FIndexTemoin = CreerIndex(false, {"NumeroTemoin"});
  FIndexVictime = CreerIndex(false, {"NumeroVictime"});
  FIndexLieu = CreerIndex(false, {"NumeroLieuDossier"});
  FIndexObjet = CreerIndex(false, {"NumeroObjetDossier"});
  FIndexPersonnel = CreerIndex(false, {"NumeroPersonnel"});
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur"});
}

void TXiDossier::DeclarerReferencements() {
  // Witness and victim point to the same table of actors, so finding the files that involve an
  // actor takes both DossiersDeTemoin and DossiersDeVictime.
  DeclarerReferencementSiPresent(*this, "NumeroTemoin", FTables.ActeursDossier, true);
  DeclarerReferencementSiPresent(*this, "NumeroVictime", FTables.ActeursDossier, true);
  DeclarerReferencementSiPresent(*this, "NumeroEleve", FTables.Eleves, false);
  DeclarerReferencementSiPresent(*this, "NumeroLieuDossier", FTables.LieuxDossier, true);
  DeclarerReferencementSiPresent(*this, "NumeroObjetDossier", FTables.ObjetsDossier, false);
  DeclarerReferencementSiPresent(*this, "NumeroPersonnel", FTables.Personnels, true);
  DeclarerReferencementSiPresent(*this, "NumeroProfesseur", FTables.Professeurs, true);
}

// The row is reset to its defaults first, so anything the caller put in it before the call is
// lost. Both flags set afterwards are false by default.
void TXiDossier::InitialiserNouvelArticle(TypeDossier& AArticle) const {
  AArticle = TypeDossier{};
  AArticle.EstExtrait = true;
  AArticle.Deploye = true;
}

// Only NumeroEleve is compared, as the count of 1 says; the other fields of the blank key, such as
// its date of 0, play no part. The searches below work the same way on their own index.
std::vector<uint32_t> TXiDossier::DossiersDEleve(uint32_t AEleve) {
  TypeDossier cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiDossier::DossiersDeTemoin(uint32_t AActeur) {
  TypeDossier cle;
  cle.NumeroTemoin = AActeur;
  return FIndexTemoin->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiDossier::DossiersDeVictime(uint32_t AActeur) {
  TypeDossier cle;
  cle.NumeroVictime = AActeur;
  return FIndexVictime->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiDossier::DossiersDeLieu(uint32_t ALieu) {
  TypeDossier cle;
  cle.NumeroLieuDossier = ALieu;
  return FIndexLieu->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiDossier::DossiersDObjetDossier(uint32_t AObjet) {
  TypeDossier cle;
  cle.NumeroObjetDossier = AObjet;
  return FIndexObjet->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiDossier::DossiersDePersonnel(uint32_t APersonnel) {
  TypeDossier cle;
  cle.NumeroPersonnel = APersonnel;
  return FIndexPersonnel->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiDossier::DossiersDeProfesseur(uint32_t AProfesseur) {
  TypeDossier cle;
  cle.NumeroProfesseur = AProfesseur;
  return FIndexProfesseur->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiDossier::DossiersDEleveEntreDates(uint32_t AEleve, TDateTime APremiere,
                                                           TDateTime ADerniere) {
  std::vector<uint32_t> resultat;
  for (uint32_t numero : DossiersDEleve(AEleve)) {
    // Both bounds are cut to their day as well. A file dated 45000.75 is kept when ADerniere is
    // 45000.0, where a plain comparison would drop it.
    const double jour = JourDossier(Donnees(numero).DateDossier);
    if (jour >= JourDossier(APremiere) && jour <= JourDossier(ADerniere))
      resultat.push_back(numero);
  }
  return resultat;
}

std::vector<uint32_t> TXiDossier::DossiersDeCategoriesDePlusDUnAn(
    TypeSetGenreCategorieDossier ACategories, TDateTime AAujourdhui) {
  std::vector<uint32_t> resultat;
  const double aujourdhui = JourDossier(AAujourdhui);
  for (uint32_t numero : ListeNumeros()) {
    const TypeDossier& dossier = Donnees(numero);
    // The comparison is strict: a file of 10 March 2023 reaches its twelve months on 10 March 2024
    // and is returned from 11 March 2024 on. The category is tested first, which spares the
    // calendar work for files of other categories.
    if (ACategories.Contient(dossier.GenreCategorieDossier) &&
        aujourdhui > JourDouzeMoisApres(dossier.DateDossier))
      resultat.push_back(numero);
  }
  return resultat;
}

std::vector<uint32_t> TXiDossier::DossiersComportementDePlusDUnAn(TDateTime AAujourdhui) {
  return DossiersDeCategoriesDePlusDUnAn(TypeSetGenreCategorieDossier{CD_Comportement},
                                         AAujourdhui);
}

std::vector<uint32_t> TXiDossier::TousLesDossiersDePlusDUnAn(TDateTime AAujourdhui) {
  // The categories are listed by hand, so one added to the enumeration is left out of this search
  // until it is added here.
  return DossiersDeCategoriesDePlusDUnAn(
      TypeSetGenreCategorieDossier{CD_Comportement, CD_Absenteisme, CD_Sante, CD_Social, CD_Divers,
                                   CD_Stage, CD_Aucun},
      AAujourdhui);
}

bool TXiDossier::PublicationWeb(uint32_t ADossier) const {
  // The existence test comes first so that Donnees is not asked for a missing row.
  return ArticleExiste(ADossier) && Donnees(ADossier).PublicationWeb;
}

// The classes are named by strings, which the compiler cannot check: renaming one of these table
// classes means changing its string here too.
std::unique_ptr<TXiDossier> TXiDossier::CreerDansBase(TBaseXi& ABase) {
  TTablesReferenceesDossier tables;
  tables.Eleves = TableDeBaseParNomClasse(ABase, "TXiEleve");
  tables.ObjetsDossier = TableDeBaseParNomClasse(ABase, "TXiObjetDossier");
  tables.Personnels = TableDeBaseParNomClasse(ABase, "TXiPersonnel");
  tables.Professeurs = TableDeBaseParNomClasse(ABase, "TXiProfesseur");
  tables.LieuxDossier = TableDeBaseParNomClasse(ABase, "TXiLieuDossier");
  tables.ActeursDossier = TableDeBaseParNomClasse(ABase, "TXiActeurDossier");
  return CreerPossede<TXiDossier>(tables);
}

}  // namespace calvane
