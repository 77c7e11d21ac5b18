/*
 * Keeps the table of classes: its indexes, its links to other tables, the values of a new class
 * and the questions asked about one or several classes. The constructor creates the indexes, and
 * the lookups then fill a blank TypeClasse with the one field an index sorts on and search with
 * it. Readers that take a class number check that the article exists and fall back to a neutral
 * value. The empty class, known by NumeroClasseVide, is taken out of the counts and of the lists
 * by name.
 */
#include "schooldata/classes/TableMrv_Classe.h"

#include <algorithm>

#include "foundation/texte/Chaine.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiClasse::TXiClasse(const IParametresAnnee& AAnnee,
                     std::function<TypeGenreNotation()> ANotationParDefaut,
                     TLiensTablesExterieures ALiens, TTablesClasse ATables)
    : FAnnee(AAnnee),
      FNotationParDefaut(std::move(ANotationParDefaut)),
      FLiens(std::move(ALiens)),
      FTables(ATables) {
  // The field names are strings, so a renamed field of TypeClasse has to be changed here by hand
  // as well.
  FIndexNom = CreerIndex(true, {"Nom"});
  FIndexAffichage = CreerIndex(false, {"!Visible", "!EstExtrait", "Nom"});
  FIndexDivisionGEP = CreerIndex(false, {"NumeroDivisionGEP"});
  // PredicatOrigine decides what enters this index: only articles of origin OCCL_Vide do.
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiClasse::PredicatOrigine);
  FIndexCalendrier = CreerIndex(false, {"NumeroCalendrierPreferentiel"});
  FIndexContraintes = CreerIndex(false, {"NumeroContraintes"});
  FIndexEtablissementBase = CreerIndex(false, {"NumeroEtablissementBase"});
  FIndexExamen = CreerIndex(false, {"NumeroExamenScolaire"});
  FIndexFiliere = CreerIndex(false, {"NumeroFiliere"});
  FIndexMaquette = CreerIndex(false, {"NumeroMaquetteReleve"});
  FIndexNiveau = CreerIndex(false, {"NumeroNiveau"});
}

void TXiClasse::DeclarerReferencements() {
  DeclarerReferencement("NumeroCalendrierPreferentiel", &FTables.Calendriers, true);
  // The two links held in FLiens go through the variant for tables that may be absent; the six
  // tables in FTables are references and so always there.
  DeclarerReferencementSiPresent(*this, "NumeroContraintes", FLiens.ContraintesClasse, false);
  DeclarerReferencement("NumeroDivisionGEP", &FTables.Divisions, true);
  DeclarerReferencementSiPresent(*this, "NumeroEtablissementBase", FLiens.EtablissementsBase,
                                 false);
  DeclarerReferencement("NumeroExamenScolaire", &FTables.Examens, true);
  DeclarerReferencement("NumeroFiliere", &FTables.Filieres, true);
  DeclarerReferencement("NumeroMaquetteReleve", &FTables.Maquettes, false);
  DeclarerReferencement("NumeroNiveau", &FTables.Niveaux, true);
}

void TXiClasse::InitialiserNouvelArticle(TypeClasse& AArticle) const {
  // The base runs first, so that the values set below are the ones that remain.
  TXiMrv<TypeClasse>::InitialiserNouvelArticle(AArticle);
  AArticle.OrigineCreation = OCCL_Utilisateur;
  AArticle.Visible = true;
  // An empty function object would throw when called, hence the test and the fallback to Aucun.
  AArticle.GenreNotation = FNotationParDefaut ? FNotationParDefaut() : Aucun;
  AArticle.NumeroMaquetteReleve = FTables.Maquettes.MaquetteStandard;
  AArticle.NumeroEtablissementBase = FLiens.LireEtablissementPrincipal();
  AArticle.PublierBrevet = true;
  AArticle.PublierCompetence = true;
  AArticle.Couleur = kCouleurClasseParDefaut;
}

uint32_t TXiClasse::ClasseDeNom(const std::string& ANom) {
  TypeClasse cle;
  // Only Nom is filled, because it is the only field this index compares.
  cle.Nom = ANom;
  return FIndexNom->ChercherNumero(cle);
}

