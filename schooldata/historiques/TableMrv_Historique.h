/*
 * Declares the row records of past results and of the archived classes, pupils, teachers and
 * staff, with one table class for each. The field names given to Boost.Describe are the column
 * names that the indexes and references use as text, so renaming a field touches both.
 * TXiHistorique ties the rest together by holding, for each pupil, teacher and class, a kind
 * beside a number. Single-row searches return 0 when nothing matches, and the table classes keep
 * references to the tables they depend on without owning them.
 */
#pragma once

// The results of past school years, kept after the pupils, teachers and
// classes they concern have left: each of the three is either a current row or
// a row of an archive table that keeps only its identity. Father rows group
// child rows.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiFonctionPersonnel;
class TXiNiveau;
class TXiCivilite;

// The kind says which table the number beside it belongs to. The current table has the value 0 and
// is the default in TypeHistorique; the indexes also sort on these values, so their order matters.
enum TypeGenreEleveHistorique : uint8_t { EH_Eleve, EH_EleveHistorique };
BOOST_DESCRIBE_ENUM(TypeGenreEleveHistorique, EH_Eleve, EH_EleveHistorique)
enum TypeGenreProfesseurHistorique : uint8_t { PH_Professeur, PH_ProfesseurHistorique };
BOOST_DESCRIBE_ENUM(TypeGenreProfesseurHistorique, PH_Professeur, PH_ProfesseurHistorique)
enum TypeGenreClasseHistorique : uint8_t { CH_Classe, CH_ClasseHistorique };
BOOST_DESCRIBE_ENUM(TypeGenreClasseHistorique, CH_Classe, CH_ClasseHistorique)

struct TypeClasseHistorique {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t NumeroNiveau = 0;
};
// The line after the list ties NumeroNiveau to its table by type. The class declares the same
// column again in DeclarerReferencements, so a new reference goes in both places.
BOOST_DESCRIBE_STRUCT(TypeClasseHistorique, (), (Ident, Nom, NumeroNiveau))
TReferences<TReference<&TypeClasseHistorique::NumeroNiveau, TXiNiveau>> ReferencesArticle(
    const TypeClasseHistorique*);

class TXiClasseHistorique : public TXiMrv<TypeClasseHistorique> {
  CALVANE_CLASSE(TXiClasseHistorique, TXiMrv<TypeClasseHistorique>)

 public:
  static std::unique_ptr<TXiClasseHistorique> CreerDansBase(TBaseXi& ABase);
  explicit TXiClasseHistorique(TXiNiveau& ANiveaux);
  void DeclarerReferencements() override;
  uint32_t ClasseDeNom(const std::string& ANom);
  // With ATolerant false this is the same search as ClasseDeNom.
  uint32_t ChercherParNom(const std::string& ANom, bool ATolerant);
  std::string Nom(uint32_t ANumero) const;

 private:
  // Held by reference, so the level table has to outlive this one.
  TXiNiveau& FNiveaux;
  TIndex* FIndexNom;
};

// With no column pointing to another table, this record needs no reference declarations, and its
// table is built without arguments.
struct TypeEleveHistorique {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenom;
  // Part of the identity index, after the two names.
  TDateTime DateDeNaissance = 0;
  // Carried by the row but not part of the identity search, which relies on names and birth date
  // alone.
  std::string NumeroNational;
};
BOOST_DESCRIBE_STRUCT(TypeEleveHistorique, (),
                      (Ident, Nom, Prenom, DateDeNaissance, NumeroNational))

class TXiEleveHistorique : public TXiMrv<TypeEleveHistorique> {
  CALVANE_CLASSE(TXiEleveHistorique, TXiMrv<TypeEleveHistorique>)

 public:
  TXiEleveHistorique();
  uint32_t EleveDeNomPrenomDate(const std::string& ANom, const std::string& APrenom,
                                TDateTime ADateDeNaissance);

 private:
  TIndex* FIndexIdentite;
};

struct TypeProfesseurHistorique {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t NumeroCivilite = 0;
};
// The title column is the sole reference of this record; it is declared again by name in
// DeclarerReferencements.
BOOST_DESCRIBE_STRUCT(TypeProfesseurHistorique, (), (Ident, Nom, Prenom, NumeroCivilite))
TReferences<TReference<&TypeProfesseurHistorique::NumeroCivilite, TXiCivilite, false>>
ReferencesArticle(const TypeProfesseurHistorique*);

