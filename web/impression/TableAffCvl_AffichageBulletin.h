/*
 * Declares the rows and tables from which a report card is laid out: subject blocks, their grade
 * lines, general appraisals, orientations and placements. Each row is a plain struct with a
 * default for its scalar fields, described for Boost and held by a table class that adds only its
 * indexes. Grade lines sort by block number, then by line or order, while a grouping rank appears
 * in both blocks and grade lines. The indexes refer to fields by name in strings, so the structs,
 * their descriptions and the constructors must change together.
 */
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/temps/Duree.h"
#include "foundation/xi/XiGenerique.h"
#include "schooldata/notes/Note.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/valeurs/TypeEvolution.h"

// The working tables of one report card's display, never stored nor sent. Grades and
// coefficients are units x 256 + hundredths; a rank or order of all bits set means none and
// sorts last.

namespace calvane {

// Meaningful only under an unsigned comparison, which the constructors put on the rank fields
// before they create an index.
inline constexpr uint32_t KAucunRang = 0xFFFFFFFF;

// One text per teacher-appraisal column.
using TypeListesAppreciations = std::array<std::vector<std::string>, 3>;

// One subject block of the report card.
struct TypeAffichageBulletin {
  uint32_t NoService = 0;
  // A block starts without grouping, so until a rank is given it sorts behind the grouped blocks
  // in both indexes.
  uint32_t RangRegroupement = KAucunRang;
  // Starts at 1, unlike the other ranks, which start at 0 or at none.
  uint32_t RangDansRegroupement = 1;
  uint32_t RangSurMatiere = 0;
  uint32_t RangMatiere = 0;
  int32_t NbLignes = 0;
  int32_t NbLignesProfesseurs = 0;
  int32_t NbLignesMatieres = 0;
  int32_t NbLignesPourSurMatiere = 0;
  int32_t NbSousServices = 0;
  bool AffichageEnseignant = false;
  bool AffichageVolumeHoraire = false;
  bool AffichageNombreDevoirs = false;
  bool AffichageClassementEleve = false;
  bool AffichageMoyenneEleve = false;
  bool AffichageNbPointsEleve = false;
  bool AffichageNbECTS = false;
  bool AffichageMoyenneClasse = false;
  bool AffichageMoyenneAnnuelle = false;
  bool AffichageRappelMoyenne = false;
  bool AffichageMoyenneGenerale = false;
  bool AffichageCoefficient = false;
  bool AffichageSurMatiere = false;
  bool AffichageSousMatiere = false;
  bool AffichageMoyenneSousMatiere = false;
  bool AffichageMoyenneMatiere = false;
  bool AffichageMoyenneRegroupement = false;
  bool CeSontDesSousServicesDePlusieursEnseignants = false;
  bool AffichageProfResponsable = false;
  bool AffichageProfSousMatiere = false;
  bool AffichageToutProfSurLigneResponsable = false;
  bool AffichageMatiereProfSurMemeLigne = false;
  bool AffichageMatiereSousService = false;
  bool AfficherChaqueProfesseur = false;
  bool AffichageMoyenneInfSup = false;
  bool AffichageRepartition = false;
  bool EstFacultatif = false;
  bool AvecAppreciationSousService = false;
  bool Editable = false;
  // The array always has three columns, each an empty list at first; an empty column is therefore
  // an empty vector and not a missing entry.
  TypeListesAppreciations TableauAppreciations;
  // Ranks of the block's teachers, in order of appearance, without repeats.
  std::vector<uint32_t> TableauDesProfs;
};
// A name listed here that is not a member fails to compile, but a member left out of the list is
// silently undescribed. Add each new field in both places.
BOOST_DESCRIBE_STRUCT(
    TypeAffichageBulletin, (),
    (NoService, RangRegroupement, RangDansRegroupement, RangSurMatiere, RangMatiere, NbLignes,
     NbLignesProfesseurs, NbLignesMatieres, NbLignesPourSurMatiere, NbSousServices,
     AffichageEnseignant, AffichageVolumeHoraire, AffichageNombreDevoirs, AffichageClassementEleve,
     AffichageMoyenneEleve, AffichageNbPointsEleve, AffichageNbECTS, AffichageMoyenneClasse,
     AffichageMoyenneAnnuelle, AffichageRappelMoyenne, AffichageMoyenneGenerale,
     AffichageCoefficient, AffichageSurMatiere, AffichageSousMatiere, AffichageMoyenneSousMatiere,
     AffichageMoyenneMatiere, AffichageMoyenneRegroupement,
     CeSontDesSousServicesDePlusieursEnseignants, AffichageProfResponsable,
     AffichageProfSousMatiere, AffichageToutProfSurLigneResponsable,
     AffichageMatiereProfSurMemeLigne, AffichageMatiereSousService, AfficherChaqueProfesseur,
     AffichageMoyenneInfSup, AffichageRepartition, EstFacultatif, AvecAppreciationSousService,
     Editable, TableauAppreciations, TableauDesProfs))

// One grade line of a block: its main line (Ordre 0), a sub-service line, or the grouping line
// (NumeroAffichageService 0, Ordre none).
struct TypeServiceNotation {
  // First key of IndexLigne and IndexOrdre, so lines that share this number lie next to each other
  // in both.
  uint32_t NumeroAffichageBulletin = 0;
  uint32_t NumeroAffichageService = 0;
  // The default 0 is also the order of the main line: a sub-service line or a grouping line must
  // have its own value set, or it sorts as a main line.
  uint32_t Ordre = 0;
  bool EstSousService = false;
  bool LibelleEnDouble = false;
  uint32_t Rang = 0;
  uint32_t NoProfesseur = 0;
  uint32_t RangGroupeNotation = 0;
  // Averages start as not filled in rather than as 0, so that a line without grades cannot be
  // taken for one with an average of zero.
  TypeNote MoyenneEleve = KNoteNonRenseignee;
  TypeNote MoyenneClasse = KNoteNonRenseignee;
  TypeNote MoyenneInf = KNoteNonRenseignee;
  TypeNote MoyenneSup = KNoteNonRenseignee;
  TypeNote MoyenneAnnuelle = KNoteNonRenseignee;
  double NbPointsEleve = 0;
  // Starts at -1, which no count of credits can be, so an unset value stays distinct from 0
  // credits.
  int32_t NbECTSEleve = -1;
  // Both entries are written out because an array gives any entry left out of its braces the
  // type's default value, not KNoteNonRenseignee.
  std::array<TypeNote, 2> RappelMoyenne{KNoteNonRenseignee, KNoteNonRenseignee};
  // A coefficient of 1.50 is 1 x 256 + 50 = 306, not 150. Sixteen bits hold up to 255 units and 99
  // hundredths, 65379.
  uint16_t Coeff = 0;
  TypeDuree VolumeHoraire;
  uint32_t NbDevoirsEleve = 0;
  uint32_t NbDevoirsClasse = 0;
  bool EstEnGrise = false;
  // The same none value as in the block: an ungrouped line sorts behind the lines of real
  // groupings in IndexRegroupement.
  uint32_t RangRegroupement = KAucunRang;
  uint32_t NumeroService = 0;
  uint32_t ClassementEleve = 0;
  uint32_t NombrePointsEleve = 0;
  int32_t NbLignesSousService = 0;
  int32_t NbLignesSousServiceHorsAppreciation = 0;
  // Class card: every pupil's average, for the distribution columns.
  std::vector<TypeNote> TableauDesMoyennesEleves;
  bool AvecAppreciation = false;
  TypeListesAppreciations TableauAppreciations;
  // The empty braces set the three references to 0; without them a line declared without an
  // initialiser would hold indeterminate numbers.
  std::array<uint32_t, 3> TableauRefAppreciations{};
  TypeEvolution Evolution = Vide;
};
BOOST_DESCRIBE_STRUCT(TypeServiceNotation, (),
                      (NumeroAffichageBulletin, NumeroAffichageService, Ordre, EstSousService,
                       LibelleEnDouble, Rang, NoProfesseur, RangGroupeNotation, MoyenneEleve,
                       MoyenneClasse, MoyenneInf, MoyenneSup, MoyenneAnnuelle, NbPointsEleve,
                       NbECTSEleve, RappelMoyenne, Coeff, VolumeHoraire, NbDevoirsEleve,
                       NbDevoirsClasse, EstEnGrise, RangRegroupement, NumeroService,
                       ClassementEleve, NombrePointsEleve, NbLignesSousService,
                       NbLignesSousServiceHorsAppreciation, TableauDesMoyennesEleves,
                       AvecAppreciation, TableauAppreciations, TableauRefAppreciations, Evolution))

// One general appraisal; RangAppreciation 8 is the mention.
struct TypeAffichageApprGenerale {
  // The two ranks are independent keys, each with its own index: this one gives the place in the
  // display, the next one tells which appraisal it is. Changing one does not move the row in the
  // other order.
  uint32_t RangAppAffichage = 0;
  uint32_t RangAppreciation = 0;
  uint32_t NoArticleAppreciation = 0;
  std::vector<std::string> Appreciation;
  bool Editable = false;
  std::string MentionEleve;
};
BOOST_DESCRIBE_STRUCT(TypeAffichageApprGenerale, (),
                      (RangAppAffichage, RangAppreciation, NoArticleAppreciation, Appreciation,
                       Editable, MentionEleve))

struct TypeAffichageOrientation {
  TypeGenreOrientation GenreOrientation = CO_Aucune;
  // Second key after the genre, so it orders the orientations inside one genre and may restart at
  // 0 for the next genre.
  uint32_t Ordre = 0;
  uint32_t NoOrientationEleve = 0;
  std::vector<std::string> Commentaire;
  bool Editable = false;
};
BOOST_DESCRIBE_STRUCT(TypeAffichageOrientation, (),
                      (GenreOrientation, Ordre, NoOrientationEleve, Commentaire, Editable))

struct TypeAffichageStage {
  uint32_t NumeroStage = 0;
  // Sorts between the placement and the hierarchical order. False comes before true, so within one
  // placement the rows of teachers follow the others.
  bool EstProfesseur = false;
  std::string NomResponsable;
  uint32_t NumeroResponsable = 0;
  // Signed here but compared as unsigned in the index: keep it at 0 or above unless the row is
  // meant to come last.
  int32_t OrdreHierarchique = 0;
  std::string Appreciation;
};
BOOST_DESCRIBE_STRUCT(TypeAffichageStage, (),
                      (NumeroStage, EstProfesseur, NomResponsable, NumeroResponsable,
                       OrdreHierarchique, Appreciation))

class TXiAffServiceNotation : public TXiClientServeur<TypeServiceNotation> {
  CALVANE_CLASSE(TXiAffServiceNotation, TXiClientServeur<TypeServiceNotation>)

