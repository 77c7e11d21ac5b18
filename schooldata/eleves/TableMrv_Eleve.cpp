/*
 * Fills, indexes and searches the pupil table. The constructor creates the indexes,
 * DeclarerReferencements ties the number columns to other tables, and InitialiserNouvelArticle
 * gives a fresh row its starting values. Searches take two routes: those built on Liste ask an
 * index with a key record, while those by city, e-mail, GEP division or homonym walk the whole
 * table. Readers of a single pupil test ArticleExiste, directly or through another method, before
 * Donnees, and give a fallback value when the row is missing.
 */
#include "schooldata/eleves/TableMrv_Eleve.h"

#include <algorithm>
#include <utility>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/objet/RemiseANeuf.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/Chaine.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/annee/UtilitaireMrv_DateEffet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Works on a copy, so the caller's text is untouched. "Le Goff" and "Le-Goff" both become
// "LeGoff", which lets ElevesHomonymes compare them as equal.
std::string SansBlancsNiTirets(std::string_view ATexte) {
  std::string texte(ATexte);
  ChaineSupprimerCaracteres(texte, " -");
  return texte;
}

}  // namespace

// FLiens and FTables are stored before the body runs. The column names given to CreerIndex are
// strings that repeat the record's field names, with a dot to enter a sub-record, so renaming a
// field means changing them here and in DeclarerReferencements.
TXiEleve::TXiEleve(TLiensTablesExterieures ALiens, TTablesEleve ATables)
    : FLiens(std::move(ALiens)), FTables(ATables) {
  // The one index here created with true. Its three columns serve the exact search in
  // EleveDeNomPrenomNaissance and also define the order DansLOrdreDuTri returns, so changing them
  // changes both.
  FIndexNomPrenomNaissance = CreerIndex(true, {"Nom", "Prenom", "InfoNaissance.Date"});
  // Two columns: a search on the whole key has to fill the establishment as well as IdentSconet.
  FIndexIdentSconet = CreerIndex(false, {"IdentSconet", "NumeroDefautEtablissementBase"});
  FIndexExportePostBac = CreerIndex(false, {"!EstExportePostBac", "Nom", "Prenom"});
  FIndexEleveGEP = CreerIndex(false, {"NumeroEleveGEP"});
  FIndexExtrait = CreerIndex(false, {"!EstExtrait", "Nom", "Prenom"});
  // Most columns may be empty or 0 in many rows. Here a predicate decides row by row: a pupil
  // without a national number stays out of the index, and the others are indexed as unique, so
  // several pupils may lack the number without clashing.
  FIndexNumeroNational = CreerIndexFiltre({"NumeroNational"}, &TXiEleve::PredicatNumeroNational);
  FIndexNumeroDansEtablissement = CreerIndex(false, {"NumeroDansEtablissement"});
  FIndexIdPrv = CreerIndex(false, {"IdPrv"});
  FIndexAuthentifiantENT = CreerIndex(false, {"NumeroAuthentifiantENT"});
  FIndexAuthentifiant = CreerIndex(false, {"NumeroAuthentifiant"});
  // Same filtering as for the national number, with 0 meaning no CAS account.
  FIndexAuthentifiantCAS =
      CreerIndexFiltre({"NumeroAuthentifiantCAS"}, &TXiEleve::PredicatAuthentifiantCAS);
  // A photo file belongs to at most one pupil; rows whose photo number is 0 are left out.
  FIndexPhoto = CreerIndexFiltre({"NumeroFichierExternePhoto"}, &TXiEleve::PredicatPhoto);
  FIndexDortoir = CreerIndex(false, {"Dortoir", "NumeroChambre"});
  FIndexNumeroAuthentifiantIManuel = CreerIndex(false, {"NumeroAuthentifiantIManuel"});
  FIndexNumeroAuthentifiantImportENT = CreerIndex(false, {"NumeroAuthentifiantImportENT"});
  FIndexNumeroCivilite = CreerIndex(false, {"NumeroCivilite"});
  FIndexNumeroCompagnieAssurance = CreerIndex(false, {"NumeroCompagnieAssurance"});
  FIndexNumeroCoordonnees = CreerIndex(false, {"NumeroCoordonnees"});
  FIndexNomDivisionGEP = CreerIndex(false, {"NomDivisionGEP"});
  FIndexNumeroDossierMedical = CreerIndex(false, {"NumeroDossierMedical"});
  FIndexNumeroDernierEtablissement = CreerIndex(false, {"NumeroDernierEtablissement"});
  FIndexScolaritePrecedenteNumeroEtablissement =
      CreerIndex(false, {"ScolaritePrecedente.NumeroEtablissement"});
  FIndexNumeroDefautEtablissementBase = CreerIndex(false, {"NumeroDefautEtablissementBase"});
  FIndexNumeroExamenScolaire = CreerIndex(false, {"NumeroExamenScolaire"});
  FIndexNumeroFiliere = CreerIndex(false, {"NumeroFiliere"});
  FIndexNumeroLiveEdu = CreerIndex(false, {"NumeroLiveEdu"});
  // The current and the previous schooling each have their own MEF index, because one pupil can
  // hold a different number in each.
  FIndexScolariteActiveNumeroMEF = CreerIndex(false, {"ScolariteActive.NumeroMEF"});
  FIndexScolaritePrecedenteNumeroMEF = CreerIndex(false, {"ScolaritePrecedente.NumeroMEF"});
  FIndexNumeroMotifDeSortie = CreerIndex(false, {"NumeroMotifDeSortie"});
  FIndexNumeroMutuelle = CreerIndex(false, {"NumeroMutuelle"});
  FIndexInfoNaissanceNumeroPaysNaissance = CreerIndex(false, {"InfoNaissance.NumeroPaysNaissance"});
  FIndexInfoNaissanceNumeroPaysNat = CreerIndex(false, {"InfoNaissance.NumeroPaysNat"});
  FIndexNumeroProvenance = CreerIndex(false, {"NumeroProvenance"});
  FIndexNumeroRaisonNonCotisationMutuelle =
      CreerIndex(false, {"NumeroRaisonNonCotisationMutuelle"});
  FIndexScolariteActiveNumeroRegimeEleve = CreerIndex(false, {"ScolariteActive.NumeroRegimeEleve"});
  FIndexScolariteActiveNumeroRegimeSortie =
      CreerIndex(false, {"ScolariteActive.NumeroRegimeSortie"});
  FIndexScolariteActiveNumeroStatutEleve = CreerIndex(false, {"ScolariteActive.NumeroStatutEleve"});
  FIndexScolaritePrecedenteNumeroStatutEleve =
      CreerIndex(false, {"ScolaritePrecedente.NumeroStatutEleve"});
  FIndexInfoNaissanceNumeroVilleNaissance =
      CreerIndex(false, {"InfoNaissance.NumeroVilleNaissance"});
}

