#pragma once

// What the result graphs draw, one row per meta-subject, filled from service lines before the
// graphs are laid out and freed once they are. The averages read the process-wide grading
// context, so these tables are the main thread's only and live one computation long.

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/dessin/Canvas.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/notes/Note.h"
#include "schooldata/notes/TableauDeNotes.h"
#include "web/impression/ImprimablesGrapheMrv.h"

namespace calvane {

class TBaseXiMrv;
struct TypeAffichageService;

enum TypeOptionCalculMoyenneGraphique : uint8_t {
  ocmg_AvecDatePublicationDevoir,
  ocmg_ControlerPublicationReleve
};
using TypeOptionsCalculMoyenneGraphique = std::set<TypeOptionCalculMoyenneGraphique>;

// An optional service's pupil average of half the scale or less.
constexpr TypeNote KMoyenneFacultativeInsuffisante = 0xFFFE;

// The colours of the pupils, classes and teachers of a selection, in turn.
inline constexpr std::array<TColor, 7> PaletteResultats{0x00FFFF, 0x00FF00, 0xFF66FF, 0xFFFF00,
                                                        0x00CCFF, 0xFF99CC, 0x6666FF};
// The palette's colour at the entry's position in its selection, the first one outside it.
TColor CouleurResultat(const std::vector<uint32_t>& ASelection, uint32_t ANumero);

struct TypeInfosPointeur {
  bool MoyenneNulle = true;
  bool EstSelectionne = false;
  uint32_t RangAffichage = 0;
};

struct TypeInfosEleve {
  std::string NomEleve;
  TColor CouleurEleve = 0;
  uint32_t NumeroEleve = 0;
  TypeNote MoyenneEleve = KNoteSansValeur;
};

struct TypeInfosPeriodeNotation {
  std::string NomPeriode;
  TypeNote MoyennePeriode = 0;
};

struct TypeInfosServiceEleve {
  std::string NomService;
  uint32_t NumeroServiceEl = 0;
  std::vector<TypeInfosPeriodeNotation> InfosPeriodes;
};

// The averages of a service's pupils: the average, the lowest and highest whole grades reached,
// and how many averages fall on each whole grade of the scale.
struct TypeInfosMoyenne {
  uint16_t MoyenneBasse = 0;
  uint16_t MoyenneHaute = 0;
  int32_t MaxMoyenneIdentique = 0;
  TypeNote MoyenneService = KNoteSansValeur;
  std::vector<uint16_t> MoyennesClassees;
};

// One entry per parent service: a sub-subject's line adds to its subject's entry.
struct TypeInfosServiceClasse {
  uint32_t NumeroServiceCl = 0;
  uint32_t NumeroService = 0;
  std::vector<TypeInfosEleve> InfosEleves;
  TypeInfosMoyenne InfosMoyenne;
};

struct TypeInfosMatiere {
  std::string CodeMatiere;
  std::string NomMatiere;
  std::vector<TypeInfosServiceClasse> InfosServicesClasses;
};

// The booklet has resources of its own: the graphs' live apart.
namespace graphes {

// A class or a group of the services. The group's or class's number stands for its rank: one
// resource per group, else per class, either way.
struct TypeInfosRessource {
  std::string NomRessource;
  TColor CouleurRessource = 0;
  uint32_t RangGroupe = 0;
  uint32_t RangClasse = 0;
  std::vector<TypeInfosMatiere> InfosMatieres;
};

}  // namespace graphes

struct TypeResultatClasse {
  TypeInfosPointeur InfosPointeur;
  TypeInfosNiveau InfosNiveau;
  TypeInfosMetaMatiere InfosMetaMatiere;
  std::vector<graphes::TypeInfosRessource> InfosRessources;
};

// Calls AFaire(resource, subject, entry) for every service entry of the row, in order.
template <class TFaire>
void PourChaqueEntree(const TypeResultatClasse& ALigne, TFaire&& AFaire) {
  for (const graphes::TypeInfosRessource& ressource : ALigne.InfosRessources)
    for (const TypeInfosMatiere& matiere : ressource.InfosMatieres)
      for (const TypeInfosServiceClasse& entree : matiere.InfosServicesClasses)
        AFaire(ressource, matiere, entree);
}

struct TypeInfosService {
  uint32_t NumeroDuService = 0;
  std::string NomMatiere;
  TypeInfosMoyenne InfosMoyenne;
};

struct TypeInfosProfesseur {
  uint32_t NumeroProfesseur = 0;
  TColor CouleurProfesseur = 0;
  std::vector<TypeInfosService> InfosServices;
};

struct TypeInfosNiveauProf {
  TypeInfosNiveau InfosNiveau;
  std::vector<TypeInfosProfesseur> InfosProfesseurs;
};

struct TypeResultatProfesseur {
  bool MoyenneNulle = true;
  TypeInfosMetaMatiere InfosMetaMatiere;
  std::vector<TypeInfosNiveauProf> InfosNiveauxProfs;
};

struct TypeResultatEleve {
  TypeInfosPointeur InfosPointeur;
  TypeInfosMetaMatiere InfosMetaMatiere;
  std::vector<TypeInfosServiceEleve> InfosServicesEleves;
};

// Rows found by meta-subject; read in display order: shown rows first, then rows with an
// average, then by rank.
template <class TRow>
class TResultatsParMetaMatiere {
 public:
  TRow* Chercher(uint32_t AMetaMatiere);
  std::vector<const TRow*> ListerParAffichage() const;
  const std::vector<TRow>& Lignes() const { return FLignes; }