class TXiProfesseurHistorique : public TXiMrv<TypeProfesseurHistorique> {
  CALVANE_CLASSE(TXiProfesseurHistorique, TXiMrv<TypeProfesseurHistorique>)

 public:
  static std::unique_ptr<TXiProfesseurHistorique> CreerDansBase(TBaseXi& ABase);
  explicit TXiProfesseurHistorique(TXiCivilite& ACivilites);
  void DeclarerReferencements() override;
  // Exact search on both names; 0 when there is no such teacher.
  uint32_t ProfesseurDeNomPrenom(const std::string& ANom, const std::string& APrenom);
  // Tolerant: the row at the 7-bit form of both texts, when both match
  // ignoring case and accents.
  uint32_t ChercherParNomPrenom(const std::string& ANom, const std::string& APrenom,
                                bool ATolerant);

 private:
  TXiCivilite& FCivilites;
  TIndex* FIndexNomPrenom;
};

// Has the shape of the archived teacher plus a function, so its table depends on two others
// instead of one.
struct TypePersonnelHistorique {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t NumeroCivilite = 0;
  uint32_t NumeroFonction = 0;
};
BOOST_DESCRIBE_STRUCT(TypePersonnelHistorique, (),
                      (Ident, Nom, Prenom, NumeroCivilite, NumeroFonction))
TReferences<TReference<&TypePersonnelHistorique::NumeroCivilite, TXiCivilite, false>,
            TReference<&TypePersonnelHistorique::NumeroFonction, TXiFonctionPersonnel, false>>
ReferencesArticle(const TypePersonnelHistorique*);

class TXiPersonnelHistorique : public TXiMrv<TypePersonnelHistorique> {
  CALVANE_CLASSE(TXiPersonnelHistorique, TXiMrv<TypePersonnelHistorique>)

 public:
  static std::unique_ptr<TXiPersonnelHistorique> CreerDansBase(TBaseXi& ABase);
  TXiPersonnelHistorique(TXiCivilite& ACivilites, TXiFonctionPersonnel& AFonctions);
  void DeclarerReferencements() override;
  // Unlike the archived teachers, staff have no tolerant search; both names have to match the
  // index key.
  uint32_t PersonnelDeNomPrenom(const std::string& ANom, const std::string& APrenom);

 private:
  TXiCivilite& FCivilites;
  TXiFonctionPersonnel& FFonctions;
  TIndex* FIndexNomPrenom;
};

// One result of a past year. Zero in a number or ident field is the default of a fresh row, and
// the search methods use such a fresh row as their key.
struct TypeHistorique {
  uint32_t Ident = 0;
  // Holds the father's Ident, not its row number; 0 means the row has no father. HistoriquePere
  // makes the conversion.
  uint32_t IdentHistoriquePere = 0;
  // Father status is this flag, not deduced from the presence of children, so the two have to be
  // kept consistent when rows are written.
  bool EstPere = false;
  uint32_t Annee = 0;
  // To be set together with NumeroEleve: a number read with the wrong kind designates a row of
  // another table.
  TypeGenreEleveHistorique GenreEleveHistorique = EH_Eleve;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMetaMatiere = 0;
  TypeGenreProfesseurHistorique GenreProfesseurHistorique = PH_Professeur;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroEtablissement = 0;
  TypeGenreClasseHistorique GenreClasseHistorique = CH_Classe;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t Occurrence = 0;
  uint16_t MoyenneEleve = 0;
  uint16_t MoyenneClasse = 0;
};
// Indexes name their columns by these texts, so every field used in an index has to appear here.
BOOST_DESCRIBE_STRUCT(TypeHistorique, (),
                      (Ident, IdentHistoriquePere, EstPere, Annee, GenreEleveHistorique,
                       NumeroEleve, NumeroMatiere, NumeroMetaMatiere, GenreProfesseurHistorique,
                       NumeroProfesseur, NumeroEtablissement, GenreClasseHistorique, NumeroClasse,
                       NumeroNiveau, Occurrence, MoyenneEleve, MoyenneClasse))