// Ties each number column to the table its value points into. Several columns can share a target:
// five account columns lead to Authentifiants, and both schoolings lead to MEF and StatutsEleve.
void TXiEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroAuthentifiant", &FTables.Authentifiants, false);
  DeclarerReferencement("NumeroAuthentifiantCAS", &FTables.Authentifiants, true);
  DeclarerReferencement("NumeroAuthentifiantENT", &FTables.Authentifiants, false);
  DeclarerReferencement("NumeroAuthentifiantIManuel", &FTables.Authentifiants, true);
  DeclarerReferencement("NumeroAuthentifiantImportENT", &FTables.Authentifiants, true);
  DeclarerReferencement("NumeroCivilite", &FTables.Civilites, true);
  DeclarerReferencement("NumeroCompagnieAssurance", &FTables.CompagniesAssurance, true);
  DeclarerReferencement("NumeroCoordonnees", &FTables.Coordonnees, true);
  DeclarerReferencement("NumeroDossierMedical", &FTables.DossiersMedicaux, true);
  DeclarerReferencement("NumeroEleveGEP", &FTables.ElevesGEP, true);
  // The establishment tables come from FLiens and not from FTables, and may be absent; this
  // variant takes that case into account, where the plain call takes the address of a table that
  // is always there.
  DeclarerReferencementSiPresent(*this, "NumeroDernierEtablissement", FLiens.Etablissements, true);
  DeclarerReferencementSiPresent(*this, "ScolaritePrecedente.NumeroEtablissement",
                                 FLiens.Etablissements, true);
  DeclarerReferencementSiPresent(*this, "NumeroDefautEtablissementBase", FLiens.EtablissementsBase,
                                 true);
  DeclarerReferencement("NumeroExamenScolaire", &FTables.Examens, true);
  DeclarerReferencement("NumeroFichierExternePhoto", &FTables.FichiersExternes, true);
  DeclarerReferencement("NumeroFiliere", &FTables.Filieres, true);
  DeclarerReferencement("NumeroLiveEdu", &FTables.LiveEdu, true);
  DeclarerReferencement("ScolariteActive.NumeroMEF", &FTables.MEF, true);
  DeclarerReferencement("ScolaritePrecedente.NumeroMEF", &FTables.MEF, true);
  DeclarerReferencement("NumeroMotifDeSortie", &FTables.MotifsDeSortie, true);
  DeclarerReferencement("NumeroMutuelle", &FTables.Mutuelles, true);
  DeclarerReferencement("InfoNaissance.NumeroPaysNaissance", &FTables.Pays, true);
  DeclarerReferencement("InfoNaissance.NumeroPaysNat", &FTables.Pays, true);
  DeclarerReferencement("NumeroProvenance", &FTables.Provenances, true);
  DeclarerReferencement("NumeroRaisonNonCotisationMutuelle", &FTables.RaisonsNonCotisation, true);
  DeclarerReferencement("ScolariteActive.NumeroRegimeEleve", &FTables.RegimesEleve, true);
  // Declared with false, unlike the other columns of the two schoolings. A new row gets
  // RegimeSortieVide in this column instead of 0.
  DeclarerReferencement("ScolariteActive.NumeroRegimeSortie", &FTables.RegimesSortie, false);
  DeclarerReferencement("ScolariteActive.NumeroStatutEleve", &FTables.StatutsEleve, true);
  DeclarerReferencement("ScolaritePrecedente.NumeroStatutEleve", &FTables.StatutsEleve, true);
  DeclarerReferencement("InfoNaissance.NumeroVilleNaissance", &FTables.Villes, true);
}

