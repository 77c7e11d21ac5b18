/*
 * Stores and searches the results of past years, together with the archive tables of classes,
 * pupils, teachers and staff. Each constructor sets up the indexes its lookups use; a lookup then
 * fills a blank row as the key and says how many leading index fields count. Field order and
 * counts therefore have to change together. A pupil, teacher or class is identified by a kind and
 * a number, the kind telling a current row from an archived one. Father and child rows are linked
 * by Ident, while the methods take and return row numbers.
 */
#include "schooldata/historiques/TableMrv_Historique.h"

#include <algorithm>
#include <set>

#include "foundation/texte/Chaine.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiClasseHistorique::TXiClasseHistorique(TXiNiveau& ANiveaux) : FNiveaux(ANiveaux) {
  FIndexNom = CreerIndex(true, {"Nom"});
  CreerIndex(false, {"NumeroNiveau"});
}

void TXiClasseHistorique::DeclarerReferencements() {
  DeclarerReferencement("NumeroNiveau", &FNiveaux, false);
}

uint32_t TXiClasseHistorique::ClasseDeNom(const std::string& ANom) {
  TypeClasseHistorique cle;
  cle.Nom = ANom;
  return FIndexNom->ChercherNumero(cle, 1);
}

// The strict search needs the exact name. The tolerant one goes through the same name index, and
// the rank it also reports is not passed on to the caller.
uint32_t TXiClasseHistorique::ChercherParNom(const std::string& ANom, bool ATolerant) {
  if (!ATolerant) return ClasseDeNom(ANom);
  int32_t rang = 0;
  return ChercherParLibelleTolerant(*FIndexNom, &TypeClasseHistorique::Nom, ANom, rang);
}

// A missing row gives an empty text, so callers need not test the number first.
std::string TXiClasseHistorique::Nom(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).Nom : std::string();
}

TXiEleveHistorique::TXiEleveHistorique() {
  FIndexIdentite = CreerIndex(true, {"Nom", "Prenom", "DateDeNaissance"});
}

// All three fields count, so two pupils of the same name born on different dates are told apart.
uint32_t TXiEleveHistorique::EleveDeNomPrenomDate(const std::string& ANom,
                                                  const std::string& APrenom,
                                                  TDateTime ADateDeNaissance) {
  TypeEleveHistorique cle;
  cle.Nom = ANom;
  cle.Prenom = APrenom;
  cle.DateDeNaissance = ADateDeNaissance;
  return FIndexIdentite->ChercherNumero(cle, 3);
}

TXiProfesseurHistorique::TXiProfesseurHistorique(TXiCivilite& ACivilites) : FCivilites(ACivilites) {
  FIndexNomPrenom = CreerIndex(true, {"Nom", "Prenom"});
  CreerIndex(false, {"NumeroCivilite"});
}

void TXiProfesseurHistorique::DeclarerReferencements() {
  DeclarerReferencement("NumeroCivilite", &FCivilites, true);
}

uint32_t TXiProfesseurHistorique::ProfesseurDeNomPrenom(const std::string& ANom,
                                                        const std::string& APrenom) {
  TypeProfesseurHistorique cle;
  cle.Nom = ANom;
  cle.Prenom = APrenom;
  return FIndexNomPrenom->ChercherNumero(cle, 2);
}

// The tolerant search looks at a single row, the one standing at the key's rank in the name index,
// and then checks it. The flag that reports an exact hit is ignored because the comparison below
// decides.
uint32_t TXiProfesseurHistorique::ChercherParNomPrenom(const std::string& ANom,
                                                       const std::string& APrenom, bool ATolerant) {
  if (!ATolerant) return ProfesseurDeNomPrenom(ANom, APrenom);
  TypeProfesseurHistorique cle;
  // The key is built from the ASCII forms, whereas the check below compares the stored row with
  // the texts as they were given.
  cle.Nom = ChaineSelonEncodage(ANom, TypeEncodage::ASCII);
  cle.Prenom = ChaineSelonEncodage(APrenom, TypeEncodage::ASCII);
  bool trouve = false;
  const uint32_t numero =
      FIndexNomPrenom->NumeroParRang(FIndexNomPrenom->RangPourCle(cle, 2, trouve));
  // No row stands at that rank, for instance when the table is empty.
  if (numero == 0) return 0;
  const TypeProfesseurHistorique& ligne = Donnees(numero);
  // Despite its name, this function is used as a comparison that gives 0 for equal texts, so a
  // non-zero result on either field rejects the row.
  if (ChainesEgalesSansCasseNiAccents(ligne.Nom, ANom) != 0 ||
      ChainesEgalesSansCasseNiAccents(ligne.Prenom, APrenom) != 0)
    return 0;
  return numero;
}