class TXiHistorique : public TXiMrv<TypeHistorique> {
  CALVANE_CLASSE(TXiHistorique, TXiMrv<TypeHistorique>)

 public:
  static std::unique_ptr<TXiHistorique> CreerDansBase(TBaseXi& ABase);
  // The year -1 of the filtered reads: every year.
  static constexpr int64_t kToutesAnnees = -1;

  // All ten tables are kept by reference and have to exist before this one is built.
  TXiHistorique(TXiClasse& AClasses, TXiClasseHistorique& AClassesHistoriques,
                TXiProfesseur& AProfesseurs, TXiNiveau& ANiveaux, TXiMetaMatiere& AMetaMatieres,
                TXiMatiere& AMatieres, TXiEtablissement& AEtablissements,
                TXiEleveHistorique& AElevesHistoriques, TXiEleve& AEleves,
                TXiProfesseurHistorique& AProfesseursHistoriques);
  void DeclarerReferencements() override;

  // Reads only the ten key fields of ACle; its Ident, father link and averages play no part.
  uint32_t HistoriqueDeCle(const TypeHistorique& ACle);
  // By ascending year.
  std::vector<uint32_t> HistoriquesDeClasse(TypeGenreClasseHistorique AGenre, uint32_t ANumero);
  // The kind is required, since numbers of current and archived teachers may coincide.
  std::vector<uint32_t> HistoriquesDeProfesseur(TypeGenreProfesseurHistorique AGenre,
                                                uint32_t ANumero);
  std::vector<uint32_t> HistoriquesDEtablissement(uint32_t ANumero);
  std::vector<uint32_t> HistoriquesDeMatiere(uint32_t ANumero);
  std::vector<uint32_t> HistoriquesDeMetaMatiere(uint32_t ANumero);
  std::vector<uint32_t> HistoriquesDeNiveau(uint32_t ANumero);
  // Oldest year first.
  std::vector<uint32_t> HistoriquesDeClasseFiltres(TypeGenreClasseHistorique AGenre,
                                                   uint32_t ANumero, int64_t AAnnee,
                                                   bool AAvecFils);
  // Newest year first.
  std::vector<uint32_t> HistoriquesDEleveFiltres(TypeGenreEleveHistorique AGenre, uint32_t ANumero,
                                                 int64_t AAnnee, bool AAvecFils);
  std::vector<uint32_t> Annees();
  // Builds the whole list of years just to count it, at the cost of a full read of the table.
  int32_t NombreAnnees() { return static_cast<int32_t>(Annees().size()); }
  // A missing row gives false, so false alone does not prove that the row is a child.
  bool EstPere(uint32_t ANumero) const;
  // Returns a row number, or 0 when the row is missing or has no father.
  uint32_t HistoriquePere(uint32_t ANumero);
  // Raises EExceptionArticleInexistant for a missing row.
  std::vector<uint32_t> HistoriquesFils(uint32_t ANumero);
  // Tests the flag on every row, in the order in which the table lists its numbers.
  std::vector<uint32_t> HistoriquesPeres();
  // Father rows concerned by the subject, directly or through a child, each once.
  TypeEnsembleCardinal PeresDeMatiere(uint32_t ANumeroMatiere);

 private:
  TXiClasse& FClasses;
  TXiClasseHistorique& FClassesHistoriques;
  TXiProfesseur& FProfesseurs;
  TXiNiveau& FNiveaux;
  TXiMetaMatiere& FMetaMatieres;
  TXiMatiere& FMatieres;
  TXiEtablissement& FEtablissements;
  TXiEleveHistorique& FElevesHistoriques;
  TXiEleve& FEleves;
  TXiProfesseurHistorique& FProfesseursHistoriques;
  // These pointers are set in the constructor and index this table's own rows; the searches use
  // them without a null test, so each has to be created there before any search runs.
  TIndex* FIndexCle;
  TIndex* FIndexEleveComplet;
  TIndex* FIndexPere;
  TIndex* FIndexEleveAnnee;
  TIndex* FIndexClasseAnnee;
  TIndex* FIndexEtablissement;
  TIndex* FIndexMatiere;
  TIndex* FIndexMetaMatiere;
  TIndex* FIndexNiveau;
  TIndex* FIndexProfesseur;
};

}  // namespace calvane