uint32_t TXiClasse::ChercherParNom(const std::string& ANom, bool ATolerant) {
  if (!ATolerant) return ClasseDeNom(ANom);
  // The tolerant search wants a variable for the rank; callers here need only the number, so it is
  // dropped.
  int32_t rang = 0;
  return ChercherParLibelleTolerant(*FIndexNom, &TypeClasse::Nom, ANom, rang);
}

// AChamp must be the field AIndex was created on. With FIndexNiveau and NumeroFiliere, say, the
// key's NumeroNiveau would stay 0 and the search would look for classes without a level.
std::vector<uint32_t> TXiClasse::Liste(TIndex* AIndex, uint32_t TypeClasse::*AChamp,
                                       uint32_t AValeur) {
  TypeClasse cle;
  cle.*AChamp = AValeur;
  return AIndex->NumerosPourCle(cle);
}

std::vector<uint32_t> TXiClasse::ClassesDeCalendrier(uint32_t ANumero) {
  return Liste(FIndexCalendrier, &TypeClasse::NumeroCalendrierPreferentiel, ANumero);
}
std::vector<uint32_t> TXiClasse::ClassesDeDivisionGEP(uint32_t ANumero) {
  return Liste(FIndexDivisionGEP, &TypeClasse::NumeroDivisionGEP, ANumero);
}
std::vector<uint32_t> TXiClasse::ClassesDEtablissementBase(uint32_t ANumero) {
  return Liste(FIndexEtablissementBase, &TypeClasse::NumeroEtablissementBase, ANumero);
}
std::vector<uint32_t> TXiClasse::ClassesDExamenScolaire(uint32_t ANumero) {
  return Liste(FIndexExamen, &TypeClasse::NumeroExamenScolaire, ANumero);
}
std::vector<uint32_t> TXiClasse::ClassesDeFiliere(uint32_t ANumero) {
  return Liste(FIndexFiliere, &TypeClasse::NumeroFiliere, ANumero);
}
std::vector<uint32_t> TXiClasse::ClassesDeMaquetteReleve(uint32_t ANumero) {
  return Liste(FIndexMaquette, &TypeClasse::NumeroMaquetteReleve, ANumero);
}
std::vector<uint32_t> TXiClasse::ClassesDeNiveau(uint32_t ANumero) {
  return Liste(FIndexNiveau, &TypeClasse::NumeroNiveau, ANumero);
}

// An unknown number, 0 included, gives a neutral value instead of reaching Donnees; the readers
// below follow the same rule.
TypeGenreNotation TXiClasse::GenreNotation(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).GenreNotation : Aucun;
}
uint32_t TXiClasse::NumeroNiveau(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroNiveau : 0;
}
uint32_t TXiClasse::NumeroFiliere(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroFiliere : 0;
}
uint32_t TXiClasse::NumeroExamenScolaire(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroExamenScolaire : 0;
}
uint32_t TXiClasse::NumeroMaquetteReleve(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroMaquetteReleve : 0;
}
uint32_t TXiClasse::NumeroEtablissementBase(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).NumeroEtablissementBase : 0;
}
uint32_t TXiClasse::NumeroEtablissement(uint32_t ANumero) const {
  // Goes in two steps, from the class to its base establishment and from there to the
  // establishment; a 0 at the first step ends the search.
  const uint32_t etablissementBase = NumeroEtablissementBase(ANumero);
  return etablissementBase ? FLiens.LireEtablissementDEtablissementBase(etablissementBase) : 0;
}

TColor TXiClasse::Couleur(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).Couleur : kCouleurClasseParDefaut;
}

// The default colour has two meanings here: the classes differ, or they all have that colour.
TColor TXiClasse::CouleurCommune(const std::vector<uint32_t>& AClasses) const {
  if (AClasses.empty()) return kCouleurClasseParDefaut;
  const TColor premiere = Couleur(AClasses.front());
  for (uint32_t classe : AClasses)
    if (Couleur(classe) != premiere) return kCouleurClasseParDefaut;
  return premiere;
}