// Order matters: the record is cleared first and the particular values are written afterwards,
// since clearing later would wipe them. Search keys do not pass through here; they are plain
// TypeEleve objects with the defaults of the struct.
void TXiEleve::InitialiserNouvelArticle(TypeEleve& AArticle) const {
  // The cleared record, as TXiMrv's default makes it, made in place: a read prepares each
  // pupil's row so.
  RemettreANeuf(AArticle);
  AArticle.NumeroFichierExternePhoto = 0;
  // Replaces the struct's 0 with the number the exit-regime table keeps for its empty regime.
  AArticle.ScolariteActive.NumeroRegimeSortie = FTables.RegimesSortie.RegimeSortieVide;
  // Read again for each new row, so a row gets the main establishment known at that moment.
  AArticle.NumeroDefautEtablissementBase = FLiens.LireEtablissementPrincipal();
  // The struct's own default is 0; the marker keeps a row without an IdPrv distinct from one whose
  // IdPrv is 0.
  AArticle.IdPrv = kIdPrvNonAttribue;
}

// Exact search on the full key of the index. For names that may differ by case, accents, blanks or
// hyphens, use ElevesHomonymes, which walks the table instead.
uint32_t TXiEleve::EleveDeNomPrenomNaissance(const std::string& ANom, const std::string& APrenom,
                                             TDateTime ADateNaissance) {
  // Only the fields that the index contains need a value; the rest of the key keeps its defaults.
  TypeEleve cle;
  cle.Nom = ANom;
  cle.Prenom = APrenom;
  cle.InfoNaissance.Date = ADateNaissance;
  return FIndexNomPrenomNaissance->ChercherNumero(cle);
}