 public:
  TXiAffServiceNotation();
  TIndex* IndexLigne() const { return FIndexLigne; }
  TIndex* IndexOrdre() const { return FIndexOrdre; }
  TIndex* IndexRegroupement() const { return FIndexRegroupement; }

 private:
  // The index pointers have no initialiser, so the constructor must assign each of them before an
  // accessor is used.
  TIndex* FIndexLigne;
  TIndex* FIndexOrdre;
  TIndex* FIndexRegroupement;
};

class TXiAffichageBulletin : public TXiClientServeur<TypeAffichageBulletin> {
  CALVANE_CLASSE(TXiAffichageBulletin, TXiClientServeur<TypeAffichageBulletin>)

 public:
  TXiAffichageBulletin();
  // Sorts by the five ranks and numbers that place a block, ending with NoService to separate
  // blocks whose ranks are all equal.
  TIndex* IndexBloc() const { return FIndexBloc; }
  // Stops after the first two keys of IndexBloc, so blocks that differ only in subject or service
  // compare equal here.
  TIndex* IndexRegroupement() const { return FIndexRegroupement; }

 private:
  TIndex* FIndexBloc;
  TIndex* FIndexRegroupement;
};

class TXiAffichageApprGenerale : public TXiClientServeur<TypeAffichageApprGenerale> {
  CALVANE_CLASSE(TXiAffichageApprGenerale, TXiClientServeur<TypeAffichageApprGenerale>)

 public:
  TXiAffichageApprGenerale();
  TIndex* IndexAffichage() const { return FIndexAffichage; }
  TIndex* IndexAppreciation() const { return FIndexAppreciation; }

 private:
  TIndex* FIndexAffichage;
  TIndex* FIndexAppreciation;
};

class TXiAffichageOrientation : public TXiClientServeur<TypeAffichageOrientation> {
  CALVANE_CLASSE(TXiAffichageOrientation, TXiClientServeur<TypeAffichageOrientation>)

 public:
  TXiAffichageOrientation();
  TIndex* IndexGenre() const { return FIndexGenre; }

 private:
  TIndex* FIndexGenre;
};

class TXiAffichageStage : public TXiClientServeur<TypeAffichageStage> {
  CALVANE_CLASSE(TXiAffichageStage, TXiClientServeur<TypeAffichageStage>)

 public:
  TXiAffichageStage();
  TIndex* IndexStage() const { return FIndexStage; }

 private:
  TIndex* FIndexStage;
};

}  // namespace calvane