TXiPersonnelHistorique::TXiPersonnelHistorique(TXiCivilite& ACivilites,
                                               TXiFonctionPersonnel& AFonctions)
    : FCivilites(ACivilites), FFonctions(AFonctions) {
  FIndexNomPrenom = CreerIndex(true, {"Nom", "Prenom"});
  CreerIndex(false, {"NumeroCivilite"});
  CreerIndex(false, {"NumeroFonction"});
}

void TXiPersonnelHistorique::DeclarerReferencements() {
  DeclarerReferencement("NumeroCivilite", &FCivilites, true);
  DeclarerReferencement("NumeroFonction", &FFonctions, true);
}

uint32_t TXiPersonnelHistorique::PersonnelDeNomPrenom(const std::string& ANom,
                                                      const std::string& APrenom) {
  TypePersonnelHistorique cle;
  cle.Nom = ANom;
  cle.Prenom = APrenom;
  return FIndexNomPrenom->ChercherNumero(cle, 2);
}

// Keeps references to all ten tables, which have to outlive this one, and creates the indexes. An
// exclamation mark before a field name sorts that field in descending order.
TXiHistorique::TXiHistorique(TXiClasse& AClasses, TXiClasseHistorique& AClassesHistoriques,
                             TXiProfesseur& AProfesseurs, TXiNiveau& ANiveaux,
                             TXiMetaMatiere& AMetaMatieres, TXiMatiere& AMatieres,
                             TXiEtablissement& AEtablissements,
                             TXiEleveHistorique& AElevesHistoriques, TXiEleve& AEleves,
                             TXiProfesseurHistorique& AProfesseursHistoriques)
    : FClasses(AClasses),
      FClassesHistoriques(AClassesHistoriques),
      FProfesseurs(AProfesseurs),
      FNiveaux(ANiveaux),
      FMetaMatieres(AMetaMatieres),
      FMatieres(AMatieres),
      FEtablissements(AEtablissements),
      FElevesHistoriques(AElevesHistoriques),
      FEleves(AEleves),
      FProfesseursHistoriques(AProfesseursHistoriques) {
  // Ten fields make up the key, the count HistoriqueDeCle passes. The establishment, the
  // occurrence and the averages are not part of it.
  FIndexCle = CreerIndex(true, {"Annee", "NumeroNiveau", "!GenreEleveHistorique", "NumeroEleve",
                                "NumeroMetaMatiere", "NumeroMatiere", "!GenreProfesseurHistorique",
                                "NumeroProfesseur", "!GenreClasseHistorique", "NumeroClasse"});
  FIndexEleveComplet =
      CreerIndex(false, {"GenreEleveHistorique", "NumeroEleve", "NumeroNiveau", "NumeroMetaMatiere",
                         "NumeroMatiere", "GenreProfesseurHistorique", "NumeroProfesseur",
                         "GenreClasseHistorique", "NumeroClasse", "!Annee"});
  // Under one father ident, rows flagged as fathers sort before the children, and the children
  // follow by Ident.
  FIndexPere = CreerIndex(false, {"IdentHistoriquePere", "!EstPere", "Ident"});
  // Descending years give HistoriquesDEleveFiltres its newest-first order without sorting.
  FIndexEleveAnnee = CreerIndex(false, {"GenreEleveHistorique", "NumeroEleve", "!Annee"});
  // Years ascend here, unlike in the pupil index, so the class reads come out oldest first.
  FIndexClasseAnnee = CreerIndex(false, {"GenreClasseHistorique", "NumeroClasse", "Annee"});
  FIndexEtablissement = CreerIndex(false, {"NumeroEtablissement"});
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere"});
  FIndexMetaMatiere = CreerIndex(false, {"NumeroMetaMatiere"});
  FIndexNiveau = CreerIndex(false, {"NumeroNiveau"});
  FIndexProfesseur = CreerIndex(false, {"GenreProfesseurHistorique", "NumeroProfesseur"});
}