// Sorts by the position of each pupil in the name index. With pupils 7, 3 and 9 at ranks 5, 1 and
// 2, the pairs (5,7), (1,3), (2,9) are sorted by rank and give 3, 9, 7.
std::vector<uint32_t> TXiEleve::DansLOrdreDuTri(std::vector<uint32_t> AEleves) const {
  // Each rank is looked up once, not at every comparison.
  std::vector<std::pair<int32_t, uint32_t>> rangs;
  rangs.reserve(AEleves.size());
  for (const uint32_t eleve : AEleves)
    rangs.emplace_back(FIndexNomPrenomNaissance->RangDeNumero(eleve), eleve);
  // Compares ranks alone. Being stable, the sort leaves entries of equal rank, such as a pupil
  // listed twice, in the order they were given.
  std::stable_sort(rangs.begin(), rangs.end(), [](const auto& AGauche, const auto& ADroite) {
    return AGauche.first < ADroite.first;
  });
  // The list was received by value, so its storage is reused for the result; its size does not
  // change and duplicates are kept.
  for (size_t position = 0; position < rangs.size(); ++position)
    AEleves[position] = rangs[position].second;
  return AEleves;
}

uint32_t TXiEleve::EleveDeNumeroNational(const std::string& ANumeroNational) {
  // Rows without a national number are not in this index, so an empty text has nothing to find; 0
  // is returned without a search.
  if (ANumeroNational.empty()) return 0;
  TypeEleve cle;
  cle.NumeroNational = ANumeroNational;
  return FIndexNumeroNational->ChercherNumero(cle);
}

// Pupils are joined to a GEP division by its name, not its number: the division row is read first
// to get Nom, which is then compared with the text held by each pupil. A pupil whose text no
// longer equals the division's name is not listed.
std::vector<uint32_t> TXiEleve::ElevesDeDivisionGEP(uint32_t ANumeroDivisionGEP) const {
  std::vector<uint32_t> eleves;
  TypeDivisionGEP division;
  // An unknown division gives an empty list before the walk starts.
  if (!FTables.Divisions.LireArticleSiExistant(ANumeroDivisionGEP, division)) return eleves;
  for (uint32_t numero : ListeNumeros())
    if (Donnees(numero).NomDivisionGEP == division.Nom) eleves.push_back(numero);
  return eleves;
}

