#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "printing/moteur/ImpressionMecanisme.h"
#include "printing/rapports/OptionsBulletinReleve.h"
#include "printing/rapports/OptionsMultiImprimableBulletin.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"

namespace calvane {

class TBaseXi;

// The recipient of one copy of a document.
struct TypeDestinataireDocument {
  TypeEmailDestinataire Genre = ED_Eleve;
  uint32_t NumeroDestinataire = 0;
  std::string Civilite;
  std::string Nom;
  std::string Prenom;
  std::string Civilite2;
  std::string Nom2;
  std::string Prenom2;
  std::string Adresse1;
  std::string Adresse2;
  std::string Adresse3;
  std::string Adresse4;
  std::string CodePostal;
  std::string Ville;
  std::string Pays;
  bool EnvoyerMail = false;
  std::string AdresseMail;
};

// One report card, transcript or result graph: a pupil (0 for a class document) or a class,
// over a grading period or dates, for one recipient. Its equality decides where a new document
// starts.
struct TypeInfosImpression {
  uint32_t FNumeroEleve = 0;
  uint32_t FNumeroClasse = 0;
  TypeDestinataireDocument FDestinataire;
  uint32_t FNumeroPeriode = 0;
  TypeChoixNotation FChoixNotation = TousLesDevoirs;
  TDateTime FDateDebut = 0;
  TDateTime FDateFin = 0;

  // Fills the record and completes it from the base: the dates of the period (for the class
  // when there is one) when the choice is by period or both dates are 0, the year's bounds for
  // a date still 0, the pupil's class over those days when no class is given; the recipient
  // cleared.
  void Init(TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t ANumeroClasse,
            TypeChoixNotation AChoixNotation, uint32_t ANumeroPeriodeNotation, TDateTime ADateDebut,
            TDateTime ADateFin);
  // The choice and the recipient's other fields take no part.
  friend bool operator==(const TypeInfosImpression& AGauche, const TypeInfosImpression& ADroite);
  // The suffix of an official period's ordinal ("er", "ème"); true exactly when one is given.
  bool EstPeriodeEcriteAvecExposant(TBaseXi& ABase, std::string& AExposant) const;
  // What the record covers.
  std::string StrPeriodeNotation(TBaseXi& ABase, bool AAvecLibelleOfficiel) const;
  // The name of the record's document, its parts joined by ASeparateur: the pupil's key (with
  // his class before or after it when asked) or the class alone, the recipient, the period
  // when asked, the pupil's school of origin and its town when asked. A pupil's document always
  // names its recipient, so AAvecDestinataire is not read.
  std::string InfosToStr(TBaseXi& ABase, bool AAvecDestinataire, bool AAvecPeriodeNotation,
                         bool AAvecClasseDansNomFichierGenere, bool AAvecEtabDansNomFichierGenere,
                         std::string_view ASeparateur, bool AClasseEnPremier) const;

 private:
  bool PeriodeExiste(TBaseXi& ABase) const;
};

// A value list of records: the array may hold more room than the count.
class TypeListeInfosImpression {
 public:
  int32_t Count() const { return FCount; }
  int32_t Capacite() const { return static_cast<int32_t>(FItems.size()); }
  // A copy trimmed to the count.
  std::vector<TypeInfosImpression> Items() const;
  void Append(const TypeInfosImpression& AInfos);
  void Append(const std::vector<TypeInfosImpression>& AInfos);
  void Append(const TypeListeInfosImpression& AListe);
  // The count to 0, the room kept.
  void Clear() { FCount = 0; }
  // A negative position counts from the end; ERangeError outside the records.
  const TypeInfosImpression& operator[](int32_t APosition) const;

 private:
  int32_t FCount = 0;
  std::vector<TypeInfosImpression> FItems;
};

// The print source of report cards, transcripts and result graphs: its records in printing
// order.
class TSourceImprimableEleveClasse : public TSourceImprimable {
 public:
  TypeListeInfosImpression FListeInfosEleveClasse;
};

}  // namespace calvane
