#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/collections/EnsembleCardinal.h"
#include "http/espaces/Type_GenreEspace.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TUtilitaireDivers;
struct IServiceMetaMatiere;

// Flags of a grading-period list.
enum : uint16_t {
  KFlagPeriodesSansUtilisateur = 0x001,
  KFlagPeriodesAnneeToujours = 0x004,
  KFlagPeriodesAnneePubliee = 0x008,
  KFlagPeriodesTrimestres = 0x010,
  KFlagPeriodesSemestres = 0x020,
  KFlagPeriodesAnnuelle = 0x040,
  KFlagPeriodesParDefaut = 0x080,
  KFlagPeriodesDatesPublication = 0x100,
};

// Ranges of the date pickers.
enum : uint8_t {
  KPlageAujourdhui = 0x01,
  KPlageSemainePrecedente = 0x02,
  KPlageSemaineEnCours = 0x04,
  KPlageMoisEnCours = 0x08,
  KPlageAnneeComplete = 0x10,
  KPlageTrimestres = 0x20,
  KPlageSemestres = 0x40,
  KPlageMois = 0x80,
};

// The grading periods and date ranges that the grade pages and the date pickers offer. One per
// school base; main thread.
class TUtilitaireHttpListePeriodesNotation : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpListePeriodesNotation, TConteneurHttp)

 public:
  TUtilitaireHttpListePeriodesNotation(
      TBaseXiMrv& ABaseXi, TUtilitaireDivers& ADivers, TXmlDonnee& AXmlDonnee,
      const THorlogeSessions& AHorloge = THorlogeSessions::Systeme())
      : TConteneurHttp(ABaseXi, AXmlDonnee), FDivers(ADivers), FHorloge(AHorloge) {}

  // The label of the whole-year entry for the kind bits of the flags; empty when it has none.
  static std::string LibelleAnnee(uint16_t AFlags);

  // The period list of the flags (KFlagPeriodes…) under a bare node ANomListe (kind AGenreListe
  // when 0 or more), or directly under the parent without a name: the year entry, the
  // predefined periods of the listed kinds, the school's own periods, the default period, or
  // the message when no period was listed. Periods are read for the class when one is given
  // (closed grades, publication dates); every period is active for the class. Answers the list
  // node.
  TNoeudXml AjouterListePeriodes(const TNoeudXml& AParent, std::string_view ANomListe,
                                 std::string_view AMessage, uint16_t AFlags, uint32_t AClasse,
                                 const TypeEnsembleCardinal& APeriodes, int64_t AGenreListe) const;
  // The same with the kind of the class's grading and the default period.
  TNoeudXml AjouterListePeriodesClasse(const TNoeudXml& AParent, std::string_view ANomListe,
                                       std::string_view AMessage, uint16_t AFlags,
                                       const TypeEnsembleCardinal& APeriodes, uint32_t AClasse,
                                       int64_t AGenreListe) const;
  // The same with the kinds of the group's grading (for several kinds, those of the base's
  // classes), without class.
  void AjouterListePeriodesGroupe(const TNoeudXml& AParent, std::string_view AMessage,
                                  uint16_t AFlags, const TypeEnsembleCardinal& APeriodes,
                                  uint32_t AGroupe, int64_t AGenreListe) const;
  // Every period of the class or group, with the year entry when asked, under the parent.
  void AjouterPeriodesDeClasse(const TNoeudXml& AParent, uint32_t AClasse, bool AAvecAnnee) const;
  void AjouterPeriodesDeGroupe(const TNoeudXml& AParent, uint32_t AGroupe, bool AAvecAnnee) const;
  // Every period of the period table.
  void ToutesLesPeriodes(TypeEnsembleCardinal& APeriodes) const;
  // One "Periode" node; inactive when the class's grades are closed for it.
  TNoeudXml AjouterPeriode(const TNoeudXml& AParent, uint32_t AClasse, std::string_view ALibelle,
                           uint32_t APeriode, int64_t AGenre, uint16_t AFlags) const;
  // "PeriodeParDefaut": the predefined period that now falls in.
  void AjouterPeriodeParDefaut(const TNoeudXml& AParent, bool ATrimestre, bool ASemestre) const;
  // The periods whose relation with the class exists and is published as asked.
  void PeriodesPubliees(uint32_t AClasse, bool AReleve, bool ABulletin,
                        TypeEnsembleCardinal& APeriodes) const;
  // The publication date and flag of the transcript (AReleve) or the report card; 0 and false
  // without relation.
  TDateTime LireEtatPublication(uint32_t APeriode, uint32_t AClasse, bool& APubliee,
                                bool AReleve) const;
  TDateTime DatePublicationPeriode(uint32_t APeriode, uint32_t AClasse, bool AReleve) const;
  // All trimesters (or both semesters) of the set are published; ADate is the publication
  // date of the last one.
  bool AnneePubliee(const TypeEnsembleCardinal& APeriodes, uint32_t AClasse, TDateTime& ADate,
                    uint16_t AFlags) const;

  // The grade tabs of a pupil, with the periods of his class of the year: the transcript and the
  // report card (the periods published for each, else their message), the absences (every
  // period with the year entry), then, but in the companies' space, the class council (the
  // report cards' periods) and the result graph (the published graphs, then the transcripts'
  // periods with the year entry once every trimester or semester is published, and their
  // publication dates).
  void AjouterOngletsNotes(uint32_t AEleve, const TNoeudXml& AParent,
                           TypeGenreEspace AEspace) const;

  // The predefined period that lists open on: the trimester or semester that now falls in (by
  // the end dates of the year's grading periods), else the year.
  TypePeriodeNotationOfficielle GenrePeriodeParDefaut(bool ATrimestre, bool ASemestre) const;

  // The node "ListePeriodes" of the fixed date ranges chosen by the flags; months without a
  // working day are left out unless AAvecMoisVides.
  void AjouterListePeriodesDates(const TNoeudXml& AParent, uint8_t AFlags,
                                 bool AAvecMoisVides) const;

  // The meta-subject service of the base, from its list of service proxies; raises when the
  // list has none.
  static void ObtenirServiceMetaMatiere(TBaseXiMrv& ABaseXi, TRef<IServiceMetaMatiere>& AService);

  // LibelleLong, followed by a blank and Libelle for the optional-subject meta-subject when
  // AAvecLibelleOption; false when the meta-subject does not exist.
  bool LibelleMetaMatiere(uint32_t AMetaMatiere, bool AAvecLibelleOption,
                          std::string& ALibelle) const;

 private:
  [[maybe_unused]] TUtilitaireDivers& FDivers;
  const THorlogeSessions& FHorloge;
};

// Declares the helper's texts. Called once at start-up.
void EnregistrerUtilitaireHttpListePeriodesNotation();

}  // namespace calvane