void TXiEleve::CoordonneesDEleve(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const {
  // A missing pupil is turned into contact number 0, so a single call to ArticleOuDefaut covers
  // both a missing pupil and a missing contact row.
  const uint32_t coordonnees = ArticleExiste(ANumero) ? Donnees(ANumero).NumeroCoordonnees : 0;
  ACoordonnees = FTables.Coordonnees.ArticleOuDefaut(coordonnees);
}

// Follows two links, pupil to contact details and then to city. The result is 0 when the pupil is
// missing, when the contact row is missing, or when that row names no city.
uint32_t TXiEleve::NumeroVilleDEleve(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return 0;
  const uint32_t coordonnees = Donnees(ANumero).NumeroCoordonnees;
  return FTables.Coordonnees.ArticleExiste(coordonnees)
             ? FTables.Coordonnees.Donnees(coordonnees).NumeroVille
             : 0;
}

// Goes through CoordonneesDEleve, so a missing pupil or contact row yields the default record's
// address instead of an error. Each call fills a whole contact record to return one field.
std::string TXiEleve::Email(uint32_t ANumero) const {
  TypeCoordonnees coordonnees;
  CoordonneesDEleve(ANumero, coordonnees);
  return coordonnees.Email;
}

bool TXiEleve::EmailAutorise(uint32_t ANumero) const {
  TypeCoordonnees coordonnees;
  CoordonneesDEleve(ANumero, coordonnees);
  return coordonnees.EmailAutorise;
}

// An address made only of blanks counts as none. The permission flag is not looked at; that is the
// role of EmailAutorise.
bool TXiEleve::AUnEmail(uint32_t ANumero) const {
  return !ChaineSansBlancs(Email(ANumero)).empty();
}

// Since NumeroVilleDEleve answers 0 when there is no contact row, asking for city 0 lists the
// pupils for whom no city can be found.
std::vector<uint32_t> TXiEleve::ElevesDeVille(uint32_t ANumeroVille) const {
  std::vector<uint32_t> eleves;
  for (uint32_t numero : ListeNumeros())
    if (NumeroVilleDEleve(numero) == ANumeroVille) eleves.push_back(numero);
  return eleves;
}

// Compares the address of each pupil with AEmail, ignoring case but not removing blanks. Several
// pupils can match, for instance when they share a family address.
std::vector<uint32_t> TXiEleve::ElevesDEmail(std::string_view AEmail) const {
  std::vector<uint32_t> eleves;
  for (uint32_t numero : ListeNumeros())
    if (ComparerChainesSelon(Email(numero), AEmail, kComparaisonIgnorerCasse) == 0)
      eleves.push_back(numero);
  return eleves;
}

// Brings a date into the pupil's stay. With entry 100 and exit 200, date 50 becomes 100, 150 stays
// 150 and 250 becomes 200. With exit 0 there is no upper bound, so 250 stays 250. For a missing
// pupil the date comes back unchanged.
TDateTime TXiEleve::DateDansScolarite(uint32_t ANumero, TDateTime ADate) const {
  if (!ArticleExiste(ANumero)) return ADate;
  const TypeEleve& eleve = Donnees(ANumero);
  TDateTime date = ADate;
  if (date < eleve.DateEntreeEtablissement) date = eleve.DateEntreeEtablissement;
  // Tested after the entry date, on the value already raised, so the exit date has the last word
  // if the two dates are out of order.
  if (eleve.DateSortieEtablissement > 0 && date > eleve.DateSortieEtablissement)
    date = eleve.DateSortieEtablissement;
  return date;
}

// Both bounds are included: with entry 100 and exit 200, the pupil is present at 100 and at 200
// but not at 99 or 201. A date of 0 is compared as it stands here, whereas DateSortieAvant turns
// it into today.
bool TXiEleve::EstPresentALaDate(uint32_t ANumero, TDateTime ADate) const {
  if (!ArticleExiste(ANumero)) return false;
  const TypeEleve& eleve = Donnees(ANumero);
  if (ADate < eleve.DateEntreeEtablissement) return false;
  // An exit date of 0 or less means that no departure is recorded, so the stay has no end.
  return eleve.DateSortieEtablissement <= 0 || ADate <= eleve.DateSortieEtablissement;
}

bool TXiEleve::DateSortieAvant(uint32_t ANumero, TDateTime ADate, TDateTime& ADateSortie) const {
  // Written before any return, so the caller reads 0 and not a stale date whenever the answer is
  // false.
  ADateSortie = 0;
  if (!ArticleExiste(ANumero)) return false;
  const TDateTime date = ADate == 0 ? AujourdhuiLocal() : ADate;
  const TDateTime sortie = Donnees(ANumero).DateSortieEtablissement;
  // With exit 200, date 200 answers false and 201 answers true, which agrees with
  // EstPresentALaDate counting the exit date as a day of presence.
  if (sortie > 0 && sortie < date) {
    ADateSortie = sortie;
    return true;
  }
  return false;
}

// Plain negation of DateSortieAvant, so a missing pupil gives true here although EstPresentALaDate
// gives false for the same number. Test the row's existence first where that difference matters.
bool TXiEleve::NonSortiAvant(uint32_t ANumero, TDateTime ADate) const {
  TDateTime sortie = 0;
  return !DateSortieAvant(ANumero, ADate, sortie);
}

// The result 0 has two meanings, a missing pupil or one with no recorded exit; a caller that must
// tell them apart has to use ArticleExiste.
TDateTime TXiEleve::DateSortieEtablissement(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).DateSortieEtablissement : 0;
}

