/*
 * Declares the indexes and references of the resource absence table and answers questions about
 * its rows. Searches fill the leading fields of a blank row and ask an index for the rows that
 * share them, so the field order chosen in the constructor decides both what can be asked and the
 * order of the answer. The place tests read one row, while the two walks over a resource's rows
 * use that order to find the first match or to stop early.
 */
#include "schooldata/absences/TableMrv_AbsenceRessource.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiAbsenceRessource::TXiAbsenceRessource(TXiClasse& AClasses, TXiMotifAbsenceRessource& AMotifs,
                                         TXiPartieDeClasse& AParties, TXiProfesseur& AProfesseurs)
    : FClasses(AClasses), FMotifs(AMotifs), FParties(AParties), FProfesseurs(AProfesseurs) {
  // One resource may have two absences from the same place only under different motives; PlaceFin
  // plays no part in the key. SuspendreUniciteCle and RetablirUniciteCle switch this same index.
  FIndexUnique =
      CreerIndex(true, {"GenreRessource", "NumeroRessource", "NumeroMotif", "PlaceDebut"});
  // Place comes before motive here, so a search on the resource alone returns its rows by start;
  // the unique index would group them by motive first.
  FIndexDebut =
      CreerIndex(false, {"GenreRessource", "NumeroRessource", "PlaceDebut", "NumeroMotif"});
  FIndexFin = CreerIndex(false, {"GenreRessource", "NumeroRessource", "PlaceFin"});
  FIndexGenreDebut = CreerIndex(false, {"GenreRessource", "PlaceDebut"});
  FIndexGenreFin = CreerIndex(false, {"GenreRessource", "PlaceFin"});
  FIndexMotif = CreerIndex(false, {"NumeroMotif"});
}

void TXiAbsenceRessource::DeclarerReferencements() {
  DeclarerReferencement("NumeroMotif", &FMotifs, false);
  // NumeroRessource means nothing without GenreRessource, hence a declaration that takes both
  // fields.
  DeclarerReferencementParGenre<TypeGenreRessource>(false, false, "GenreRessource",
                                                    "NumeroRessource");
}

void TXiAbsenceRessource::DeclarerValeursInterdites() {
  const struct {
    TypeGenreRessource Genre;
    uint32_t Vide;
  } vides[] = {{TypeGenreRessource::Classe, FClasses.NumeroClasseVide},
               {Professeur, FProfesseurs.ProfesseurVide},
               {PartieDivision, FParties.NumeroPartieVide}};
  // A number of 0 declares nothing: with 7, 0 and 4 only class 7 and part 4 are forbidden. The
  // numbers are copied when this runs, so a later change to them is not followed.
  for (const auto& vide : vides)
    if (vide.Vide != 0) DeclarerValeurInterditeParGenre("NumeroRessource", vide.Genre, vide.Vide);
}

std::vector<uint32_t> TXiAbsenceRessource::AbsencesDeRessource(TypeGenreRessource AGenre,
                                                               uint32_t ANumero) {
  TypeAbsenceRessource cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ANumero;
  // The 2 limits the comparison to kind and number; the zero place and motive left in cle do not
  // count.
  return FIndexDebut->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiAbsenceRessource::AbsencesDeRessourceParFin(TypeGenreRessource AGenre,
                                                                     uint32_t ANumero) {
  TypeAbsenceRessource cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ANumero;
  return FIndexFin->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiAbsenceRessource::AbsencesDeGenre(TypeGenreRessource AGenre) {
  TypeAbsenceRessource cle;
  cle.GenreRessource = AGenre;
  return FIndexGenreDebut->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiAbsenceRessource::AbsencesDeMotif(uint32_t AMotif) {
  TypeAbsenceRessource cle;
  cle.NumeroMotif = AMotif;
  return FIndexMotif->NumerosPourCle(cle, 1);
}

// True when the whole range lies inside the absence: 10 to 14 covers 11 to 13, but not 13 to 15.
bool TXiAbsenceRessource::AbsenceCouvre(uint32_t AAbsence, uint32_t APremiere,
                                        uint32_t ADerniere) const {
  const TypeAbsenceRessource& absence = Lue(AAbsence);
  return absence.PlaceDebut <= APremiere && ADerniere <= absence.PlaceFin;
}

// One shared place is enough: 10 to 14 overlaps 14 to 20, but not 15 to 20. Expects APremiere <=
// ADerniere.
bool TXiAbsenceRessource::AbsenceChevauche(uint32_t AAbsence, uint32_t APremiere,
                                           uint32_t ADerniere) const {
  const TypeAbsenceRessource& absence = Lue(AAbsence);
  return !(absence.PlaceFin < APremiere || ADerniere < absence.PlaceDebut);
}

bool TXiAbsenceRessource::AbsencesDeMemeMotif(const std::vector<uint32_t>& AAbsences) const {
  // An empty list has no common motive, so it answers false.
  if (AAbsences.empty()) return false;
  const uint32_t motif = Lue(AAbsences.front()).NumeroMotif;
  for (uint32_t absence : AAbsences)
    if (Lue(absence).NumeroMotif != motif) return false;
  return true;
}

bool TXiAbsenceRessource::EstAbsenceAvecAccompagnateurs(uint32_t AAbsence) const {
  if (!ArticleExiste(AAbsence)) return false;
  const TypeAbsenceRessource& absence = Donnees(AAbsence);
  if (absence.GenreRessource != Groupe && absence.GenreRessource != TypeGenreRessource::Classe &&
      absence.GenreRessource != PartieDivision)
    return false;
  // The status is read under Professeur, not under the absence's own kind.
  return FMotifs.StatutMotifDeGenre(absence.NumeroMotif, Professeur) == Accompagnateur;
}

bool TXiAbsenceRessource::AbsenceALaPlace(TypeGenreRessource AGenre, uint32_t ANumero,
                                          uint32_t APlace, uint32_t& AAbsence) {
  AAbsence = 0;
  // Rows come by ascending end, so the first hit ends first. A row that starts too late does not
  // stop the walk: for place 11, 12 to 20 is passed over and 1 to 30 is still found.
  for (uint32_t absence : AbsencesDeRessourceParFin(AGenre, ANumero)) {
    const TypeAbsenceRessource& ligne = Donnees(absence);
    if (ligne.PlaceDebut <= APlace && APlace <= ligne.PlaceFin) {
      AAbsence = absence;
      return true;
    }
  }
  return false;
}

std::vector<uint32_t> TXiAbsenceRessource::AbsencesDeClasseEntre(uint32_t AClasse,
                                                                 uint32_t APremiere,
                                                                 uint32_t ADerniere) {
  std::vector<uint32_t> absences;
  for (uint32_t absence : AbsencesDeRessource(TypeGenreRessource::Classe, AClasse)) {
    const TypeAbsenceRessource& ligne = Donnees(absence);
    // Rows come by ascending start, so none after this one can match. Ends follow no order and are
    // tested row by row: for 10 to 20, an absence 2 to 5 is skipped, 8 to 12 is kept and 21 to 25
    // ends the walk.
    if (ligne.PlaceDebut > ADerniere) break;
    if (ligne.PlaceFin >= APremiere) absences.push_back(absence);
  }
  return absences;
}

std::unique_ptr<TXiAbsenceRessource> TXiAbsenceRessource::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiAbsenceRessource>(
      TableDeBase<TXiClasse>(ABase), TableDeBase<TXiMotifAbsenceRessource>(ABase),
      TableDeBase<TXiPartieDeClasse>(ABase), TableDeBase<TXiProfesseur>(ABase));
}

}  // namespace calvane
