/*
 * Declares the record of a class and the table that stores it. TypeClasse holds the plain data,
 * with 0 in a Numero field for no link, and its description exposes the fields by name. TXiClasse
 * adds indexes, links and queries on top of TXiMrv, and works with neighbouring tables that it
 * refers to but does not own. NumeroClasseVide is the state its rules share: it decides which
 * article is locked against change and deletion and which one the counts skip.
 */
#pragma once

// Classes, the administrative divisions of the pupils. One predefined empty
// class stands for no class: it stays, and counts and lists leave it out.

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tables/LiensTablesExterieures.h"
#include "schooldata/valeurs/TypeGenreNotation.h"
#include "shared/images/Couleurs.h"

namespace calvane {

class TBaseXi;

// OCCL_Vide marks the empty class, and InitialiserNouvelArticle gives other new classes
// OCCL_Utilisateur.
enum TypeOrigineCreationClasse : uint8_t { OCCL_Utilisateur, OCCL_Vide };
BOOST_DESCRIBE_ENUM(TypeOrigineCreationClasse, OCCL_Utilisateur, OCCL_Vide)

enum TypeDateSaisieOrientation : uint8_t {
  // The values run from 0 to 5 and serve as positions in TypeDatesSaisieOrientations, so DSO_Avis
  // is entry 4. A new value needs a longer array and a place in the description below.
  DSO_Debut1iereDemandeFamille,
  DSO_Fin1iereDemandeFamille,
  DSO_Debut2iemeDemandeFamille,
  DSO_Fin2iemeDemandeFamille,
  DSO_Avis,
  DSO_Decision
};
BOOST_DESCRIBE_ENUM(TypeDateSaisieOrientation, DSO_Debut1iereDemandeFamille,
                    DSO_Fin1iereDemandeFamille, DSO_Debut2iemeDemandeFamille,
                    DSO_Fin2iemeDemandeFamille, DSO_Avis, DSO_Decision)
using TypeSetDateSaisieOrientation = TEnsemble<TypeDateSaisieOrientation>;

// Positions 0 to 2 of TypePublierSaisieOrientations; the array length has to grow with this list.
enum TypePublierSaisieOrientation : uint8_t { PSO_DemandeFamille, PSO_Avis, PSO_Decision };
BOOST_DESCRIBE_ENUM(TypePublierSaisieOrientation, PSO_DemandeFamille, PSO_Avis, PSO_Decision)
using TypeSetPublierSaisieOrientation = TEnsemble<TypePublierSaisieOrientation>;

// By TypeDateSaisieOrientation: DSO_Debut1iereDemandeFamille, DSO_Fin1iereDemandeFamille,
// DSO_Debut2iemeDemandeFamille, DSO_Fin2iemeDemandeFamille, DSO_Avis, DSO_Decision.
using TypeDatesSaisieOrientations = TDateTime[6];
// By TypePublierSaisieOrientation: PSO_DemandeFamille, PSO_Avis, PSO_Decision.
using TypePublierSaisieOrientations = bool[3];

inline constexpr TColor kCouleurClasseParDefaut = 0x0099FFFF;

// A bare TypeClasse is not yet a usable new class: PublierBrevet, PublierCompetence and Visible
// are false here, and InitialiserNouvelArticle turns them to true. Lookups rely on the bare form
// as a blank search key.
struct TypeClasse {
  uint32_t Ident = 0;
  TypeOrigineCreationClasse OrigineCreation = OCCL_Utilisateur;
  std::string Nom;
  uint32_t NumeroCalendrierPreferentiel = 0;
  TypeGenreNotation GenreNotation = Aucun;
  uint32_t NumeroNiveau = 0;
  bool BulletinPersonnalise = false;
  bool RelevePersonnalise = false;
  uint32_t NumeroExamenScolaire = 0;
  uint32_t NumeroFiliere = 0;
  std::string Infos;
  uint32_t Effectif = 0;
  uint32_t NumeroDivisionGEP = 0;
  std::string NomDivisionGEP;
  uint32_t NumeroEtablissementBase = 0;
  uint32_t NumeroContraintes = 0;
  TColor Couleur = 0;
  // The empty braces set all six dates to 0.
  TypeDatesSaisieOrientations DatesSaisieOrientations = {};
  TypePublierSaisieOrientations PublierSaisieOrientations = {};
  bool PublierBrevet = false;
  TDateTime DatePublierBrevet = 0;
  bool PublierCompetence = false;
  TDateTime DatePublierCompetence = 0;
  uint32_t NumeroMaquetteReleve = 0;
  std::string SuffixePourGroupe;
  bool EstExtrait = false;
  bool EstExtraitPostBac = false;
  bool Visible = false;
};
// Code that walks the description sees only the fields named here, so a field added to the struct
// has to be added to this list too.
BOOST_DESCRIBE_STRUCT(TypeClasse, (),
                      (Ident, OrigineCreation, Nom, NumeroCalendrierPreferentiel, GenreNotation,
                       NumeroNiveau, BulletinPersonnalise, RelevePersonnalise, NumeroExamenScolaire,
                       NumeroFiliere, Infos, Effectif, NumeroDivisionGEP, NomDivisionGEP,
                       NumeroEtablissementBase, NumeroContraintes, Couleur, DatesSaisieOrientations,
                       PublierSaisieOrientations, PublierBrevet, DatePublierBrevet,
                       PublierCompetence, DatePublierCompetence, NumeroMaquetteReleve,
                       SuffixePourGroupe, EstExtrait, EstExtraitPostBac, Visible))

struct TTablesClasse {
  // Reference members must be bound at creation and cannot be bound again, so these tables have to
  // outlive the TXiClasse that receives them.
  TXiCalendrier& Calendriers;
  TXiDivisionGEP& Divisions;
  TXiExamenScolaire& Examens;
  TXiFiliere& Filieres;
  TXiMaquetteReleve& Maquettes;
  TXiNiveau& Niveaux;
};

class TXiClasse : public TXiMrv<TypeClasse> {
  CALVANE_CLASSE(TXiClasse, TXiMrv<TypeClasse>)