TDateTime TXiEleve::DateEntreeEtablissement(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).DateEntreeEtablissement : DateInfinie;
}

// Compares the time elapsed since birth with a fixed threshold, strictly: a difference of exactly
// 6575 answers false. A missing pupil and an unknown birth date, stored as 0, also answer false;
// without the test on 0 an unknown date would look like a very old one.
bool TXiEleve::EstMajeur(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return false;
  const TDateTime naissance = Donnees(ANumero).InfoNaissance.Date;
  return naissance > 0 && TUtilitaireDateTime::Maintenant() - naissance > 6575;
}

bool TXiEleve::EstDelegue(uint32_t ANumero) const {
  // The && stops at a missing row, so Donnees is never called for a number that does not exist.
  return ArticleExiste(ANumero) && Donnees(ANumero).EstDelegue;
}

bool TXiEleve::RencontresSepareesDesResponsables(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).RencontresSepareesDesResponsables;
}

// As in the four readers that follow, 0 stands both for a missing pupil and for a pupil with
// nothing recorded in the column.
uint32_t TXiEleve::NumeroRegimeEleve(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).ScolariteActive.NumeroRegimeEleve : 0;
}
uint32_t TXiEleve::NumeroDossierMedical(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroDossierMedical : 0;
}
uint32_t TXiEleve::NumeroExamenScolaire(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroExamenScolaire : 0;
}
uint32_t TXiEleve::NumeroFichierExternePhoto(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroFichierExternePhoto : 0;
}
uint32_t TXiEleve::NumeroFiliere(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroFiliere : 0;
}

// Finds likely duplicates of an identity. "Le Goff" in the table matches "LE-GOFF" as the
// argument: both lose their blank or hyphen, then case is ignored. A pupil already stored under
// the given identity is part of the result, so a caller that looks for other pupils must remove
// it.
std::vector<uint32_t> TXiEleve::ElevesHomonymes(std::string_view ANom, std::string_view APrenom,
                                                TDateTime ADateNaissance) const {
  // The names sought are stripped once, outside the loop; those of the rows are stripped as the
  // loop meets them.
  const std::string nom = SansBlancsNiTirets(ANom);
  const std::string prenom = SansBlancsNiTirets(APrenom);
  std::vector<uint32_t> eleves;
  for (uint32_t numero : ListeNumeros()) {
    const TypeEleve& eleve = Donnees(numero);
    // Despite its name, this function is used as a comparison: 0 means equal, and any other value
    // skips the row.
    if (ChainesEgalesSansCasseNiAccents(SansBlancsNiTirets(eleve.Nom), nom) != 0) continue;
    if (ChainesEgalesSansCasseNiAccents(SansBlancsNiTirets(eleve.Prenom), prenom) == 0 &&
        eleve.InfoNaissance.Date == ADateNaissance)
      eleves.push_back(numero);
  }
  return eleves;
}