void TXiHistorique::DeclarerReferencements() {
  DeclarerReferencement("NumeroEtablissement", &FEtablissements, true);
  // The table refers to itself here, and by Ident, not by row number as in the other references.
  DeclarerReferencementParIdent("IdentHistoriquePere", this, true);
  DeclarerReferencement("NumeroMatiere", &FMatieres, true);
  DeclarerReferencement("NumeroMetaMatiere", &FMetaMatieres, true);
  DeclarerReferencement("NumeroNiveau", &FNiveaux, true);
  // These last three references choose their target table through the kind column, so kind and
  // number always have to be written as a pair.
  DeclarerReferencementParGenre<TypeGenreClasseHistorique>(false, true, "GenreClasseHistorique",
                                                           "NumeroClasse");
  DeclarerReferencementParGenre<TypeGenreEleveHistorique>(false, false, "GenreEleveHistorique",
                                                          "NumeroEleve");
  DeclarerReferencementParGenre<TypeGenreProfesseurHistorique>(
      false, true, "GenreProfesseurHistorique", "NumeroProfesseur");
}

// The caller has to fill all ten key fields of ACle; one left at its default is searched as that
// default, not skipped.
uint32_t TXiHistorique::HistoriqueDeCle(const TypeHistorique& ACle) {
  return FIndexCle->ChercherNumero(ACle, 10);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeClasse(TypeGenreClasseHistorique AGenre,
                                                         uint32_t ANumero) {
  TypeHistorique cle;
  cle.GenreClasseHistorique = AGenre;
  cle.NumeroClasse = ANumero;
  return FIndexClasseAnnee->NumerosPourCle(cle, 2);
}

// The kind has to be part of the key: teacher 12 of the current table and teacher 12 of the
// archive can be two different people.
std::vector<uint32_t> TXiHistorique::HistoriquesDeProfesseur(TypeGenreProfesseurHistorique AGenre,
                                                             uint32_t ANumero) {
  TypeHistorique cle;
  cle.GenreProfesseurHistorique = AGenre;
  cle.NumeroProfesseur = ANumero;
  return FIndexProfesseur->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDEtablissement(uint32_t ANumero) {
  TypeHistorique cle;
  cle.NumeroEtablissement = ANumero;
  return FIndexEtablissement->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeMatiere(uint32_t ANumero) {
  TypeHistorique cle;
  cle.NumeroMatiere = ANumero;
  return FIndexMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeMetaMatiere(uint32_t ANumero) {
  TypeHistorique cle;
  cle.NumeroMetaMatiere = ANumero;
  return FIndexMetaMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeNiveau(uint32_t ANumero) {
  TypeHistorique cle;
  cle.NumeroNiveau = ANumero;
  return FIndexNiveau->NumerosPourCle(cle, 1);
}

// Walks the class index from a starting rank until the class changes. For class 7 with rows in
// 2019, 2020 and 2021, asking for 2020 starts at the 2020 row, keeps it, reads 2021 and drops it,
// then stops at the next class. Without AAvecFils only father rows are kept.
std::vector<uint32_t> TXiHistorique::HistoriquesDeClasseFiltres(TypeGenreClasseHistorique AGenre,
                                                                uint32_t ANumero, int64_t AAnnee,
                                                                bool AAvecFils) {
  // Every year: the walk starts at the class's first row.
  TypeHistorique cle;
  cle.GenreClasseHistorique = AGenre;
  cle.NumeroClasse = ANumero;
  // The 0 is a mere placeholder: for every year just two fields count below, so the year in the
  // key is not compared.
  cle.Annee = AAnnee == kToutesAnnees ? 0 : static_cast<uint32_t>(AAnnee);
  std::vector<uint32_t> resultat;
  bool trouve = false;
  // Whether the key was found does not matter, since the loop checks each row itself; a class
  // without rows stops at once.
  int32_t rang = FIndexClasseAnnee->RangPourCle(cle, AAnnee == kToutesAnnees ? 2 : 3, trouve);
  for (uint32_t numero = FIndexClasseAnnee->NumeroParRang(rang); numero != 0;
       numero = FIndexClasseAnnee->NumeroParRang(++rang)) {
    const TypeHistorique& ligne = Donnees(numero);
    // Rows of one class are contiguous in the index, so the first foreign row ends the walk. A row
    // number of 0 ends it at the end of the index.
    if (ligne.GenreClasseHistorique != AGenre || ligne.NumeroClasse != ANumero) break;
    if ((AAnnee == kToutesAnnees || ligne.Annee == AAnnee) && (ligne.EstPere || AAvecFils))
      resultat.push_back(numero);
  }
  return resultat;
}

// The same walk as for classes, but over descending years: asking for 2020 starts at the 2020 rows
// and then passes over the older ones, which the year test drops.
std::vector<uint32_t> TXiHistorique::HistoriquesDEleveFiltres(TypeGenreEleveHistorique AGenre,
                                                              uint32_t ANumero, int64_t AAnnee,
                                                              bool AAvecFils) {
  // Years descend in this index; every year: the walk starts at the pupil's first row.
  TypeHistorique cle;
  cle.GenreEleveHistorique = AGenre;
  cle.NumeroEleve = ANumero;
  cle.Annee = AAnnee == kToutesAnnees ? 0 : static_cast<uint32_t>(AAnnee);
  std::vector<uint32_t> resultat;
  bool trouve = false;
  int32_t rang = FIndexEleveAnnee->RangPourCle(cle, AAnnee == kToutesAnnees ? 2 : 3, trouve);
  for (uint32_t numero = FIndexEleveAnnee->NumeroParRang(rang); numero != 0;
       numero = FIndexEleveAnnee->NumeroParRang(++rang)) {
    const TypeHistorique& ligne = Donnees(numero);
    // Both parts are tested, as an archived pupil may carry the same number as a current one.
    if (ligne.GenreEleveHistorique != AGenre || ligne.NumeroEleve != ANumero) break;
    if ((AAnnee == kToutesAnnees || ligne.Annee == AAnnee) && (ligne.EstPere || AAvecFils))
      resultat.push_back(numero);
  }
  return resultat;
}

// Reads every row of the table; the set removes repeated years and puts them in ascending order.
std::vector<uint32_t> TXiHistorique::Annees() {
  std::set<uint32_t> annees;
  for (uint32_t numero : ListeNumeros()) annees.insert(Donnees(numero).Annee);
  return {annees.begin(), annees.end()};
}

bool TXiHistorique::EstPere(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).EstPere;
}

// Gives 0 both for a missing row and for a row without a father. Otherwise the stored Ident is
// turned into a row number, the form the other methods expect.
uint32_t TXiHistorique::HistoriquePere(uint32_t ANumero) {
  if (!ArticleExiste(ANumero) || Donnees(ANumero).IdentHistoriquePere == 0) return 0;
  return NumeroDIdent(Donnees(ANumero).IdentHistoriquePere);
}

// The key takes the row's Ident, not ANumero, because children store their father's Ident.
std::vector<uint32_t> TXiHistorique::HistoriquesFils(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
  TypeHistorique cle;
  cle.IdentHistoriquePere = Donnees(ANumero).Ident;
  // Counted as the second key field, this leaves out rows that are fathers themselves.
  cle.EstPere = false;
  return FIndexPere->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiHistorique::HistoriquesPeres() {
  std::vector<uint32_t> peres;
  for (uint32_t numero : ListeNumeros())
    if (Donnees(numero).EstPere) peres.push_back(numero);
  return peres;
}

// A father row of the subject stands for itself, a child row for its father. If children 11 and 12
// of father 10 both carry the subject, the set holds 10 once, whatever subject row 10 carries.
TypeEnsembleCardinal TXiHistorique::PeresDeMatiere(uint32_t ANumeroMatiere) {
  TypeEnsembleCardinal peres;
  for (uint32_t numero : HistoriquesDeMatiere(ANumeroMatiere)) {
    const uint32_t pere = EstPere(numero) ? numero : HistoriquePere(numero);
    // A child whose father cannot be found adds nothing.
    if (pere != 0) peres.Add(pere);
  }
  return peres;
}

std::unique_ptr<TXiClasseHistorique> TXiClasseHistorique::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiClasseHistorique>(TableDeBase<TXiNiveau>(ABase));
}

std::unique_ptr<TXiProfesseurHistorique> TXiProfesseurHistorique::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiProfesseurHistorique>(TableDeBase<TXiCivilite>(ABase));
}

std::unique_ptr<TXiPersonnelHistorique> TXiPersonnelHistorique::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiPersonnelHistorique>(TableDeBase<TXiCivilite>(ABase),
                                              TableDeBase<TXiFonctionPersonnel>(ABase));
}

// The arguments follow the constructor's order, so a table added there has to be added here at the
// same place.
std::unique_ptr<TXiHistorique> TXiHistorique::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiHistorique>(
      TableDeBase<TXiClasse>(ABase), TableDeBase<TXiClasseHistorique>(ABase),
      TableDeBase<TXiProfesseur>(ABase), TableDeBase<TXiNiveau>(ABase),
      TableDeBase<TXiMetaMatiere>(ABase), TableDeBase<TXiMatiere>(ABase),
      TableDeBase<TXiEtablissement>(ABase), TableDeBase<TXiEleveHistorique>(ABase),
      TableDeBase<TXiEleve>(ABase), TableDeBase<TXiProfesseurHistorique>(ABase));
}

}  // namespace calvane