// Levels 5, 5 give 5; levels 5, 5, 7 give 0 at the third class. An empty list gives 0.
uint32_t TXiClasse::NiveauCommun(const std::vector<uint32_t>& AClasses) const {
  uint32_t niveau = 0;
  for (uint32_t classe : AClasses) {
    const uint32_t niveauClasse = NumeroNiveau(classe);
    if (niveau == 0)
      niveau = niveauClasse;
    else if (niveauClasse != niveau)
      return 0;
  }
  return niveau;
}

bool TXiClasse::EstDeNiveauPredefini(uint32_t ANumero, TypeOrigineCreationNiveau AOrigine) {
  if (!ArticleExiste(ANumero)) return false;
  const uint32_t niveau = FTables.Niveaux.NiveauDOrigine(AOrigine);
  // Without the test against 0, a predefined level that is not in the table would match every
  // class that has no level.
  return niveau != 0 && Donnees(ANumero).NumeroNiveau == niveau;
}

bool TXiClasse::EstClasseDeCollege(uint32_t ANumero) {
  for (auto origine : {OCN_Pre_6EME, OCN_Pre_5EME, OCN_Pre_4EME, OCN_Pre_3EME})
    if (EstDeNiveauPredefini(ANumero, origine)) return true;
  return false;
}

TDateTime TXiClasse::DateDebutDernierePeriode(const TypeClasse& AClasse) const {
  switch (AClasse.GenreNotation) {
    case Trimestrielle:
      // A whole day is 1 in a TDateTime: if the second term ends on 15 March, the last one starts
      // on 16 March.
      return FAnnee.GetDateFinPeriodeNotation(SecondTrimestre) + 1;
    case Semestrielle:
      return FAnnee.GetDateFinPeriodeNotation(PremierSemestre) + 1;
    case Annuelle:
      return FAnnee.GetPremiereDate();
    default:
      return 0;
  }
}

int32_t TXiClasse::NombreClasses() const {
  // With 31 articles, one of them the empty class, the result is 30; while NumeroClasseVide is 0
  // nothing is subtracted.
  return static_cast<int32_t>(NombreArticles()) - (NumeroClasseVide != 0 ? 1 : 0);
}

int32_t TXiClasse::NombreClassesDeGenreNotation(TypeGenreNotation AGenre) const {
  int32_t nombre = 0;
  // No index covers GenreNotation, so this walks the whole table.
  for (uint32_t numero : ListeNumeros())
    if (numero != NumeroClasseVide && Donnees(numero).GenreNotation == AGenre) ++nombre;
  return nombre;
}

std::vector<uint32_t> TXiClasse::ClassesParNom() {
  std::vector<uint32_t> classes;
  for (uint32_t numero : FIndexNom->ListeNumeros())
    if (numero != NumeroClasseVide) classes.push_back(numero);
  return classes;
}

std::vector<uint32_t> TXiClasse::ClassesDeNiveauParNom(uint32_t ANumeroNiveau) {
  std::vector<uint32_t> deNiveau = ClassesDeNiveau(ANumeroNiveau);
  // binary_search needs sorted numbers. If the level gives 9, 4, 7 and the order by name is 7, 2,
  // 9, 4, the result is 7, 9, 4: the level selects, the name orders.
  std::sort(deNiveau.begin(), deNiveau.end());
  std::vector<uint32_t> classes;
  for (uint32_t numero : ClassesParNom())
    if (std::binary_search(deNiveau.begin(), deNiveau.end(), numero)) classes.push_back(numero);
  return classes;
}

std::unique_ptr<TXiClasse> TXiClasse::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiClasse>(
      ParametresDeBase<TParametresAnnee>(ABase), NotationParDefautDeBase(ABase),
      LiensTablesExterieures(ABase),
      TTablesClasse{TableDeBase<TXiCalendrier>(ABase), TableDeBase<TXiDivisionGEP>(ABase),
                    TableDeBase<TXiExamenScolaire>(ABase), TableDeBase<TXiFiliere>(ABase),
                    TableDeBase<TXiMaquetteReleve>(ABase), TableDeBase<TXiNiveau>(ABase)});
}

}  // namespace calvane