 protected:
  TRow& LigneDeMetaMatiere(TBaseXiMrv& ABase, uint32_t AMetaMatiere, uint32_t ANiveau);

  std::vector<TRow> FLignes;
};

class TXiResultatImpressionClasse : public TResultatsParMetaMatiere<TypeResultatClasse> {
 public:
  // The pupils of AEleves get their own average in the line's service entry.
  void AjouterService(TBaseXiMrv& ABase, const TypeAffichageService& ALigne,
                      const std::vector<uint32_t>& AEleves,
                      const std::vector<uint32_t>& ASelectionClasses,
                      const TypeOptionsCalculMoyenneGraphique& AOptions, TDateTime AAujourdhui);
};

class TXiResultatImpressionEleve : public TResultatsParMetaMatiere<TypeResultatEleve> {
 public:
  // Shown rows first, then rows with an average, then by the meta-subjects' labels, case
  // counting.
  std::vector<const TypeResultatEleve*> ListerParLibelle() const;
  // The line's service for APupil in each period of the class's notation genre.
  void AjouterService(TBaseXiMrv& ABase, uint32_t AEleve, const TypeAffichageService& ALigne,
                      const TypeOptionsCalculMoyenneGraphique& AOptions,
                      const std::vector<uint32_t>& ASelectionClasses, TDateTime AAujourdhui);
};

// Per meta-subject, the levels of the teachers' services, each level's teachers and their
// services with the averages of their pupils, over the whole period (no publication limit).
class TXiResultatImpressionProfesseur {
 public:
  void AjouterService(TBaseXiMrv& ABase, const TypeAffichageService& ALigne);
  TypeResultatProfesseur* Chercher(uint32_t AMetaMatiere);
  // Rows with an average first, otherwise in the meta-subjects' order.
  std::vector<const TypeResultatProfesseur*> ListerParAffichage() const;
  const std::vector<TypeResultatProfesseur>& Lignes() const { return FLignes; }

 private:
  std::vector<TypeResultatProfesseur> FLignes;
};

// The reduction of a table of pupils' averages: its numeric averages counted per whole grade of
// the scale (a grade above the scale counts on the scale's last grade); AMoyenne stands as the
// average.
TypeInfosMoyenne InfosMoyenneDeTable(const TypeTableauDeNotes& ATable, TypeNote AMoyenne,
                                     int32_t ABareme);

// The graph setting under which a new class row gets the level of its service: off unless a
// printing turns it on (the web graph request keeps it off).
bool AvecMoyenneNiveauGraphe();
void SetAvecMoyenneNiveauGraphe(bool AValeur);

void CreerResultatsClasse();
void CreerResultatsEleve();
void CreerResultatsProfesseur();
void LibererResultatsClasse();
void LibererResultatsEleve();
void LibererResultatsProfesseur();
// Null between computations.
TXiResultatImpressionClasse* ResultatsClasseCourants();
TXiResultatImpressionEleve* ResultatsEleveCourants();
TXiResultatImpressionProfesseur* ResultatsProfesseurCourants();

// Creates the tables for one computation and frees them, and puts the grading context and the
// level setting back, on every way out.
class TGardeResultatsGraphe {
 public:
  TGardeResultatsGraphe();
  ~TGardeResultatsGraphe();
  TGardeResultatsGraphe(const TGardeResultatsGraphe&) = delete;
  TGardeResultatsGraphe& operator=(const TGardeResultatsGraphe&) = delete;

 private:
  // Restores the context after the tables are freed.
  TGardeContexteNotation FGardeContexte;
  bool FAvecMoyenneNiveau;
};

// The class's transcript for the period: published from its date on, or no row for it.
bool EstRelevePublie(TBaseXiMrv& ABase, uint32_t ANumeroClasse, uint32_t ANumeroPeriode,
                     TDateTime AAujourdhui);

}  // namespace calvane