// This and the methods below share one pattern: the lambda writes ANumero into the single column
// of the chosen index, and Liste runs the search. The field written must be the column the index
// was built on; otherwise the search would run on a default value.
std::vector<uint32_t> TXiEleve::ElevesDeAuthentifiant(uint32_t ANumero) {
  return Liste(FIndexAuthentifiant, [&](TypeEleve& ACle) { ACle.NumeroAuthentifiant = ANumero; });
}
// This index leaves out rows whose number is 0, so passing 0 does not list the pupils without a
// CAS account.
std::vector<uint32_t> TXiEleve::ElevesDeAuthentifiantCAS(uint32_t ANumero) {
  return Liste(FIndexAuthentifiantCAS,
               [&](TypeEleve& ACle) { ACle.NumeroAuthentifiantCAS = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeAuthentifiantENT(uint32_t ANumero) {
  return Liste(FIndexAuthentifiantENT,
               [&](TypeEleve& ACle) { ACle.NumeroAuthentifiantENT = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeAuthentifiantIManuel(uint32_t ANumero) {
  return Liste(FIndexNumeroAuthentifiantIManuel,
               [&](TypeEleve& ACle) { ACle.NumeroAuthentifiantIManuel = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeCivilite(uint32_t ANumero) {
  return Liste(FIndexNumeroCivilite, [&](TypeEleve& ACle) { ACle.NumeroCivilite = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeCompagnieAssurance(uint32_t ANumero) {
  return Liste(FIndexNumeroCompagnieAssurance,
               [&](TypeEleve& ACle) { ACle.NumeroCompagnieAssurance = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeCoordonnees(uint32_t ANumero) {
  return Liste(FIndexNumeroCoordonnees, [&](TypeEleve& ACle) { ACle.NumeroCoordonnees = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeDossierMedical(uint32_t ANumero) {
  return Liste(FIndexNumeroDossierMedical,
               [&](TypeEleve& ACle) { ACle.NumeroDossierMedical = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeEleveGEP(uint32_t ANumero) {
  return Liste(FIndexEleveGEP, [&](TypeEleve& ACle) { ACle.NumeroEleveGEP = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeDernierEtablissement(uint32_t ANumero) {
  return Liste(FIndexNumeroDernierEtablissement,
               [&](TypeEleve& ACle) { ACle.NumeroDernierEtablissement = ANumero; });
}
// Uses the index made of the establishment alone, not the one that pairs it with IdentSconet,
// whose key Liste would leave half filled.
std::vector<uint32_t> TXiEleve::ElevesDeEtablissementBase(uint32_t ANumero) {
  return Liste(FIndexNumeroDefautEtablissementBase,
               [&](TypeEleve& ACle) { ACle.NumeroDefautEtablissementBase = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeExamenScolaire(uint32_t ANumero) {
  return Liste(FIndexNumeroExamenScolaire,
               [&](TypeEleve& ACle) { ACle.NumeroExamenScolaire = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeFiliere(uint32_t ANumero) {
  return Liste(FIndexNumeroFiliere, [&](TypeEleve& ACle) { ACle.NumeroFiliere = ANumero; });
}
// Current schooling; ElevesDeMEFPrecedent asks the same question of the previous one through
// another index.
std::vector<uint32_t> TXiEleve::ElevesDeMEF(uint32_t ANumero) {
  return Liste(FIndexScolariteActiveNumeroMEF,
               [&](TypeEleve& ACle) { ACle.ScolariteActive.NumeroMEF = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeMEFPrecedent(uint32_t ANumero) {
  return Liste(FIndexScolaritePrecedenteNumeroMEF,
               [&](TypeEleve& ACle) { ACle.ScolaritePrecedente.NumeroMEF = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeMotifDeSortie(uint32_t ANumero) {
  return Liste(FIndexNumeroMotifDeSortie,
               [&](TypeEleve& ACle) { ACle.NumeroMotifDeSortie = ANumero; });
}
// Passing 0 asks for the pupils whose column holds 0, that is those with no mutual insurer
// recorded, as this index has no filter.
std::vector<uint32_t> TXiEleve::ElevesDeMutuelle(uint32_t ANumero) {
  return Liste(FIndexNumeroMutuelle, [&](TypeEleve& ACle) { ACle.NumeroMutuelle = ANumero; });
}
// Country of birth; the next method searches NumeroPaysNat, a separate column that points into the
// same table.
std::vector<uint32_t> TXiEleve::ElevesDePaysNaissance(uint32_t ANumero) {
  return Liste(FIndexInfoNaissanceNumeroPaysNaissance,
               [&](TypeEleve& ACle) { ACle.InfoNaissance.NumeroPaysNaissance = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDePaysNat(uint32_t ANumero) {
  return Liste(FIndexInfoNaissanceNumeroPaysNat,
               [&](TypeEleve& ACle) { ACle.InfoNaissance.NumeroPaysNat = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeProvenance(uint32_t ANumero) {
  return Liste(FIndexNumeroProvenance, [&](TypeEleve& ACle) { ACle.NumeroProvenance = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeRaisonNonCotisationMutuelle(uint32_t ANumero) {
  return Liste(FIndexNumeroRaisonNonCotisationMutuelle,
               [&](TypeEleve& ACle) { ACle.NumeroRaisonNonCotisationMutuelle = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeRegimeEleve(uint32_t ANumero) {
  return Liste(FIndexScolariteActiveNumeroRegimeEleve,
               [&](TypeEleve& ACle) { ACle.ScolariteActive.NumeroRegimeEleve = ANumero; });
}
// Pupils created with the default regime carry the number RegimeSortieVide, so that number, not 0,
// is the one that finds them.
std::vector<uint32_t> TXiEleve::ElevesDeRegimeSortie(uint32_t ANumero) {
  return Liste(FIndexScolariteActiveNumeroRegimeSortie,
               [&](TypeEleve& ACle) { ACle.ScolariteActive.NumeroRegimeSortie = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeStatutEleve(uint32_t ANumero) {
  return Liste(FIndexScolariteActiveNumeroStatutEleve,
               [&](TypeEleve& ACle) { ACle.ScolariteActive.NumeroStatutEleve = ANumero; });
}
// Reads the status of the previous schooling; the key must fill ScolaritePrecedente, as the field
// of the same name in ScolariteActive is not in this index.
std::vector<uint32_t> TXiEleve::ElevesDeStatutElevePrecedent(uint32_t ANumero) {
  return Liste(FIndexScolaritePrecedenteNumeroStatutEleve,
               [&](TypeEleve& ACle) { ACle.ScolaritePrecedente.NumeroStatutEleve = ANumero; });
}
std::vector<uint32_t> TXiEleve::ElevesDeVilleNaissance(uint32_t ANumero) {
  return Liste(FIndexInfoNaissanceNumeroVilleNaissance,
               [&](TypeEleve& ACle) { ACle.InfoNaissance.NumeroVilleNaissance = ANumero; });
}

// Collects the linked tables from the base and builds the pupil table on them; the caller receives
// its ownership. The braces fill TTablesEleve by position, so this list must follow the order of
// its members. As the table types differ, a swap is refused by the compiler.
std::unique_ptr<TXiEleve> TXiEleve::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiEleve>(LiensTablesExterieures(ABase),
                                TTablesEleve{TableDeBase<TXiAuthentifiant>(ABase),
                                             TableDeBase<TXiCivilite>(ABase),
                                             TableDeBase<TXiCompagnieAssurance>(ABase),
                                             TableDeBase<TXiCoordonnees>(ABase),
                                             TableDeBase<TXiDivisionGEP>(ABase),
                                             TableDeBase<TXiDossierMedical>(ABase),
                                             TableDeBase<TXiEleveGEP>(ABase),
                                             TableDeBase<TXiExamenScolaire>(ABase),
                                             TableDeBase<TXiFichierExterne>(ABase),
                                             TableDeBase<TXiFiliere>(ABase),
                                             TableDeBase<TXiLiveEdu>(ABase),
                                             TableDeBase<TXiMEF>(ABase),
                                             TableDeBase<TXiMotifDeSortie>(ABase),
                                             TableDeBase<TXiMutuelle>(ABase),
                                             TableDeBase<TXiPays>(ABase),
                                             TableDeBase<TXiProvenance>(ABase),
                                             TableDeBase<TXiRaisonNonCotisationMutuelle>(ABase),
                                             TableDeBase<TXiRegimeEleve>(ABase),
                                             TableDeBase<TXiRegimeSortie>(ABase),
                                             TableDeBase<TXiStatutEleve>(ABase),
                                             TableDeBase<TXiVille>(ABase)});
}

}  // namespace calvane