 public:
  static std::unique_ptr<TXiClasse> CreerDansBase(TBaseXi& ABase);
  // ANotationParDefaut reads the grading block's default rhythm.
  TXiClasse(const IParametresAnnee& AAnnee, std::function<TypeGenreNotation()> ANotationParDefaut,
            TLiensTablesExterieures ALiens, TTablesClasse ATables);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeClasse& AArticle) const override;
  // Works as a filter: modeNonIndexe keeps ordinary classes out of the index, and modeUnique
  // admits the empty class as a single entry.
  int32_t PredicatOrigine(const TypeClasse& AClasse) const {
    return AClasse.OrigineCreation == OCCL_Vide ? modeUnique : modeNonIndexe;
  }
  // While NumeroClasseVide is 0, every real class number passes this test and the next one, so the
  // lock on the empty class starts only once its number is set.
  bool ArticleModifiable(uint32_t ANumero) override { return ANumero != NumeroClasseVide; }
  bool ArticleSupprimable(uint32_t ANumero) override { return ANumero != NumeroClasseVide; }
  // The number must go with the articles. If it stayed at 12 after emptying, a later class
  // numbered 12 would be locked and left out of the counts.
  void Vider() override {
    TXiMrv<TypeClasse>::Vider();
    NumeroClasseVide = 0;
  }

  uint32_t ClasseDeNom(const std::string& ANom);
  uint32_t ChercherParNom(const std::string& ANom, bool ATolerant);
  std::vector<uint32_t> ClassesDeCalendrier(uint32_t ANumero);
  std::vector<uint32_t> ClassesDeDivisionGEP(uint32_t ANumero);
  std::vector<uint32_t> ClassesDEtablissementBase(uint32_t ANumero);
  std::vector<uint32_t> ClassesDExamenScolaire(uint32_t ANumero);
  std::vector<uint32_t> ClassesDeFiliere(uint32_t ANumero);
  std::vector<uint32_t> ClassesDeMaquetteReleve(uint32_t ANumero);
  std::vector<uint32_t> ClassesDeNiveau(uint32_t ANumero);
  TypeGenreNotation GenreNotation(uint32_t ANumero) const;
  uint32_t NumeroNiveau(uint32_t ANumero) const;
  uint32_t NumeroFiliere(uint32_t ANumero) const;
  uint32_t NumeroExamenScolaire(uint32_t ANumero) const;
  uint32_t NumeroMaquetteReleve(uint32_t ANumero) const;
  uint32_t NumeroEtablissementBase(uint32_t ANumero) const;
  uint32_t NumeroEtablissement(uint32_t ANumero) const;
  TColor Couleur(uint32_t ANumero) const;
  TColor CouleurCommune(const std::vector<uint32_t>& AClasses) const;
  uint32_t NiveauCommun(const std::vector<uint32_t>& AClasses) const;
  bool EstDeNiveauPredefini(uint32_t ANumero, TypeOrigineCreationNiveau AOrigine);
  bool EstClasseDeTroisieme(uint32_t ANumero) {
    return EstDeNiveauPredefini(ANumero, OCN_Pre_3EME);
  }
  bool EstClasseDeCollege(uint32_t ANumero);
  // Takes the record and not a number, so it also works for a class that is not stored in the
  // table.
  TDateTime DateDebutDernierePeriode(const TypeClasse& AClasse) const;
  int32_t NombreClasses() const;
  int32_t NombreClassesDeGenreNotation(TypeGenreNotation AGenre) const;
  std::vector<uint32_t> ClassesParNom();
  // The class at that position (from 1) of the index by name; 0 outside it.
  uint32_t ClasseDeRangParNom(int32_t ARang) { return FIndexNom->NumeroParRang(ARang); }
  std::vector<uint32_t> ClassesDeNiveauParNom(uint32_t ANumeroNiveau);

  // The placeholder class that links to a class may never name.
  uint32_t ClasseBidon() const { return NumeroClasseVide; }

  // Set by the loading layer; 0 before and after Vider.
  uint32_t NumeroClasseVide = 0;

 private:
  // Shared by the ClassesDe... lookups, which differ only in the index and the field they pass.
  std::vector<uint32_t> Liste(TIndex* AIndex, uint32_t TypeClasse::*AChamp, uint32_t AValeur);

  // Held by reference: the year's parameters must live as long as the table, and their dates are
  // read afresh at each call.
  const IParametresAnnee& FAnnee;
  // Called for each new class, so a changed default applies to the classes created afterwards; it
  // may be empty.
  std::function<TypeGenreNotation()> FNotationParDefaut;
  TLiensTablesExterieures FLiens;
  TTablesClasse FTables;
  // These pointers have no initial value and are set in the constructor's body, so nothing may use
  // them before that. A new index needs its CreerIndex call there.
  TIndex* FIndexNom;
  TIndex* FIndexAffichage;
  TIndex* FIndexDivisionGEP;
  TIndex* FIndexOrigine;
  TIndex* FIndexCalendrier;
  TIndex* FIndexContraintes;
  TIndex* FIndexEtablissementBase;
  TIndex* FIndexExamen;
  TIndex* FIndexFiliere;
  TIndex* FIndexMaquette;
  TIndex* FIndexNiveau;
};

}  // namespace calvane
