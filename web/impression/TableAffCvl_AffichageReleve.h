#pragma once

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/temps/Duree.h"
#include "foundation/xi/XiGenerique.h"
#include "schooldata/notes/Note.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/valeurs/TypeGenreNotation.h"

// The working tables of one pupil's transcript, never stored nor sent. Grades, scales and
// coefficients are units x 256 + hundredths.

namespace calvane {

// The period of the lowest and of the highest class average cells.
inline constexpr uint32_t KPeriodeMoyenneInf = 0xFFFFFFFE;
inline constexpr uint32_t KPeriodeMoyenneSup = 0xFFFFFFFF;

// The average columns a transcript shows, by bit.
enum TypeColonneMoyenneReleve : uint8_t {
  CMR_MoyenneEleve,
  CMR_MoyenneAnnuelle,
  CMR_MoyenneClasse,
  CMR_MoyenneInf,
  CMR_MoyenneSup,
  CMR_Periode1,
  CMR_Periode2,
  CMR_Periode3
};

struct TypeInfosReleve {
  int32_t NombreMaxDevoirs = 0;
  int32_t NombreTotalDevoirs = 0;
  int32_t NombreMoyennesSurAnnee = 0;
  uint8_t ColonnesMoyennesAffichees = 0;
  int32_t NbColonnesMoyennesAffichees = 0;
  bool IlyaLesMoyennesInfSup = false;
  bool IlyaDesSousServices = false;
  bool IlyaDesNotesAutresQueSur20 = false;
  bool IlyaDesCoefficientsAutresQue1 = false;
  std::string AbrevPeriode = "T";
  bool Redoublant = false;
  float NombreDJAbsences = 0;
  std::string StrNbrAbsences;
  uint32_t NombreRetards = 0;
  uint32_t NombrePunitions = 0;
  uint32_t NombreSanctions = 0;
  TypeGenreNotation GenreNotationClasse = Aucun;
  TypeMaquetteReleve Maquette;
  bool AfficherMoyenneClasse = false;

  bool ColonneAffichee(TypeColonneMoyenneReleve AColonne) const {
    return (ColonnesMoyennesAffichees >> AColonne) & 1;
  }
};

// One line of the transcript.
struct TypeAffichageReleveService {
  uint32_t Ident = 0;
  int32_t ValeurTriInfo = 0;
  int32_t RangRegroupement = 0;
  int32_t RangDansRegroupement = 0;
  int32_t RangSurMatiere = 0;
  int32_t NumeroProfesseur = 0;
  bool EstEnCoEnseignement = false;
  bool EstVisible = false;
  bool AfficherProfesseur = false;
  bool UniquementNotesSupA10 = false;
  uint32_t RangAffichageServiceInfo = 0;
  uint32_t RangAffichageService = 0;
  uint32_t NombreNotes = 0;
  uint32_t NombreBaremesAutresQue20 = 0;
  uint32_t NombreCoefficientsAutresQue1 = 0;
  std::vector<std::string> ListeChaineAppreciationService;
  bool AppreciationReleveEditable = false;
  bool VisibleImpression = false;
  // The line's service and the service of its information line, so that the printable needs
  // no walk of the service display to name them.
  uint32_t NumeroService = 0;
  uint32_t NumeroServiceInfo = 0;
};
BOOST_DESCRIBE_STRUCT(TypeAffichageReleveService, (),
                      (Ident, ValeurTriInfo, RangRegroupement, RangDansRegroupement, RangSurMatiere,
                       NumeroProfesseur, EstEnCoEnseignement, EstVisible, AfficherProfesseur,
                       UniquementNotesSupA10, RangAffichageServiceInfo, RangAffichageService,
                       NombreNotes, NombreBaremesAutresQue20, NombreCoefficientsAutresQue1,
                       ListeChaineAppreciationService, AppreciationReleveEditable,
                       VisibleImpression, NumeroService, NumeroServiceInfo))

// One grade cell: an assessment's grade or an average.
struct TypeAffichageReleveNote {
  uint32_t Ident = 0;
  uint32_t RangAffichageReleveService = 0;
  uint32_t NumeroPeriodeNotation = 0;
  TDateTime DateDevoir = 0;
  TypeNote BaremeDevoir = 0;
  bool EstUneMoyenneClasse = false;
  TypeNote Note = 0;
  bool EstDevoir = false;
  bool EstFacultatif = false;
  TypeNote Coefficient = 0;
  std::string CommentaireDevoir;
  bool CompteZeroDansMoyenne = false;
};
BOOST_DESCRIBE_STRUCT(TypeAffichageReleveNote, (),
                      (Ident, RangAffichageReleveService, NumeroPeriodeNotation, DateDevoir,
                       BaremeDevoir, EstUneMoyenneClasse, Note, EstDevoir, EstFacultatif,
                       Coefficient, CommentaireDevoir, CompteZeroDansMoyenne))

class TXiAffichageReleveService : public TXiClientServeur<TypeAffichageReleveService> {
  CALVANE_CLASSE(TXiAffichageReleveService, TXiClientServeur<TypeAffichageReleveService>)

 public:
  TXiAffichageReleveService();
  TIndex* IndexLigne() const { return FIndexLigne; }
  // Visible lines first, then by sort value, grouping and line.
  TIndex* IndexRegroupement() const { return FIndexRegroupement; }
  TIndex* IndexAffichage() const { return FIndexAffichage; }

 private:
  TIndex* FIndexLigne;
  TIndex* FIndexRegroupement;
  TIndex* FIndexAffichage;
};

class TXiAffichageReleveNote : public TXiClientServeur<TypeAffichageReleveNote> {
  CALVANE_CLASSE(TXiAffichageReleveNote, TXiClientServeur<TypeAffichageReleveNote>)

 public:
  TXiAffichageReleveNote();
  // By line, date, the pupil's cells before the class's, then period.
  TIndex* IndexCellule() const { return FIndexCellule; }

 private:
  TIndex* FIndexCellule;
};

struct TypeInfosAffichageReleve {
  TypeInfosReleve InfosReleve;
  std::vector<std::string> AppreciationReleve;
  std::unique_ptr<TXiAffichageReleveService> TableAffichageReleveService;
  std::unique_ptr<TXiAffichageReleveNote> TableAffichageReleveNote;
  uint32_t NumeroClasseReleve = 0;
  std::array<uint16_t, 3> CoefficientPeriode{256, 256, 256};
  bool AfficherCoefficientsPeriode = false;
  bool MasquerAutresAppreciations = false;
  uint32_t NumeroMaquetteReleve = 0;
  TypeNote MoyenneGeneraleNetteEleve = 0;
  TypeNote MoyenneGeneraleNetteClasse = 0;
};

}  // namespace calvane
